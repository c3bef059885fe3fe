#include "runtime/endings.h"

#include <cerrno>
#include <csignal>

#include "runtime/call_frame.h"
#include "runtime/output.h"
#include "runtime/signals.h"
#include "support.h"

namespace scraper {
namespace {

using testing::Eq;
using testing::ExitedWithCode;

TEST(EndingsDeathTest, AFailureWithoutATraceIsReportedWithTheLiveOne) {
    EXPECT_EXIT(reportUnhandledFailure({"Kind", "", {}}), ExitedWithCode(1),
                Eq("No stack traceback available\nError: unhandled exception:  [Kind]\n"));
}

void interruptWith(int number) {
    installSignalHandlers();
    const CallFrame frame("busy", "file");
    std::raise(number);
}

TEST(EndingsDeathTest, AFatalSignalWritesTheTraceAndStillKills) {
    const std::vector<std::pair<int, std::string>> signals{
        {SIGINT, "SIGINT: Interrupted by Ctrl-C.\n"},
        {SIGSEGV, "SIGSEGV: Illegal storage access. (Attempt to read from nil?)\n"},
        {SIGABRT, "SIGABRT: Abnormal termination.\n"},
        {SIGFPE, "SIGFPE: Arithmetic error.\n"},
        {SIGILL, "SIGILL: Illegal operation.\n"},
    };
    const std::string trace = "Traceback (most recent call last)\nfile                     busy\n";
    for (const auto& [number, reason] : signals) {
        EXPECT_EXIT(interruptWith(number), testing::KilledBySignal(number), Eq(trace + reason));
    }
}

template <class Action>
void failOnFullDisk(Action action, int buffering = _IOFBF) {
    ASSERT_NE(std::freopen("/dev/full", "w", stdout), nullptr);
    ASSERT_EQ(std::setvbuf(stdout, nullptr, buffering, BUFSIZ), 0);
    stopWithMessage(failureOf(action));
}

TEST(EndingsDeathTest, LostOutputIsRaisedWithTheErrorOfTheWriteThatFailed) {
    const auto lostLine = [] {
        printLine({"lost"});
        errno = ENOENT;
    };
    const auto raised = Eq("errno: 28 `No space left on device` [IOError]");
    EXPECT_EXIT(failOnFullDisk(lostLine), ExitedWithCode(1), Eq("no failure"));
    EXPECT_EXIT(failOnFullDisk([&] { lostLine(), printRaw({"x"}); }), ExitedWithCode(1), raised);
    EXPECT_EXIT(failOnFullDisk([&] { lostLine(), flushOutput(); }), ExitedWithCode(1), raised);
    EXPECT_EXIT(failOnFullDisk([] { printRaw({"x"}), flushOutput(); }), ExitedWithCode(1), raised);
    EXPECT_EXIT(failOnFullDisk([] { printRaw({"x", "\n"}); }, _IOLBF), ExitedWithCode(1), raised);
}

}  // namespace
}  // namespace scraper
