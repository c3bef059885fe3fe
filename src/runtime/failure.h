// The one exception type of the program, and the failures that several modules raise.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>
#include <version>

#ifdef __cpp_lib_source_location
#include <source_location>
#else
#include <experimental/source_location>
#endif

#include "runtime/trace_text.h"

namespace scraper {

#ifdef __cpp_lib_source_location
using SourceLocation = std::source_location;
#else  // Clang 14
using SourceLocation = std::experimental::source_location;
#endif

struct Failure {
    std::string failureKind;
    std::string message;
    /// Outermost frame first; each further raise adds a group between two markers.
    std::vector<TraceEntry> trace;
};

/// Records the active frames in the failure and throws it.
[[noreturn]] void raiseFailure(Failure failure);
[[noreturn]] void raiseFailure(std::string_view kind, std::string message);

[[noreturn]] void raiseAssertionDefect(std::string_view condition, std::string_view detail,
                                       SourceLocation where = SourceLocation::current());
[[noreturn]] void raiseKeyError(std::string_view key);

/// Raises "IndexDefect" unless a list of `size` items has the position `index`.
void checkIndex(std::size_t index, std::size_t size);

/// Raises "RangeDefect" unless `value` lies between the bounds, both included.
void checkRange(std::int64_t value, std::int64_t lower, std::int64_t upper);

}  // namespace scraper
