#include "runtime/output.h"

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <optional>
#include <string>
#include <utility>

#include "runtime/call_frame.h"
#include "runtime/failure.h"

namespace scraper {
namespace {

// The stream remembers that a write failed but not why, and errno has moved on by the time the
// failure is raised. Empty while the stream is sound.
std::optional<int> writeError;

void noteWriteError() {
    if (!writeError && std::ferror(stdout) != 0) {
        writeError = errno;
    }
}

/// Returns whether the stream took the whole part, which it may do even as it fails.
bool writePart(std::string_view part) {
    const std::size_t taken = part.empty() ? 0 : std::fwrite(part.data(), 1, part.size(), stdout);
    noteWriteError();
    return taken == part.size();
}

void flushStream() {
    std::fflush(stdout);
    noteWriteError();
}

void checkStream() {
    if (const auto number = std::exchange(writeError, std::nullopt)) {
        std::clearerr(stdout);
        raiseFailure("IOError",
                     "errno: " + std::to_string(*number) + " `" + std::strerror(*number) + "`");
    }
}

}  // namespace

void printLine(std::initializer_list<std::string_view> parts) {
    CallFrame frame;
    flockfile(stdout);
    for (const std::string_view part : parts) {
        TRACED(writePart(part));
    }
    TRACED(writePart("\n"));
    TRACED(flushStream());
    funlockfile(stdout);
}

void printRaw(std::initializer_list<std::string_view> parts) {
    CallFrame frame;
    for (const std::string_view part : parts) {
        const bool taken = TRACED(writePart(part));
        TRACED(checkStream());
        if (!taken) {
            TRACED(raiseFailure("IOError", "cannot write string to file"));
        }
    }
}

void flushOutput() {
    CallFrame frame;
    TRACED(flushStream());
    TRACED(checkStream());
}

void printError(std::string_view text) {
    while (!text.empty()) {
        const ssize_t written = write(STDERR_FILENO, text.data(), text.size());
        if (written <= 0) {
            return;
        }
        text.remove_prefix(static_cast<std::size_t>(written));
    }
}

}  // namespace scraper
