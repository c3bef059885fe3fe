#pragma once

#include <string>
#include <utility>

#include "runtime/failure.h"

namespace scraper {

/// For a response that breaks a rule of HTTP.
[[noreturn]] inline void raiseProtocolError(std::string message) {
    raiseFailure("ProtocolError", std::move(message));
}

}  // namespace scraper
