#pragma once

#include <string>

namespace scraper {

/// The one to six bytes of RFC 2279 for any value below 2^31, surrogates included.
std::string utf8Text(char32_t codePoint);

}  // namespace scraper
