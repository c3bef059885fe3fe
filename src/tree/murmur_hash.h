#pragma once

#include <cstdint>
#include <string_view>

namespace scraper {

/// MurmurHash3, the 32-bit x86 variant, with seed 0.
std::uint32_t murmurHash3(std::string_view bytes);

}  // namespace scraper
