#pragma once

#include <cstdint>
#include <string_view>

namespace scraper {

/// Reads a port, status code or length: an optional sign, then digits, each of which may be
/// followed by underscores. Raises "ValueError" for any other text and beyond 64 bits.
std::int64_t parseInteger(std::string_view text);

}  // namespace scraper
