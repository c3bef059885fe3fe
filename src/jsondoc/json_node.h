// The nodes of a JSON document, and the operations that read them.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <variant>

namespace scraper {

enum class JsonKind { JNull, JBool, JInt, JFloat, JString, JObject, JArray };

class MemberTable;

/// A number that neither an integer nor a double can stand for, such as 1e or 10^20 written out.
/// Its kind is JString, but it is printed without quotes.
struct RawNumber {
    std::string_view text;
};

/// A small immutable handle. What it refers to lives as long as its JsonDocument.
struct JsonNode {
    using Elements = std::span<const JsonNode>;

    /// The first seven alternatives are in the order of JsonKind.
    std::variant<std::nullptr_t, bool, std::int64_t, double, std::string_view, const MemberTable*,
                 Elements, RawNumber>
        value;
};

JsonKind nodeKind(const JsonNode& node);
std::string_view kindName(JsonKind kind);

/// The number of members or elements; 0 for a scalar.
std::int64_t childCount(const JsonNode& node);

/// In the order of their first appearance. Raises "AssertionDefect" unless the node is an object.
std::span<const std::string_view> memberKeys(const JsonNode& node);

/// The node must be an object. Raises "KeyError" if it lacks the key.
const JsonNode& lookupMember(const JsonNode& node, std::string_view key);

/// Empty unless the node is an array.
JsonNode::Elements arrayElements(const JsonNode& node);

}  // namespace scraper
