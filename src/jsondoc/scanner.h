#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "jsondoc/json_node.h"
#include "runtime/arena.h"
#include "text/cursor.h"

namespace scraper {

struct TextPosition {
    /// From 1.
    std::size_t line;
    /// From 0, in bytes.
    std::size_t column;
};

/// Reads the tokens of a JSON text, passing the blanks and comments before each. Strings point
/// into the text where they stand there unchanged, and into the arena otherwise.
class Scanner {
public:
    Scanner(std::string_view text, Arena& arena);

    /// Passes the next token if it is this punctuation, and says whether it did.
    bool consume(char punctuation);

    // These pass the next token, whatever it is, and say whether it was of the kind asked for.
    // They write its value where it will stay, since copying a fresh node stalls the CPU.
    bool readScalar(JsonNode& node);
    bool readKey(std::string_view& key);

    void skipToken();
    bool atEnd();

    /// Just past the last token read. Worked out on demand: only a fault needs it.
    TextPosition position() const;

private:
    void skipBlanks();
    bool skipComment();
    bool readLiteral(JsonNode& node);

    // These start after the quote, the backslash or the "\u", and stop right at a fault.
    bool readString(std::string_view& text);
    bool readEscape();
    bool readUnicodeEscape();
    std::optional<char32_t> readCodeUnit();

    const Cursor start_;
    Cursor cursor_;
    Arena& arena_;
    std::string decoded_;
};

}  // namespace scraper
