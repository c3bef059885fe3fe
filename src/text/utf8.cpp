#include "text/utf8.h"

namespace scraper {

std::string utf8Text(char32_t codePoint) {
    if (codePoint < 0x80) {
        return {static_cast<char>(codePoint)};
    }
    // Each continuation byte carries six bits and leaves the lead byte one bit less.
    std::string continuation;
    char32_t leadMark = 0x80;
    char32_t leadLimit = 0x40;
    while (codePoint >= leadLimit) {
        continuation.insert(continuation.begin(), static_cast<char>(0x80 | (codePoint & 0x3F)));
        codePoint >>= 6;
        leadMark |= leadLimit;
        leadLimit >>= 1;
    }
    return static_cast<char>(leadMark | codePoint) + continuation;
}

}  // namespace scraper
