// Call traces as text: recorded ones for the failure report, live ones for the sudden endings.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace scraper {

/// One frame at the moment of a raise, or one of the two markers around a repeated raise.
struct TraceEntry {
    std::string_view procName;
    std::int64_t line;
    std::string_view fileName;
};

inline constexpr TraceEntry reraiseOpening{{}, -10, {}};
inline constexpr TraceEntry reraiseClosing{{}, -100, {}};

/// A text that never allocates, with ample room for a live trace. What does not fit is dropped.
class FixedText {
public:
    FixedText& operator+=(std::string_view part);
    std::string_view view() const { return {bytes_.data(), size_}; }

private:
    std::array<char, 32'768> bytes_{};
    std::size_t size_ = 0;
};

std::string formatRecordedTrace(std::span<const TraceEntry> trace);

/// The frames active now, without the middle of a long chain. Safe in a signal handler.
FixedText formatLiveTrace();

}  // namespace scraper
