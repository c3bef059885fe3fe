#pragma once

#include <cstdlib>
#include <string_view>

namespace scraper {

/// Each fuzzer defines this. A failure that it lets out counts as a crash.
void fuzz(std::string_view input);

inline void require(bool property) {
    if (!property) {
        std::abort();
    }
}

}  // namespace scraper
