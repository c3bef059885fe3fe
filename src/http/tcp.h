#pragma once

#include <cstdint>
#include <string>

#include "http/descriptor.h"

namespace scraper {

/// Resolves the host and connects to the first of its addresses that accepts.
/// Raises "OSError", or "IOError" if there is no address to try.
Descriptor connectTcp(const std::string& host, std::uint16_t port);

}  // namespace scraper
