/*
 * Hands each libFuzzer input, viewed as text, to the linked fuzz function.
 */
#include "fuzzer.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    scraper::fuzz({reinterpret_cast<const char*>(data), size});
    return 0;
}
