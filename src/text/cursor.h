#pragma once

#include <algorithm>
#include <cstddef>
#include <string_view>

#include "text/byte_class.h"

namespace scraper {

/// A reading position in a text. No operation reads or moves past the end.
class Cursor {
public:
    explicit Cursor(std::string_view text) : next_(text.data()), end_(text.data() + text.size()) {}

    bool atEnd() const { return next_ == end_; }
    bool at(const ByteClass& bytes) const { return !atEnd() && bytes.has(*next_); }
    bool at(std::string_view text) const { return rest().starts_with(text); }

    /// The next byte, or a zero byte at the end.
    char peek() const { return atEnd() ? '\0' : *next_; }

    std::string_view rest() const { return {next_, end_}; }

    /// What has been passed since `earlier` was copied from this cursor.
    std::string_view since(const Cursor& earlier) const { return {earlier.next_, next_}; }

    /// Passes what is `expected` if it comes next, and says whether it did.
    bool consume(char expected) { return advanceIf(!atEnd() && *next_ == expected, 1); }
    bool consume(const ByteClass& expected) { return advanceIf(at(expected), 1); }
    bool consume(std::string_view expected) { return advanceIf(at(expected), expected.size()); }

    /// Passes and returns the next `count` bytes, or all that are left if those are fewer.
    std::string_view take(std::size_t count) {
        return takeUpTo(next_ + std::min(count, rest().size()));
    }

    std::string_view takeWhile(const ByteClass& bytes) {
        return takeUpTo(std::find_if(next_, end_, [&](char byte) { return !bytes.has(byte); }));
    }

    /// Passes and returns all before the first `stop`, or the whole rest if there is none.
    std::string_view takeUntil(char stop) { return take(rest().find(stop)); }
    std::string_view takeUntil(std::string_view stop) { return take(rest().find(stop)); }
    std::string_view takeUntil(const ByteClass& stop) {
        return takeUpTo(std::find_if(next_, end_, [&](char byte) { return stop.has(byte); }));
    }

    /// Like takeUntil, but passes the `stop` as well.
    std::string_view takeThrough(std::string_view stop) {
        const std::string_view taken = takeUntil(stop);
        consume(stop);
        return taken;
    }

private:
    bool advanceIf(bool condition, std::size_t count) {
        if (condition) {
            next_ += count;
        }
        return condition;
    }

    std::string_view takeUpTo(const char* stop) {
        const std::string_view taken(next_, stop);
        next_ = stop;
        return taken;
    }

    const char* next_;
    const char* end_;
};

}  // namespace scraper
