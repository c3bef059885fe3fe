// What the run does with the embedded data, once the extraction has found it.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "jsondoc/json_node.h"

namespace scraper {

/// A copy of `s` with `by` in place of each `sub` that has no letter, digit, underscore or
/// non-ASCII byte directly on either side.
std::string replaceWholeWord(std::string_view s, std::string_view sub, std::string_view by);

/// The keys that lead to a node. They are joined only for printing: most paths never are printed,
/// and copying a long one for each member below it would take quadratic time.
struct MemberPath {
    std::string_view last;
    const MemberPath* parent = nullptr;
};

/// Reports on standard output every member whose key contains `key_filter`. Objects are searched
/// at any depth; an array member is listed and entered only if its own key matches.
void do_another_loop(const JsonNode& json_node, std::int64_t depth, std::string_view key_filter,
                     const MemberPath& path_prefix);

}  // namespace scraper
