#include "tree/xml_text.h"

#include <algorithm>

#include "runtime/call_frame.h"
#include "text/bytes.h"
#include "tree/listing_order.h"

namespace scraper {
namespace {

constexpr std::size_t indentStep = 2;

constexpr ByteClass escapedInValues("&<>\"");
constexpr ByteClass escapedInText = escapedInValues | ByteClass("'");

struct Layout {
    std::size_t indent = 0;
    bool lineBreaks = true;
    bool afterText = false;
};

std::string_view referenceFor(char byte) {
    switch (byte) {
    case '&':
        return "&amp;";
    case '<':
        return "&lt;";
    case '>':
        return "&gt;";
    case '"':
        return "&quot;";
    default:
        return "&apos;";
    }
}

void appendIndentation(std::string& out, const Layout& layout) {
    if (layout.lineBreaks) {
        out += '\n';
    }
    out.append(layout.indent, ' ');
}

void appendAttributes(std::string& out, const AttributeTable& table) {
    for (const auto& [name, value] : listingOrder(table)) {
        out.append(" ").append(name).append("=\"");
        appendEscaped(out, value, escapedInValues, referenceFor);
        out += '"';
    }
}

void appendNode(std::string& out, const TreeNode& node, const Layout& layout);

void appendChildren(std::string& out, std::span<const TreeNode> children, const Layout& layout) {
    const bool isInline = std::ranges::any_of(children, &TreeNode::isText);
    Layout childLayout{.indent = isInline ? layout.indent : layout.indent + indentStep,
                       .lineBreaks = layout.lineBreaks && !isInline};
    for (const TreeNode& child : children) {
        appendNode(out, child, childLayout);
        childLayout.afterText = child.isText();
    }
    if (!isInline) {
        appendIndentation(out, layout);
    }
}

void appendElement(std::string& out, const TreeNode& element, const Layout& layout) {
    if (layout.indent > 0 && !layout.afterText) {
        appendIndentation(out, layout);
    }
    out.append("<").append(element.tagName());
    if (const auto table = element.attributes()) {
        appendAttributes(out, *table);
    }
    if (element.children().empty()) {
        out += " />";
        return;
    }
    out += '>';
    appendChildren(out, element.children(), layout);
    out.append("</").append(element.tagName()).append(">");
}

void appendNode(std::string& out, const TreeNode& node, const Layout& layout) {
    CallFrame frame("xmlText");
    switch (node.kind()) {
    case NodeKind::elementNode:
        TRACED(appendElement(out, node, layout));
        break;
    case NodeKind::textNode:
        appendEscaped(out, node.text(), escapedInText, referenceFor);
        break;
    case NodeKind::cdataNode:
        out.append("<![CDATA[").append(node.text()).append("]]>");
        break;
    case NodeKind::commentNode:
        out += "<!-- ";
        appendEscaped(out, node.text(), escapedInText, referenceFor);
        out += " -->";
        break;
    }
}

}  // namespace

std::string xmlText(const TreeNode& node) {
    std::string out;
    appendNode(out, node, Layout{});
    return out;
}

}  // namespace scraper
