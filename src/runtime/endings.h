// The ways in which the process ends with status 1.
#pragma once

#include <string_view>

namespace scraper {

struct Failure;

/// Writes the failure's trace, message and kind to standard error and exits normally.
[[noreturn]] void reportUnhandledFailure(const Failure& failure);

/// Writes `message` to standard error and ends the process at once: nothing is released or closed.
[[noreturn]] void stopWithMessage(std::string_view message);

[[noreturn]] void stopAtCallDepthLimit();

/// Fit to be the allocator's new-handler.
[[noreturn]] void stopOutOfMemory();

}  // namespace scraper
