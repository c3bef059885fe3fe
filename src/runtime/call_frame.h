// The chain of active calls, kept by hand so that a trace with true line numbers can be written
// at any moment, in an optimised build and from a signal handler too.
//
//     std::string fetchPage(...) {
//         CallFrame frame;
//         const Response response = TRACED(request(...));
#pragma once

#include <atomic>
#include <cstdint>
#include <limits>

#include "runtime/endings.h"
#include "settings.h"

/// Evaluates an expression that calls, raises or blocks, after noting its line in `frame`.
#define TRACED(...) (::scraper::setFrameLine(frame, __LINE__), __VA_ARGS__)

namespace scraper {

/// One active call. It is part of the chain for as long as it lives.
struct CallFrame {
    explicit CallFrame(const char* name = __builtin_FUNCTION(),
                       const char* file = __builtin_FILE());
    CallFrame(const CallFrame&) = delete;
    CallFrame& operator=(const CallFrame&) = delete;
    ~CallFrame();

    const CallFrame* parent;
    const char* procName;
    std::int64_t line;
    const char* fileName;
    std::int16_t callDepth;
};

static_assert(maxCallDepth > 0 && maxCallDepth <= std::numeric_limits<std::int16_t>::max());

inline thread_local const CallFrame* currentFrame = nullptr;

inline void enterFrame(CallFrame& frame, const char* procName, const char* fileName) {
    frame.parent = currentFrame;
    frame.procName = procName;
    frame.line = 0;
    frame.fileName = fileName;
    frame.callDepth =
        static_cast<std::int16_t>(frame.parent == nullptr ? 0 : frame.parent->callDepth + 1);
    // A signal handler must never find a half-filled frame in the chain.
    std::atomic_signal_fence(std::memory_order_seq_cst);
    currentFrame = &frame;
    if (frame.callDepth == maxCallDepth) {
        stopAtCallDepthLimit();
    }
}

inline void setFrameLine(CallFrame& frame, std::int64_t line) {
    frame.line = line;
}

inline void leaveFrame(const CallFrame& frame) {
    currentFrame = frame.parent;
    // Nor one whose storage is already in other use.
    std::atomic_signal_fence(std::memory_order_seq_cst);
}

inline CallFrame::CallFrame(const char* name, const char* file) {
    enterFrame(*this, name, file);
}

inline CallFrame::~CallFrame() {
    leaveFrame(*this);
}

}  // namespace scraper
