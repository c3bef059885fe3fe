#include "runtime/endings.h"

#include <cstdio>
#include <cstdlib>
#include <string>

#include "runtime/failure.h"
#include "runtime/output.h"
#include "runtime/trace_text.h"
#include "settings.h"

namespace scraper {

void reportUnhandledFailure(const Failure& failure) {
    const std::string trace = failure.trace.empty() ? std::string(formatLiveTrace().view())
                                                    : formatRecordedTrace(failure.trace);
    printError(trace + "Error: unhandled exception: " + failure.message + " [" +
               failure.failureKind + "]\n");
    std::exit(EXIT_FAILURE);
}

void stopWithMessage(std::string_view message) {
    printError(message);
    std::fflush(stdout);
    std::_Exit(EXIT_FAILURE);
}

void stopAtCallDepthLimit() {
    printError(formatLiveTrace().view());
    stopWithMessage("Error: call depth limit reached in a debug build (" +
                    std::to_string(maxCallDepth) +
                    " function calls). You can change it with -DLISTING_MAX_CALL_DEPTH=<int> but "
                    "really try to avoid deep recursions instead.\n");
}

void stopOutOfMemory() {
    stopWithMessage("out of memory\n");
}

}  // namespace scraper
