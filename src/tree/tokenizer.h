#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/arena.h"
#include "text/cursor.h"
#include "tree/attribute_table.h"

namespace scraper {

enum class TokenKind {
    startTag,
    endTag,
    characters,
    whitespace,
    cdata,
    comment,
    /// A declaration, a processing instruction or a reference with an unknown name.
    dropped,
    endOfInput,
};

/// How a tag ended. An error marker yields no node, but it parts a malformed tag from the next
/// token, which matters to the rules that look one token ahead.
enum class TagEnding { plain, selfClosing, errorMarker };

struct Token {
    TokenKind kind = TokenKind::endOfInput;
    /// A tag's name in lower case; for other tokens their decoded characters.
    std::string_view text;
    std::span<const Attribute> attributes;
    TagEnding ending = TagEnding::plain;
};

/// Splits any byte string into tokens. Their texts point into the page where they stand there
/// unchanged, and into the arena otherwise.
class Tokenizer {
public:
    Tokenizer(std::string_view page, Arena& arena);

    /// The current token, which at first is the first of the page.
    const Token& token() const { return token_; }
    void advance();

private:
    void setToken(TokenKind kind, std::string_view text = {});
    void readMarkup();
    void readEndTag();
    void readStartTag();
    void readReference();
    void skipDeclaration();

    std::string_view readTagName();
    TagEnding readAttributes();
    // These return false if the attribute is malformed, which ends its start tag.
    bool readAttribute(Attribute& attribute);
    bool readQuotedValue(std::string_view& value);
    bool readUnquotedValue(std::string_view& value);
    bool decodeReferences(std::string_view& value);

    std::string_view collapseWhitespace(std::string_view text);
    std::string_view normaliseLineBreaks(std::string_view text);

    Cursor cursor_;
    Arena& arena_;
    Token token_;
    std::vector<Attribute> attributes_;
    std::string scratch_;
};

}  // namespace scraper
