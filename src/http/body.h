// The three ways in which a response marks the end of its body. In all of them memory grows with
// the bytes that arrive, never with a size that is merely declared.
#pragma once

#include <cstdint>
#include <string>

#include "http/connection.h"

namespace scraper {

/// Chunk extensions are ignored and trailer lines are left unread.
std::string readChunkedBody(Connection& connection);

/// A length of 0 or less reads nothing.
std::string readCountedBody(Connection& connection, std::int64_t length);

std::string readBodyToEnd(Connection& connection);

}  // namespace scraper
