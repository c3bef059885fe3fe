#include "tree/murmur_hash.h"

#include <bit>

namespace scraper {
namespace {

constexpr std::size_t blockSize = 4;

/// Mixes a little-endian block of up to four bytes; an empty one gives 0.
std::uint32_t scramble(std::string_view block) {
    std::uint32_t word = 0;
    for (std::size_t index = 0; index < block.size(); ++index) {
        word |= std::uint32_t{static_cast<unsigned char>(block[index])} << (8 * index);
    }
    return std::rotl(word * 0xCC9E2D51U, 15) * 0x1B873593U;
}

std::uint32_t avalanche(std::uint32_t hash) {
    hash = (hash ^ (hash >> 16)) * 0x85EBCA6BU;
    hash = (hash ^ (hash >> 13)) * 0xC2B2AE35U;
    return hash ^ (hash >> 16);
}

}  // namespace

std::uint32_t murmurHash3(std::string_view bytes) {
    const auto length = static_cast<std::uint32_t>(bytes.size());
    std::uint32_t hash = 0;
    for (; bytes.size() >= blockSize; bytes.remove_prefix(blockSize)) {
        hash = std::rotl(hash ^ scramble(bytes.substr(0, blockSize)), 13) * 5 + 0xE6546B64U;
    }
    return avalanche(hash ^ scramble(bytes) ^ length);
}

}  // namespace scraper
