// Operations on byte strings. None of them knows a character set beyond ASCII.
#pragma once

#include <string>
#include <string_view>

#include "text/byte_class.h"
#include "text/cursor.h"

namespace scraper {

inline bool contains(std::string_view text, std::string_view part) {
    return text.find(part) != std::string_view::npos;
}

inline bool contains(std::string_view text, const ByteClass& bytes) {
    return Cursor(text).takeUntil(bytes).size() < text.size();
}

std::string lowerCase(std::string_view text);

/// A way of writing bytes behind a backslash.
struct BackslashEscapes {
    /// The bytes that have a one-character code, and their codes in the same order.
    std::string_view bytes;
    std::string_view codes;
    /// Any other byte is written as this and two upper-case hexadecimal digits.
    std::string_view hexPrefix;

    std::string operator()(char byte) const;
};

/// The part of a document that parsers read: after a byte-order mark and before any zero byte.
std::string_view readablePart(std::string_view document);

/// Appends `text` with each of the `special` bytes replaced by what `escape` gives for it.
template <class Escape>
void appendEscaped(std::string& out, std::string_view text, const ByteClass& special,
                   Escape escape) {
    Cursor cursor(text);
    out += cursor.takeUntil(special);
    while (!cursor.atEnd()) {
        out += escape(cursor.take(1).front());
        out += cursor.takeUntil(special);
    }
}

}  // namespace scraper
