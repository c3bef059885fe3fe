#pragma once

namespace scraper {

/// Routes SIGINT, SIGSEGV, SIGABRT, SIGFPE and SIGILL to a handler that writes the live trace and
/// lets the signal end the process. SIGPIPE is ignored, so a closed pipe is an ordinary error.
void installSignalHandlers();

}  // namespace scraper
