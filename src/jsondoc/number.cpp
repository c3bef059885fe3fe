#include "jsondoc/number.h"

#include <charconv>
#include <cstdlib>
#include <string>

namespace scraper {
namespace {

constexpr ByteClass exponentMarks("eE");
constexpr ByteClass signs("+-");

JsonNode integerNode(std::string_view text) {
    std::int64_t value = 0;
    if (std::from_chars(text.begin(), text.end(), value).ec != std::errc()) {
        return {RawNumber{text}};
    }
    return {value};
}

JsonNode floatNode(std::string_view text) {
    double value = 0;
    const auto [end, error] = std::from_chars(text.begin(), text.end(), value);
    if (end != text.end()) {
        return {RawNumber{text}};
    }
    if (error == std::errc::result_out_of_range) {
        // from_chars does not tell overflow from underflow; strtod gives the infinity or the zero.
        return {std::strtod(std::string(text).c_str(), nullptr)};
    }
    return {value};
}

std::string withZeroBeforePoint(std::string_view text) {
    return std::string(text).insert(text.find('.'), 1, '0');
}

}  // namespace

JsonNode readNumber(Cursor& cursor, Arena& arena) {
    const Cursor start = cursor;
    cursor.consume('-');
    const bool hasWholePart = !cursor.takeWhile(digits).empty();
    const bool hasPoint = cursor.consume('.');
    if (hasPoint) {
        cursor.takeWhile(digits);
    }
    const bool hasExponent = cursor.consume(exponentMarks);
    if (hasExponent) {
        cursor.consume(signs);
        cursor.takeWhile(digits);
    }
    const std::string_view text = cursor.since(start);
    if (hasPoint && !hasWholePart) {
        return floatNode(arena.copy(withZeroBeforePoint(text)));
    }
    return hasPoint || hasExponent ? floatNode(text) : integerNode(text);
}

}  // namespace scraper
