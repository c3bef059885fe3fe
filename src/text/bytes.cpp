/*
 * Implements the ASCII lower-casing, backslash escaping and document trimming that are declared in
 * the header.
 */
#include "text/bytes.h"

namespace scraper {

std::string lowerCase(std::string_view text) {
    std::string lowered(text);
    for (char& byte : lowered) {
        if (capitals.has(byte)) {
            byte = static_cast<char>(byte - 'A' + 'a');
        }
    }
    return lowered;
}

std::string BackslashEscapes::operator()(char byte) const {
    if (const std::size_t index = bytes.find(byte); index != std::string_view::npos) {
        // `bytes` and `codes` are matched by position, so `codes` must be at least as long as
        // `bytes`.
        return {'\\', codes[index]};
    }
    constexpr std::string_view alphabet = "0123456789ABCDEF";
    const auto value = static_cast<unsigned char>(byte);
    // With 0x1F, 31 / 16 is 1 and 31 % 16 is 15, which gives the prefix and "1F".
    return std::string(hexPrefix) + alphabet[value / 16] + alphabet[value % 16];
}

std::string_view readablePart(std::string_view document) {
    Cursor cursor(document);
    cursor.consume("\xEF\xBB\xBF");
    return cursor.takeUntil('\0');
}

}  // namespace scraper
