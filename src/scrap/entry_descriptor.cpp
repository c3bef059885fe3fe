#include "scrap/entry_descriptor.h"

#include <array>
#include <utility>

#include "runtime/call_frame.h"
#include "text/bytes.h"

namespace scraper {
namespace {

constexpr ByteClass escapedBytes = controlBytes | ByteClass("\"'\\\x7F");
constexpr BackslashEscapes escapes{
    .bytes = "\a\b\t\n\v\f\r\x1B\"'\\", .codes = "abtnvfre\"'\\", .hexPrefix = "\\x"};

constexpr auto textFields = std::to_array<std::pair<const char*, std::string EntryDescriptor::*>>({
    {"name", &EntryDescriptor::name},
    {"html_tag", &EntryDescriptor::html_tag},
    {"html_context_tag", &EntryDescriptor::html_context_tag},
    {"html_context_attrs", &EntryDescriptor::html_context_attrs},
    {"html_context_key", &EntryDescriptor::html_context_key},
    {"contains_string", &EntryDescriptor::contains_string},
    {"aattrs", &EntryDescriptor::aattrs},
    {"attrs_key", &EntryDescriptor::attrs_key},
});

}  // namespace

std::string descriptorText(const EntryDescriptor& record) {
    CallFrame frame;
    std::string text = "(";
    for (const auto& [name, field] : textFields) {
        text.append(name).append(": ").append(TRACED(quotedText(record.*field))).append(", ");
    }
    std::vector<std::string> items;
    items.reserve(record.content.size());
    for (const std::string& item : record.content) {
        items.push_back(TRACED(quotedText(item)));
    }
    text.append("content: ").append(TRACED(sequenceText(items)));
    text.append(", getInline: ").append(record.getInline ? "true" : "false").append(")");
    return text;
}

std::string quotedText(std::string_view text) {
    CallFrame frame;
    std::string quoted = "\"";
    TRACED(appendEscaped(quoted, text, escapedBytes, escapes));
    quoted += '"';
    return quoted;
}

std::string sequenceText(std::span<const std::string> itemTexts) {
    const CallFrame frame;
    std::string text = "@[";
    // The items can be half of the page, too much to copy again each time the text grows.
    std::size_t size = text.size() + 1;
    for (const std::string& item : itemTexts) {
        size += item.size() + 2;
    }
    text.reserve(size);
    std::string_view separator;
    for (const std::string& item : itemTexts) {
        text.append(std::exchange(separator, ", ")).append(item);
    }
    text += ']';
    return text;
}

}  // namespace scraper
