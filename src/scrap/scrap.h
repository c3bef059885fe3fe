#pragma once

#include "scrap/entry_descriptor.h"
#include "tree/tree_node.h"

namespace scraper {

/// Runs the queries over the tree in order, appends what each selects to its `content`, and traces
/// every step on standard output. A query without `html_tag` is the last to be run.
///
/// Returns a copy of the filled list. Raises "AssertionDefect" if the root is not an element.
QueryList getEntryFromHtml(QueryList& queries, const TreeNode& htmlRoot);

}  // namespace scraper
