#include "tree/tree_node.h"

#include <array>

#include "runtime/call_frame.h"
#include "runtime/failure.h"

namespace scraper {
namespace {

std::string nodeKindName(NodeKind kind) {
    constexpr std::array names{"elementNode", "textNode", "cdataNode", "commentNode"};
    return names.at(static_cast<std::size_t>(kind));
}

void appendDescendants(std::vector<TreeNode>& found, const TreeNode& start, std::string_view tag) {
    CallFrame frame("descendantsByTag");
    for (const TreeNode& child : TRACED(start.children())) {
        if (child.isElement()) {
            if (child.tagName() == tag) {
                found.push_back(child);
            }
            TRACED(appendDescendants(found, child, tag));
        }
    }
}

void appendInnerText(std::string& text, const TreeNode& node) {
    CallFrame frame("gatherText");
    if (node.isText()) {
        text += node.text();
    } else if (node.isElement()) {
        for (const TreeNode& child : node.children()) {
            TRACED(appendInnerText(text, child));
        }
    }
}

}  // namespace

const Element& TreeNode::element() const {
    if (!isElement()) {
        raiseAssertionDefect("node.kind == elementNode", "the node is a " + nodeKindName(kind_));
    }
    return *element_;
}

std::string_view TreeNode::tagName() const {
    return element().tagName;
}

std::span<const TreeNode> TreeNode::children() const {
    return element().children;
}

std::optional<AttributeTable> TreeNode::attributes() const {
    const std::span<const Attribute> written = element().attributes;
    return written.empty() ? std::nullopt : std::optional(AttributeTable{written});
}

std::vector<TreeNode> descendantsByTag(const TreeNode& start, std::string_view tag) {
    std::vector<TreeNode> found;
    appendDescendants(found, start, tag);
    return found;
}

std::string gatherText(const TreeNode& node) {
    std::string text;
    appendInnerText(text, node);
    return text;
}

std::int64_t childNodeCount(const TreeNode& node) {
    const CallFrame frame;
    return node.isElement() ? std::ssize(node.children()) : 0;
}

}  // namespace scraper
