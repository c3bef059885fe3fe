#include "jsondoc/number.h"

#include <charconv>
#include <cstdlib>
#include <string>

namespace scraper {
namespace {

constexpr ByteClass exponentMarks("eE");

void convertInteger(std::string_view text, JsonNode& node) {
    auto& value = node.value.emplace<std::int64_t>();
    if (std::from_chars(text.begin(), text.end(), value).ec != std::errc()) {
        node.value = RawNumber{text};
    }
}

void convertFloat(std::string_view text, JsonNode& node) {
    auto& value = node.value.emplace<double>();
    const auto [end, error] = std::from_chars(text.begin(), text.end(), value);
    if (end != text.end()) {
        node.value = RawNumber{text};
    } else if (error == std::errc::result_out_of_range) {
        // from_chars does not tell overflow from underflow; strtod gives the infinity or the zero.
        value = std::strtod(std::string(text).c_str(), nullptr);
    }
}

std::string withZeroBeforePoint(std::string_view text) {
    return std::string(text).insert(text.find('.'), 1, '0');
}

}  // namespace

void readNumber(Cursor& cursor, Arena& arena, JsonNode& node) {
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
        convertFloat(arena.copy(withZeroBeforePoint(text)), node);
    } else if (hasPoint || hasExponent) {
        convertFloat(text, node);
    } else {
        convertInteger(text, node);
    }
}

}  // namespace scraper
