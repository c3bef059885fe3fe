#pragma once

#include <string>

#include "tree/tree_node.h"

namespace scraper {

/// The node and all below it as XML. An element without text children is laid out on indented
/// lines; one with text children relies on their whitespace.
std::string xmlText(const TreeNode& node);

}  // namespace scraper
