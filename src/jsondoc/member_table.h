#pragma once

#include <map>
#include <span>
#include <string_view>

#include "jsondoc/json_node.h"
#include "runtime/arena.h"

namespace scraper {

struct JsonMember {
    std::string_view key;
    JsonNode node;
};

/// The members of one object. A repeated key keeps its first place and takes its last node.
class MemberTable {
public:
    /// Takes over the members as they were written and merges the repeated ones in place.
    MemberTable(std::span<JsonMember> written, Arena& arena);

    std::span<const JsonMember> members() const { return members_; }

    /// Null if the key is absent.
    const JsonMember* find(std::string_view key) const;

private:
    /// A search tree, not a hash table: no choice of keys can make it slow.
    using Index = std::pmr::map<std::string_view, std::size_t>;

    /// The number of members if the key is absent.
    std::size_t positionOf(std::string_view key) const;

    std::span<JsonMember> members_;
    /// Only large objects have one; small ones are faster to scan.
    Index* index_ = nullptr;
};

}  // namespace scraper
