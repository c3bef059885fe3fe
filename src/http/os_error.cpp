/*
 * Turns system error numbers into failures and recognises those of a vanished peer.
 */
#include "http/os_error.h"

#include <cerrno>
#include <cstring>
#include <string>
#include <utility>

#include "runtime/failure.h"

namespace scraper {

void raiseOsError(int number, std::string_view info) {
    std::string message = number == 0 ? "" : std::strerror(number);
    if (!info.empty()) {
        // The line break is added just after a system text, so number 0 gives "Additional info: "
        // at the very start.
        message.append(message.empty() ? "" : "\n").append("Additional info: ").append(info);
    }
    raiseFailure("OSError", std::move(message));
}

bool isDisconnection(int number) {
    return number == EPIPE || number == ECONNRESET || number == ENETRESET;
}

}  // namespace scraper
