// The nodes of the element tree, and the operations that read them.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "tree/attribute_table.h"

namespace scraper {

enum class NodeKind { elementNode, textNode, cdataNode, commentNode };

struct Element;

/// A small immutable handle. What it refers to lives as long as its ElementTree.
class TreeNode {
public:
    explicit TreeNode(const Element& element) : kind_(NodeKind::elementNode), element_(&element) {}
    TreeNode(NodeKind kind, std::string_view text) : kind_(kind), text_(text) {}

    NodeKind kind() const { return kind_; }
    bool isElement() const { return kind_ == NodeKind::elementNode; }
    bool isText() const { return kind_ == NodeKind::textNode; }

    /// The characters of a text node, CDATA section or comment; empty for an element.
    std::string_view text() const { return isElement() ? std::string_view() : text_; }

    // These raise "AssertionDefect" for a node that is not an element.
    std::string_view tagName() const;
    std::span<const TreeNode> children() const;
    std::optional<AttributeTable> attributes() const;

private:
    const Element& element() const;

    NodeKind kind_;
    union {
        const Element* element_;
        std::string_view text_;
    };
};

/// Kept apart from its node so that the far more numerous text nodes stay small.
struct Element {
    std::string_view tagName;
    std::span<const TreeNode> children;
    std::span<const Attribute> attributes;
};

/// The elements with this tag below `start`, in document order. `start` must be an element.
std::vector<TreeNode> descendantsByTag(const TreeNode& start, std::string_view tag);

/// The text nodes at or below `node`, joined. CDATA sections and comments add nothing.
std::string gatherText(const TreeNode& node);

std::int64_t childNodeCount(const TreeNode& node);

}  // namespace scraper
