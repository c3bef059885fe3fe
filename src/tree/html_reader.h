#pragma once

#include <memory>
#include <string_view>

#include "runtime/arena.h"
#include "tree/tree_node.h"

namespace scraper {

struct ElementTree {
    std::unique_ptr<Arena> storage;
    TreeNode root;
};

/// Reads any byte string as HTML, recovering from every fault. The root is an element "document"
/// holding the top-level nodes or, if there is exactly one, that node, whatever its kind.
///
/// Texts are not copied out of `page`, which must outlive the tree.
ElementTree buildElementTree(std::string_view page);

}  // namespace scraper
