#include "jsondoc/json_node.h"

#include <array>
#include <string>

#include "jsondoc/member_table.h"
#include "runtime/call_frame.h"
#include "runtime/failure.h"

namespace scraper {
namespace {

const MemberTable& memberTable(const JsonNode& node, std::string_view complaint) {
    const auto* table = std::get_if<const MemberTable*>(&node.value);
    if (table == nullptr) {
        raiseAssertionDefect(
            "node.kind == JObject",
            std::string(complaint).append(" a JsonNode of kind ").append(kindName(nodeKind(node))));
    }
    return **table;
}

}  // namespace

JsonKind nodeKind(const JsonNode& node) {
    const CallFrame frame;
    return std::holds_alternative<RawNumber>(node.value)
               ? JsonKind::JString
               : static_cast<JsonKind>(node.value.index());
}

std::string_view kindName(JsonKind kind) {
    const CallFrame frame;
    constexpr std::array names{"JNull", "JBool", "JInt", "JFloat", "JString", "JObject", "JArray"};
    return names.at(static_cast<std::size_t>(kind));
}

std::int64_t childCount(const JsonNode& node) {
    CallFrame frame;
    if (const auto* table = std::get_if<const MemberTable*>(&node.value)) {
        return std::ssize((*table)->keys());
    }
    return std::ssize(TRACED(arrayElements(node)));
}

std::span<const std::string_view> memberKeys(const JsonNode& node) {
    CallFrame frame;
    return TRACED(memberTable(node, "keys() can not iterate")).keys();
}

const JsonNode& lookupMember(const JsonNode& node, std::string_view key) {
    CallFrame frame;
    const JsonNode* member = TRACED(memberTable(node, "can not look up a key in").find(key));
    if (member == nullptr) {
        TRACED(raiseKeyError(key));
    }
    return *member;
}

JsonNode::Elements arrayElements(const JsonNode& node) {
    const CallFrame frame;
    const auto* elements = std::get_if<JsonNode::Elements>(&node.value);
    return elements == nullptr ? JsonNode::Elements() : *elements;
}

}  // namespace scraper
