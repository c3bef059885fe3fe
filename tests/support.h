#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/failure.h"

namespace scraper {

// For texts that hold zero bytes.
using namespace std::string_literals;

struct Case {
    std::string input;
    std::string expected;
};
using Cases = std::vector<Case>;

template <class Function>
void expectCases(Function function, const Cases& cases) {
    for (const auto& [input, expected] : cases) {
        EXPECT_EQ(function(input), expected) << "for " << testing::PrintToString(input);
    }
}

/// "message [kind]" of the failure that `action` raises.
template <class Action>
std::string failureOf(Action action) {
    try {
        action();
    } catch (const Failure& failure) {
        return failure.message + " [" + failure.failureKind + "]";
    }
    return "no failure";
}

/// What `action` writes to standard output.
template <class Action>
std::string outputOf(Action action) {
    testing::internal::CaptureStdout();
    action();
    std::fflush(stdout);
    return testing::internal::GetCapturedStdout();
}

inline std::string repeated(std::string_view text, int times) {
    std::string result;
    for (int i = 0; i < times; ++i) {
        result += text;
    }
    return result;
}

}  // namespace scraper
