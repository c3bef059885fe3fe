#include "runtime/call_frame.h"
#include "runtime/trace_text.h"
#include "support.h"

namespace scraper {
namespace {

std::string frameLine(int line) {
    return formatRecordedTrace({{TraceEntry{"nest", line, "file"}}});
}

std::string frameLines(int first, int last) {
    std::string text;
    for (int line = first; line <= last; ++line) {
        text += frameLine(line);
    }
    return text;
}

/// The live trace of a chain whose frames are at lines 1 to `last`.
std::string liveTraceOfChain(int last, int line = 1) {
    CallFrame frame("nest", "file");
    setFrameLine(frame, line);
    return line == last ? std::string(formatLiveTrace().view()) : liveTraceOfChain(last, line + 1);
}

TEST(Trace, NamesStartAtColumn26OrAfterOneBlank) {
    const std::vector<TraceEntry> trace{{"numbered", 65, "0123456789"},
                                        {"entered", 0, "0123456789"},
                                        {"just", 1, "012345678901234567890"},
                                        {"over", 10, "012345678901234567890"}};
    EXPECT_EQ(formatRecordedTrace(trace),
              "0123456789(65)           numbered\n"
              "0123456789               entered\n"
              "012345678901234567890(1) just\n"
              "012345678901234567890(10) over\n");
}

TEST(Trace, LiveTraceOmitsTheMiddleOfMoreThan128Frames) {
    const std::string heading = "Traceback (most recent call last)\n";
    EXPECT_EQ(liveTraceOfChain(128), heading + frameLines(1, 128));
    EXPECT_EQ(liveTraceOfChain(129),
              heading + frameLines(1, 31) + "(2 calls omitted) ...\n" + frameLines(34, 129));
    EXPECT_EQ(formatLiveTrace().view(), "No stack traceback available\n");
}

constexpr int raisingLine = __LINE__ + 3;
[[noreturn]] void raiser() {
    CallFrame frame;
    TRACED(raiseFailure("Kind", "message"));
}

constexpr int callingLine = __LINE__ + 4;
void reraiser() {
    CallFrame frame;
    try {
        TRACED(raiser());
    } catch (const Failure& failure) {
        TRACED(raiseFailure(failure));
    }
}

TEST(Trace, EachRaiseRecordsTheLinesThatLedToIt) {
    const auto at = [](int line) {
        return "tests/runtime/trace_test.cpp(" + std::to_string(line) + ") ";
    };
    try {
        reraiser();
        FAIL();
    } catch (const Failure& failure) {
        EXPECT_EQ(formatRecordedTrace(failure.trace),
                  at(callingLine) + "reraiser\n" + at(raisingLine) + "raiser\n" +
                      "[[reraised from:\n" + at(callingLine + 2) + "reraiser\n]]\n");
    }
    EXPECT_EQ(currentFrame, nullptr);
}

}  // namespace
}  // namespace scraper
