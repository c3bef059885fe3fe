#pragma once

#include <map>
#include <span>
#include <string_view>

#include "jsondoc/json_node.h"
#include "runtime/arena.h"

namespace scraper {

/// The members of one object, as a list of keys and a list of nodes in the same order. A repeated
/// key keeps its first place and takes its last node.
class MemberTable {
public:
    /// Takes over the members as they were written and merges the repeated ones in place.
    MemberTable(std::span<std::string_view> keys, std::span<JsonNode> nodes, Arena& arena);

    std::span<const std::string_view> keys() const { return {keys_, size_}; }
    std::span<const JsonNode> nodes() const { return {nodes_, size_}; }

    /// Null if the key is absent.
    const JsonNode* find(std::string_view key) const;

private:
    /// A search tree, not a hash table: no choice of keys can make it slow.
    using Index = std::pmr::map<std::string_view, std::size_t>;

    /// The number of members if the key is absent.
    std::size_t positionOf(std::string_view key) const;

    const std::string_view* keys_;
    const JsonNode* nodes_;
    std::size_t size_ = 0;
    /// Only large objects have one; small ones are faster to scan.
    Index* index_ = nullptr;
};

}  // namespace scraper
