#include "jsondoc/compact_text.h"

#include <array>
#include <charconv>

#include "jsondoc/member_table.h"
#include "runtime/call_frame.h"
#include "text/bytes.h"

namespace scraper {
namespace {

constexpr ByteClass escapedBytes = controlBytes | ByteClass("\"\\");
constexpr ByteClass floatMarks = letters | ByteClass(".");
constexpr int floatDigits = 16;

std::string escapeFor(char byte) {
    constexpr BackslashEscapes escapes{
        .bytes = "\b\t\n\f\r\"\\", .codes = "btnfr\"\\", .hexPrefix = "\\u00"};
    // The vertical tab is the only one written in lower case.
    return byte == '\v' ? "\\u000b" : escapes(byte);
}

void appendNode(std::string& out, const JsonNode& node);

void appendValue(std::string& out, std::nullptr_t /*null*/) {
    out += "null";
}

void appendValue(std::string& out, bool flag) {
    out += flag ? "true" : "false";
}

void appendValue(std::string& out, std::int64_t number) {
    out += std::to_string(number);
}

void appendValue(std::string& out, double number) {
    std::array<char, 32> buffer{};
    const auto result = std::to_chars(buffer.begin(), buffer.end(), number,
                                      std::chars_format::general, floatDigits);
    const std::string_view text(buffer.data(), result.ptr);
    out += text;
    if (!contains(text, floatMarks)) {
        out += ".0";
    }
}

void appendValue(std::string& out, RawNumber number) {
    out += number.text;
}

void appendValue(std::string& out, std::string_view text) {
    out += '"';
    appendEscaped(out, text, escapedBytes, escapeFor);
    out += '"';
}

void appendValue(std::string& out, const MemberTable* table) {
    out += '{';
    for (std::size_t i = 0; i < table->keys().size(); ++i) {
        if (i > 0) {
            out += ',';
        }
        appendValue(out, table->keys()[i]);
        out += ':';
        appendNode(out, table->nodes()[i]);
    }
    out += '}';
}

void appendValue(std::string& out, JsonNode::Elements elements) {
    out += '[';
    for (std::size_t i = 0; i < elements.size(); ++i) {
        if (i > 0) {
            out += ',';
        }
        appendNode(out, elements[i]);
    }
    out += ']';
}

void appendNode(std::string& out, const JsonNode& node) {
    CallFrame frame("compactText");
    TRACED(std::visit([&](auto value) { appendValue(out, value); }, node.value));
}

}  // namespace

std::string compactText(const JsonNode& node) {
    std::string out;
    appendNode(out, node);
    return out;
}

}  // namespace scraper
