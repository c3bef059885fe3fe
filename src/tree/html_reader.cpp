/*
 * Turns a page into an element tree by recursive descent over the tokenizer's current token.
 * Finished nodes wait on one shared stack, `nodes_`, until the element around them ends and takes
 * its children from the top. Methods look at the current token first and advance once they have
 * used it, so whatever a token holds must be copied before advancing. Misplaced and missing end
 * tags do not raise; they only influence where an element ends.
 */
#include "tree/html_reader.h"

#include <utility>
#include <vector>

#include "runtime/call_frame.h"
#include "tree/tag_rules.h"
#include "tree/tokenizer.h"

namespace scraper {
namespace {

class TreeBuilder {
public:
    TreeBuilder(std::string_view page, Arena& arena) : arena_(arena), tokenizer_(page, arena) {}

    TreeNode readDocument() {
        while (!at(TokenKind::endOfInput)) {
            readNode();
        }
        // A single top-level node is the root itself. With none or several, an element named
        // "document" holds them, so an empty page gives one without children.
        if (nodes_.size() == 1) {
            return nodes_.front();
        }
        return TreeNode(arena_.make<Element>(Element{"document", arena_.takeFrom(nodes_, 0), {}}));
    }

private:
    const Token& token() const { return tokenizer_.token(); }
    bool at(TokenKind kind) const { return token().kind == kind; }

    bool consumeEndTag(std::string_view tag) {
        const bool matches = at(TokenKind::endTag) && token().text == tag;
        if (matches) {
            tokenizer_.advance();
        }
        return matches;
    }

    /// Adds the node that begins with the current token, if any does, to the open element.
    void readNode() {
        switch (token().kind) {
        case TokenKind::startTag:
            readElement();
            return;
        case TokenKind::characters:
        case TokenKind::whitespace:
            nodes_.emplace_back(NodeKind::textNode, token().text);
            break;
        case TokenKind::cdata:
            nodes_.emplace_back(NodeKind::cdataNode, token().text);
            break;
        case TokenKind::comment:
            nodes_.emplace_back(NodeKind::commentNode, token().text);
            break;
        // End tags arrive here only at the top level, where no element is open, because
        // readChildren stops at them. They are skipped without adding a node.
        case TokenKind::endTag:
        case TokenKind::dropped:
        case TokenKind::endOfInput:
            break;
        }
        tokenizer_.advance();
    }

    void readElement() {
        CallFrame frame;
        // Name and attributes are copied into the element, and the ending below is saved too,
        // because advancing replaces the token.
        auto& element = arena_.make<Element>(Element{token().text, {}, token().attributes});
        const TagEnding ending = token().ending;
        TRACED(tokenizer_.advance());
        // A void element has no children, but an end tag of the same name right behind it is
        // consumed, so that it cannot close the parent.
        if (isVoidElement(element.tagName)) {
            if (ending != TagEnding::errorMarker) {
                TRACED(consumeEndTag(element.tagName));
            }
        } else if (ending != TagEnding::selfClosing) {
            element.children = TRACED(readChildren(element.tagName));
            TRACED(readClosing(element.tagName));
        }
        // Added only now, after its children have left the stack, so it takes its place right
        // behind its earlier siblings.
        nodes_.emplace_back(element);
    }

    std::span<const TreeNode> readChildren(std::string_view tag) {
        // Marks where this element's share of the stack begins. For a ul with one li holding "a",
        // both marks are 0: "a" is stacked and taken by the li, then the li is stacked and taken
        // by the ul.
        const std::size_t firstChild = nodes_.size();
        while (!atEndOfElement(tag)) {
            readNode();
        }
        return arena_.takeFrom(nodes_, firstChild);
    }

    bool atEndOfElement(std::string_view tag) const {
        // The token that ends the element is not consumed here. A start tag that closes it is left
        // for the caller, where it becomes a later sibling or closes the parent in turn.
        return at(TokenKind::endTag) || at(TokenKind::endOfInput) ||
               (at(TokenKind::startTag) && startTagCloses(token().text, tag));
    }

    /// Any end tag closes the element. After a foreign one, the element's own is still looked for
    /// among the end tags and whitespace that follow, and these are skipped.
    void readClosing(std::string_view tag) {
        // After "x" in a b element, suppose an end tag i, a space and an end tag b follow: the
        // first two are skipped and the third is consumed. If a start tag or the end of input
        // closed the element, the loop does nothing.
        while (!consumeEndTag(tag) && (at(TokenKind::endTag) || at(TokenKind::whitespace))) {
            const TagEnding ending = token().ending;
            tokenizer_.advance();
            if (ending == TagEnding::errorMarker) {
                return;
            }
        }
    }

    Arena& arena_;
    Tokenizer tokenizer_;
    /// The children read so far of all open elements, those of the innermost last.
    std::vector<TreeNode> nodes_;
};

}  // namespace

ElementTree buildElementTree(std::string_view page) {
    CallFrame frame;
    // The arena lives on the heap, so the nodes keep their addresses when its ownership moves into
    // the result.
    auto storage = std::make_unique<Arena>();
    const TreeNode root = TRACED(TreeBuilder(page, *storage).readDocument());
    return {std::move(storage), root};
}

}  // namespace scraper
