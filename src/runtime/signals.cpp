#include "runtime/signals.h"

#include <array>
#include <csignal>
#include <string_view>

#include "runtime/output.h"
#include "runtime/trace_text.h"

namespace scraper {
namespace {

struct FatalSignal {
    int number;
    std::string_view reason;
};

constexpr auto fatalSignals = std::to_array<FatalSignal>({
    {SIGINT, "SIGINT: Interrupted by Ctrl-C.\n"},
    {SIGSEGV, "SIGSEGV: Illegal storage access. (Attempt to read from nil?)\n"},
    {SIGABRT, "SIGABRT: Abnormal termination.\n"},
    {SIGFPE, "SIGFPE: Arithmetic error.\n"},
    {SIGILL, "SIGILL: Illegal operation.\n"},
});

/// May interrupt the allocator or stdio, so it uses neither.
void fatalSignalHandler(int number) {
    FixedText text = formatLiveTrace();
    for (const FatalSignal& fatal : fatalSignals) {
        if (fatal.number == number) {
            text += fatal.reason;
        }
    }
    printError(text.view());
    std::signal(number, SIG_DFL);
    std::raise(number);
}

}  // namespace

void installSignalHandlers() {
    for (const FatalSignal& fatal : fatalSignals) {
        std::signal(fatal.number, fatalSignalHandler);
    }
    std::signal(SIGPIPE, SIG_IGN);
}

}  // namespace scraper
