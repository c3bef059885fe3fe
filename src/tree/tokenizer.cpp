#include "tree/tokenizer.h"

#include "text/bytes.h"
#include "tree/names.h"
#include "tree/references.h"

namespace scraper {
namespace {

constexpr ByteClass whitespace(" \t\r\n");
constexpr ByteClass markupStart("<&");
constexpr ByteClass angleBrackets("<>");
constexpr ByteClass quotes("\"'");
constexpr ByteClass unquotedValueEnd("\t\n\f \"'`=<>");

}  // namespace

Tokenizer::Tokenizer(std::string_view page, Arena& arena)
    : cursor_(readablePart(page)), arena_(arena) {
    advance();
}

void Tokenizer::advance() {
    if (cursor_.consume('<')) {
        readMarkup();
    } else if (cursor_.at(whitespace)) {
        setToken(TokenKind::whitespace, normaliseLineBreaks(cursor_.takeWhile(whitespace)));
    } else if (cursor_.peek() == '&') {
        readReference();
    } else if (cursor_.atEnd()) {
        setToken(TokenKind::endOfInput);
    } else {
        setToken(TokenKind::characters, normaliseLineBreaks(cursor_.takeUntil(markupStart)));
    }
}

/// Field by field, because copying a freshly built Token stalls the CPU.
void Tokenizer::setToken(TokenKind kind, std::string_view text) {
    token_.kind = kind;
    token_.text = text;
    token_.attributes = {};
    token_.ending = TagEnding::plain;
}

/// Reads what follows a "<".
void Tokenizer::readMarkup() {
    if (cursor_.at(nameStart)) {
        readStartTag();
    } else if (cursor_.consume('/')) {
        readEndTag();
    } else if (cursor_.consume("![CDATA[")) {
        setToken(TokenKind::cdata, normaliseLineBreaks(cursor_.takeThrough("]]>")));
    } else if (cursor_.consume("!--")) {
        setToken(TokenKind::comment, normaliseLineBreaks(cursor_.takeThrough("-->")));
    } else if (cursor_.consume('!')) {
        skipDeclaration();
        setToken(TokenKind::dropped);
    } else if (cursor_.consume('?')) {
        cursor_.takeThrough("?>");
        setToken(TokenKind::dropped);
    } else {
        setToken(TokenKind::characters, "<");
    }
}

void Tokenizer::readEndTag() {
    setToken(TokenKind::endTag, readTagName());
    if (!cursor_.consume('>') || token_.text.empty()) {
        token_.ending = TagEnding::errorMarker;
    }
}

void Tokenizer::readStartTag() {
    setToken(TokenKind::startTag, readTagName());
    if (cursor_.at(nameStart)) {
        token_.ending = readAttributes();
        token_.attributes = arena_.takeFrom(attributes_, 0);
    } else if (cursor_.consume("/>")) {
        token_.ending = TagEnding::selfClosing;
    } else if (!cursor_.consume('>')) {
        cursor_.consume('/');
        token_.ending = TagEnding::errorMarker;
    }
}

void Tokenizer::readReference() {
    scratch_.clear();
    readTextReference(cursor_, scratch_);
    setToken(scratch_.empty() ? TokenKind::dropped : TokenKind::characters, arena_.copy(scratch_));
}

void Tokenizer::skipDeclaration() {
    for (std::size_t unmatched = 1; unmatched > 0 && !cursor_.atEnd();) {
        cursor_.takeUntil(angleBrackets);
        if (cursor_.consume('<')) {
            ++unmatched;
        } else if (cursor_.consume('>')) {
            --unmatched;
        }
    }
}

/// Passes the whitespace after the name as well.
std::string_view Tokenizer::readTagName() {
    const std::string_view name = readName(cursor_);
    cursor_.takeWhile(whitespace);
    return contains(name, capitals) ? arena_.copy(lowerCase(name)) : name;
}

/// A fault among the attributes takes the place of the ">": the tag ends there and leaves no
/// marker behind it, and the rest of its text is read as content.
TagEnding Tokenizer::readAttributes() {
    while (readAttribute(attributes_.emplace_back())) {
        cursor_.takeWhile(whitespace);
        if (cursor_.consume('>')) {
            break;
        }
        if (cursor_.consume('/')) {
            return cursor_.consume('>') ? TagEnding::selfClosing : TagEnding::plain;
        }
    }
    return TagEnding::plain;
}

bool Tokenizer::readAttribute(Attribute& attribute) {
    attribute.name = readName(cursor_);
    if (attribute.name.empty()) {
        return false;
    }
    const bool spaced = !cursor_.takeWhile(whitespace).empty();
    if (!cursor_.consume('=')) {
        return spaced || cursor_.peek() == '>';
    }
    cursor_.takeWhile(whitespace);
    return cursor_.at(quotes) ? readQuotedValue(attribute.value)
                              : readUnquotedValue(attribute.value);
}

bool Tokenizer::readQuotedValue(std::string_view& value) {
    const char quote = cursor_.take(1).front();
    value = collapseWhitespace(cursor_.takeUntil(quote));
    const bool closed = cursor_.consume(quote);
    return decodeReferences(value) && closed;
}

bool Tokenizer::readUnquotedValue(std::string_view& value) {
    value = cursor_.takeUntil(unquotedValueEnd);
    return !value.empty() && decodeReferences(value);
}

bool Tokenizer::decodeReferences(std::string_view& value) {
    if (!contains(value, "&")) {
        return true;
    }
    bool wellFormed = true;
    Cursor cursor(value);
    scratch_ = cursor.takeUntil('&');
    while (!cursor.atEnd()) {
        wellFormed = readValueReference(cursor, scratch_) && wellFormed;
        scratch_ += cursor.takeUntil('&');
    }
    value = arena_.copy(scratch_);
    return wellFormed;
}

/// Each run of whitespace becomes one space, except that a run at the end vanishes.
std::string_view Tokenizer::collapseWhitespace(std::string_view text) {
    Cursor cursor(text);
    const std::string_view firstWord = cursor.takeUntil(whitespace);
    if (cursor.atEnd()) {
        return text;
    }
    scratch_ = firstWord;
    for (cursor.takeWhile(whitespace); !cursor.atEnd(); cursor.takeWhile(whitespace)) {
        scratch_ += ' ';
        scratch_ += cursor.takeUntil(whitespace);
    }
    return scratch_ == text ? text : arena_.copy(scratch_);
}

/// CR LF and a lone CR each become one LF.
std::string_view Tokenizer::normaliseLineBreaks(std::string_view text) {
    if (!contains(text, "\r")) {
        return text;
    }
    Cursor cursor(text);
    scratch_ = cursor.takeUntil('\r');
    while (cursor.consume('\r')) {
        cursor.consume('\n');
        scratch_ += '\n';
        scratch_ += cursor.takeUntil('\r');
    }
    return arena_.copy(scratch_);
}

}  // namespace scraper
