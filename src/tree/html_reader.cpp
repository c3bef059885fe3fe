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
    TreeBuilder(std::string_view page, Arena& arena)
        : arena_(arena), tokenizer_(page, arena), token_(tokenizer_.next()) {}

    TreeNode readDocument() {
        while (!at(TokenKind::endOfInput)) {
            readNode();
        }
        if (nodes_.size() == 1) {
            return nodes_.front();
        }
        return TreeNode(arena_.make<Element>(Element{"document", arena_.takeFrom(nodes_, 0), {}}));
    }

private:
    void advance() { token_ = tokenizer_.next(); }
    bool at(TokenKind kind) const { return token_.kind == kind; }

    bool consumeEndTag(std::string_view tag) {
        const bool matches = at(TokenKind::endTag) && token_.text == tag;
        if (matches) {
            advance();
        }
        return matches;
    }

    /// Adds the node that begins with the current token, if any does, to the open element.
    void readNode() {
        switch (token_.kind) {
        case TokenKind::startTag:
            readElement();
            return;
        case TokenKind::characters:
        case TokenKind::whitespace:
            nodes_.emplace_back(NodeKind::textNode, token_.text);
            break;
        case TokenKind::cdata:
            nodes_.emplace_back(NodeKind::cdataNode, token_.text);
            break;
        case TokenKind::comment:
            nodes_.emplace_back(NodeKind::commentNode, token_.text);
            break;
        case TokenKind::endTag:
        case TokenKind::dropped:
        case TokenKind::endOfInput:
            break;
        }
        advance();
    }

    void readElement() {
        CallFrame frame;
        auto& element = arena_.make<Element>(Element{token_.text, {}, token_.attributes});
        const TagEnding ending = token_.ending;
        TRACED(advance());
        if (isVoidElement(element.tagName)) {
            if (ending != TagEnding::errorMarker) {
                TRACED(consumeEndTag(element.tagName));
            }
        } else if (ending != TagEnding::selfClosing) {
            element.children = TRACED(readChildren(element.tagName));
            TRACED(readClosing(element.tagName));
        }
        nodes_.emplace_back(element);
    }

    std::span<const TreeNode> readChildren(std::string_view tag) {
        const std::size_t firstChild = nodes_.size();
        while (!atEndOfElement(tag)) {
            readNode();
        }
        return arena_.takeFrom(nodes_, firstChild);
    }

    bool atEndOfElement(std::string_view tag) const {
        return at(TokenKind::endTag) || at(TokenKind::endOfInput) ||
               (at(TokenKind::startTag) && startTagCloses(token_.text, tag));
    }

    /// Any end tag closes the element. After a foreign one, the element's own is still looked for
    /// among the end tags and whitespace that follow, and these are skipped.
    void readClosing(std::string_view tag) {
        while (!consumeEndTag(tag) && (at(TokenKind::endTag) || at(TokenKind::whitespace))) {
            const TagEnding ending = token_.ending;
            advance();
            if (ending == TagEnding::errorMarker) {
                return;
            }
        }
    }

    Arena& arena_;
    Tokenizer tokenizer_;
    Token token_;
    /// The children read so far of all open elements, those of the innermost last.
    std::vector<TreeNode> nodes_;
};

}  // namespace

ElementTree buildElementTree(std::string_view page) {
    CallFrame frame;
    auto storage = std::make_unique<Arena>();
    const TreeNode root = TRACED(TreeBuilder(page, *storage).readDocument());
    return {std::move(storage), root};
}

}  // namespace scraper
