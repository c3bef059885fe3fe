#include "tree/references.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdint>
#include <optional>
#include <span>

#include "text/utf8.h"
#include "tree/names.h"

namespace scraper {
namespace {

/// Holds its name by value: without pointers the tables need no relocation at start-up.
struct NamedReference {
    std::array<char, 32> name;
    char32_t codePoint;
};

// Both tables are sorted by name.
constexpr auto xmlReferences = std::to_array<NamedReference>(
    {{{"amp"}, U'&'}, {{"apos"}, U'\''}, {{"gt"}, U'>'}, {{"lt"}, U'<'}, {{"quot"}, U'"'}});

#include "tree/html_references.inc"

constexpr char32_t replacementCharacter = 0xFFFD;

enum class Place { text, attributeValue };

std::optional<char32_t> lookUp(std::span<const NamedReference> table, std::string_view name) {
    const auto nameOf = [](const NamedReference& row) { return std::string_view(row.name.data()); };
    const auto row = std::ranges::lower_bound(table, name, {}, nameOf);
    if (row == table.end() || nameOf(*row) != name) {
        return std::nullopt;
    }
    return row->codePoint;
}

char32_t readCodePoint(Cursor& cursor) {
    const bool isHex = cursor.consume('x');
    const std::string_view number = cursor.takeWhile(isHex ? hexDigits : digits);
    cursor.consume(';');
    std::int32_t value = 0;  // Stays 0 if there are no digits.
    const auto result = std::from_chars(number.begin(), number.end(), value, isHex ? 16 : 10);
    return result.ec == std::errc::result_out_of_range ? replacementCharacter
                                                       : static_cast<char32_t>(value);
}

void appendNamed(std::string& out, std::string_view name, Place place) {
    if (const auto xml = lookUp(xmlReferences, name)) {
        out += utf8Text(*xml);
    } else if (place == Place::attributeValue) {
        out += name;
    } else if (const auto html = lookUp(htmlReferences, name)) {
        out += utf8Text(*html);
    }
}

bool readReference(Cursor& cursor, std::string& out, Place place) {
    cursor.consume('&');
    if (cursor.consume('#')) {
        out += utf8Text(readCodePoint(cursor));
        return true;
    }
    const std::string_view name = readName(cursor);
    if (cursor.consume(';') && !name.empty()) {
        appendNamed(out, name, place);
    } else {
        out.append("&").append(name);
    }
    return !name.empty();
}

}  // namespace

void readTextReference(Cursor& cursor, std::string& out) {
    readReference(cursor, out, Place::text);
}

bool readValueReference(Cursor& cursor, std::string& out) {
    return readReference(cursor, out, Place::attributeValue);
}

}  // namespace scraper
