#include "runtime/trace_text.h"

#include <charconv>

#include "runtime/call_frame.h"

namespace scraper {
namespace {

constexpr std::size_t filePartWidth = 25;

constexpr int innermostShown = 96;
constexpr int outermostShown = 31;
constexpr int liveTraceSlots = innermostShown + 1 + outermostShown;

/// Returns the number of characters appended.
template <class Text>
std::size_t appendDecimal(Text& text, std::int64_t number) {
    std::array<char, 20> buffer{};
    const std::string_view digits(buffer.data(),
                                  std::to_chars(buffer.begin(), buffer.end(), number).ptr);
    text += digits;
    return digits.size();
}

template <class Text>
void appendFrameLine(Text& text, const TraceEntry& entry) {
    text += entry.fileName;
    std::size_t width = entry.fileName.size();
    if (entry.line > 0) {
        text += "(";
        width += appendDecimal(text, entry.line) + 2;
        text += ")";
    }
    do {
        text += " ";
    } while (++width < filePartWidth);
    text += entry.procName;
    text += "\n";
}

/// Appends the `count` frames that end with `innermost`, outermost first.
void appendFrames(FixedText& text, const CallFrame* innermost, int count) {
    if (count > 0) {
        appendFrames(text, innermost->parent, count - 1);
        appendFrameLine(text, {innermost->procName, innermost->line, innermost->fileName});
    }
}

const CallFrame* frameAtDepth(int depth) {
    const CallFrame* frame = currentFrame;
    while (frame->callDepth > depth) {
        frame = frame->parent;
    }
    return frame;
}

}  // namespace

FixedText& FixedText::operator+=(std::string_view part) {
    size_ += part.copy(bytes_.data() + size_, bytes_.size() - size_);
    return *this;
}

std::string formatRecordedTrace(std::span<const TraceEntry> trace) {
    std::string text;
    for (const TraceEntry& entry : trace) {
        if (entry.line == reraiseOpening.line) {
            text += "[[reraised from:\n";
        } else if (entry.line == reraiseClosing.line) {
            text += "]]\n";
        } else {
            appendFrameLine(text, entry);
        }
    }
    return text;
}

FixedText formatLiveTrace() {
    FixedText text;
    if (currentFrame == nullptr) {
        text += "No stack traceback available\n";
        return text;
    }
    text += "Traceback (most recent call last)\n";
    const int active = currentFrame->callDepth + 1;
    if (active <= liveTraceSlots) {
        appendFrames(text, currentFrame, active);
        return text;
    }
    appendFrames(text, frameAtDepth(outermostShown - 1), outermostShown);
    text += "(";
    appendDecimal(text, active - outermostShown - innermostShown);
    text += " calls omitted) ...\n";
    appendFrames(text, currentFrame, innermostShown);
    return text;
}

}  // namespace scraper
