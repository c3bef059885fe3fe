#include "http/url.h"

#include "text/bytes.h"
#include "text/cursor.h"

namespace scraper {
namespace {

constexpr ByteClass schemeBytes = letters | digits | ByteClass("+-.");
constexpr ByteClass authorityEnd("/?#");
constexpr ByteClass pathEnd("?#");

std::string_view readScheme(Cursor& cursor) {
    Cursor ahead = cursor;
    const std::string_view scheme = ahead.takeWhile(schemeBytes);
    if (!ahead.consume(':')) {
        return {};
    }
    cursor = ahead;
    return scheme;
}

std::string_view withoutCredentials(std::string_view authority) {
    const std::size_t at = authority.rfind('@');
    return at == std::string_view::npos ? authority : authority.substr(at + 1);
}

std::string_view readHost(Cursor& cursor) {
    Cursor ahead = cursor;
    if (ahead.consume('[')) {
        const std::string_view address = ahead.takeUntil(']');
        if (contains(address, ":") && ahead.consume(']') && (ahead.atEnd() || ahead.at(":"))) {
            cursor = ahead;
            return address;
        }
    }
    return cursor.takeUntil(':');
}

}  // namespace

Url splitUrl(std::string_view address) {
    Cursor cursor(address);
    Url url;
    url.origin.scheme = readScheme(cursor);
    if (cursor.consume("//")) {
        Cursor authority(withoutCredentials(cursor.takeUntil(authorityEnd)));
        url.origin.host = readHost(authority);
        authority.consume(':');
        url.origin.port = authority.rest();
    }
    url.path = cursor.takeUntil(pathEnd);
    if (cursor.consume('?')) {
        url.query = cursor.takeUntil('#');
    }
    return url;
}

Url redirectTarget(const Url& previous, std::string_view location) {
    Url target = splitUrl(location);
    if (target.origin.host.empty() && !target.path.empty()) {
        target.origin = previous.origin;
    }
    return target;
}

}  // namespace scraper
