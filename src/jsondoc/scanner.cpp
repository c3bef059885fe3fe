#include "jsondoc/scanner.h"

#include <charconv>
#include <cstdint>

#include "jsondoc/number.h"
#include "text/bytes.h"
#include "text/utf8.h"

namespace scraper {
namespace {

constexpr ByteClass blanks(" \t\r\n");
constexpr ByteClass blankOrCommentStart = blanks | ByteClass("/");
constexpr ByteClass literalStart = letters | ByteClass("_");
constexpr ByteClass literalBytes = literalStart | digits;
constexpr ByteClass stringRunEnd("\"\\\r");

constexpr char32_t firstHighSurrogate = 0xD800;
constexpr char32_t firstLowSurrogate = 0xDC00;

bool isSurrogate(char32_t unit, char32_t firstOfItsHalf) {
    return unit >= firstOfItsHalf && unit < firstOfItsHalf + 0x400;
}

}  // namespace

Scanner::Scanner(std::string_view text, Arena& arena)
    : start_(readablePart(text)), cursor_(start_), arena_(arena) {}

bool Scanner::consume(char punctuation) {
    skipBlanks();
    return cursor_.consume(punctuation);
}

bool Scanner::readScalar(JsonNode& node) {
    if (consume('"')) {
        return readString(node.value.emplace<std::string_view>());
    }
    if (cursor_.at(numberStart)) {
        readNumber(cursor_, arena_, node);
        return true;
    }
    if (cursor_.at(literalStart)) {
        return readLiteral(node);
    }
    // A comment that is still here was never closed: one invalid token to the end of the text.
    cursor_.take(cursor_.at("/*") ? cursor_.rest().size() : 1);
    return false;
}

bool Scanner::readKey(std::string_view& key) {
    if (consume('"')) {
        return readString(key);
    }
    skipToken();
    return false;
}

void Scanner::skipToken() {
    JsonNode ignored;
    readScalar(ignored);
}

bool Scanner::atEnd() {
    skipBlanks();
    return cursor_.atEnd();
}

TextPosition Scanner::position() const {
    Cursor passed(cursor_.since(start_));
    TextPosition position{1, passed.takeUntil(lineBreaks).size()};
    while (passed.consume("\r\n") || passed.consume(lineBreaks)) {
        position = {position.line + 1, passed.takeUntil(lineBreaks).size()};
    }
    return position;
}

void Scanner::skipBlanks() {
    if (cursor_.at(blankOrCommentStart)) {
        do {
            cursor_.takeWhile(blanks);
        } while (skipComment());
    }
}

bool Scanner::skipComment() {
    if (cursor_.consume("//")) {
        cursor_.takeUntil(lineBreaks);
        return true;
    }
    Cursor ahead = cursor_;
    if (ahead.consume("/*")) {
        ahead.takeUntil("*/");
        if (ahead.consume("*/")) {
            cursor_ = ahead;
            return true;
        }
    }
    return false;
}

bool Scanner::readLiteral(JsonNode& node) {
    const std::string_view name = cursor_.takeWhile(literalBytes);
    if (name == "true" || name == "false") {
        node.value = name == "true";
        return true;
    }
    node.value = nullptr;
    return name == "null";
}

bool Scanner::readString(std::string_view& text) {
    text = cursor_.takeUntil(stringRunEnd);
    if (cursor_.consume('"')) {
        return true;
    }
    decoded_ = text;
    do {
        if (cursor_.consume('\r')) {
            cursor_.consume('\n');
            decoded_ += '\r';
        } else if (!cursor_.consume('\\') || !readEscape()) {
            return false;
        }
        decoded_ += cursor_.takeUntil(stringRunEnd);
    } while (!cursor_.consume('"'));
    text = arena_.copy(decoded_);
    return true;
}

bool Scanner::readEscape() {
    if (cursor_.consume('u')) {
        return readUnicodeEscape();
    }
    constexpr std::string_view codes = "\"\\/'bfnrtv";
    constexpr std::string_view bytes = "\"\\/'\b\f\n\r\t\v";
    const std::size_t index = codes.find(cursor_.peek());
    if (index == std::string_view::npos) {
        decoded_ += '\\';
    } else {
        decoded_ += bytes[index];
        cursor_.take(1);
    }
    return true;
}

bool Scanner::readUnicodeEscape() {
    const auto unit = readCodeUnit();
    if (!unit) {
        return false;
    }
    char32_t codePoint = *unit;
    if (isSurrogate(*unit, firstHighSurrogate)) {
        const auto low = cursor_.consume("\\u") ? readCodeUnit() : std::nullopt;
        if (!low || !isSurrogate(*low, firstLowSurrogate)) {
            return false;
        }
        codePoint = 0x10000 + ((*unit - firstHighSurrogate) << 10) + (*low - firstLowSurrogate);
    }
    decoded_ += utf8Text(codePoint);
    return true;
}

std::optional<char32_t> Scanner::readCodeUnit() {
    constexpr std::size_t length = 4;
    const std::string_view hex = Cursor(cursor_.rest().substr(0, length)).takeWhile(hexDigits);
    cursor_.take(hex.size());
    if (hex.size() < length) {
        return std::nullopt;
    }
    std::uint16_t unit = 0;
    std::from_chars(hex.begin(), hex.end(), unit, 16);
    return unit;
}

}  // namespace scraper
