#include "runtime/failure.h"

#include <algorithm>
#include <utility>

#include "runtime/call_frame.h"

namespace scraper {
namespace {

void recordActiveFrames(std::vector<TraceEntry>& trace) {
    const auto outermost = std::ssize(trace);
    for (const CallFrame* frame = currentFrame; frame != nullptr; frame = frame->parent) {
        trace.push_back({frame->procName, frame->line, frame->fileName});
    }
    std::reverse(trace.begin() + outermost, trace.end());
}

}  // namespace

void raiseFailure(Failure failure) {
    if (failure.trace.empty()) {
        recordActiveFrames(failure.trace);
    } else if (currentFrame != nullptr) {
        failure.trace.push_back(reraiseOpening);
        recordActiveFrames(failure.trace);
        failure.trace.push_back(reraiseClosing);
    }
    throw std::move(failure);
}

void raiseFailure(std::string_view kind, std::string message) {
    raiseFailure(Failure{std::string(kind), std::move(message), {}});
}

void raiseAssertionDefect(std::string_view condition, std::string_view detail,
                          SourceLocation where) {
    const std::string position = std::string(where.file_name()) + "(" +
                                 std::to_string(where.line()) + ", " +
                                 std::to_string(where.column()) + ")";
    raiseFailure("AssertionDefect",
                 position + " `" + std::string(condition) + "` : " + std::string(detail));
}

void raiseKeyError(std::string_view key) {
    raiseFailure("KeyError", "key not found: " + std::string(key));
}

void checkIndex(std::size_t index, std::size_t size) {
    if (size == 0) {
        raiseFailure("IndexDefect", "index out of bounds, the container is empty");
    }
    if (index >= size) {
        raiseFailure("IndexDefect",
                     "index " + std::to_string(index) + " not in 0 .. " + std::to_string(size - 1));
    }
}

void checkRange(std::int64_t value, std::int64_t lower, std::int64_t upper) {
    if (value < lower || value > upper) {
        raiseFailure("RangeDefect", "value out of range: " + std::to_string(value) + " notin " +
                                        std::to_string(lower) + " .. " + std::to_string(upper));
    }
}

}  // namespace scraper
