#pragma once

#include <string_view>

namespace scraper {

/// Raises "OSError" with the system's text for the error number (none for 0) and any `info`.
[[noreturn]] void raiseOsError(int number, std::string_view info = {});

/// Whether the error number says only that the peer has gone. While reading, writing or closing
/// that is no failure: what has arrived decides whether the response is complete.
bool isDisconnection(int number);

}  // namespace scraper
