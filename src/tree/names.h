// What tag names, attribute names and the names of character references are made of.
#pragma once

#include <string_view>

#include "text/byte_class.h"
#include "text/cursor.h"

namespace scraper {

inline constexpr ByteClass nameStart = letters | ByteClass("_:") | nonAsciiBytes;
inline constexpr ByteClass nameBytes = nameStart | digits | ByteClass(".-");

/// Empty if no name starts at the cursor.
inline std::string_view readName(Cursor& cursor) {
    return cursor.at(nameStart) ? cursor.takeWhile(nameBytes) : std::string_view();
}

}  // namespace scraper
