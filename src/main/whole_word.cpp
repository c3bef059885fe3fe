#include "main/main.h"
#include "runtime/call_frame.h"
#include "text/byte_class.h"
#include "text/cursor.h"

namespace scraper {
namespace {

constexpr ByteClass wordBytes = letters | digits | ByteClass("_") | nonAsciiBytes;

bool endsWithWordByte(std::string_view text) {
    return !text.empty() && wordBytes.has(text.back());
}

}  // namespace

std::string replaceWholeWord(std::string_view s, std::string_view sub, std::string_view by) {
    const CallFrame frame;
    if (sub.empty()) {
        return std::string(s);
    }
    const Cursor start(s);
    Cursor cursor = start;
    std::string result(cursor.takeUntil(sub));
    while (!cursor.atEnd()) {
        Cursor after = cursor;
        after.consume(sub);
        if (endsWithWordByte(cursor.since(start)) || after.at(wordBytes)) {
            // Only one byte on, since a whole word may overlap this occurrence.
            result += cursor.take(1);
        } else {
            result += by;
            cursor = after;
        }
        result += cursor.takeUntil(sub);
    }
    return result;
}

}  // namespace scraper
