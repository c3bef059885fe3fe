/*
 * Builds sets of byte values as tables of 256 flags, from listed characters or an inclusive range,
 * and joins them with `|`. Everything is constexpr, so the named sets at the end are computed at
 * compile time.
 */
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

namespace scraper {

/// A set of byte values, tested with one table lookup.
class ByteClass {
public:
    constexpr explicit ByteClass(std::string_view members) {
        for (const char member : members) {
            // Where char is signed, the byte 0xE9 is -23; the cast turns it into the index 233.
            table_[static_cast<unsigned char>(member)] = true;
        }
    }

    static constexpr ByteClass range(unsigned char first, unsigned char last) {
        ByteClass result("");
        // The counter is wider than a byte on purpose. With `last` at 0xFF, an unsigned char would
        // wrap from 255 to 0 and the loop would not end.
        for (std::size_t value = first; value <= last; ++value) {
            result.table_[value] = true;
        }
        return result;
    }

    constexpr ByteClass operator|(const ByteClass& other) const {
        ByteClass result = *this;
        for (std::size_t value = 0; value < table_.size(); ++value) {
            result.table_[value] = table_[value] || other.table_[value];
        }
        return result;
    }

    constexpr bool has(char byte) const { return table_[static_cast<unsigned char>(byte)]; }

private:
    std::array<bool, 256> table_{};
};

inline constexpr ByteClass digits = ByteClass::range('0', '9');
inline constexpr ByteClass hexDigits = digits | ByteClass("abcdefABCDEF");
inline constexpr ByteClass signs("+-");
inline constexpr ByteClass capitals = ByteClass::range('A', 'Z');
inline constexpr ByteClass letters = capitals | ByteClass::range('a', 'z');
inline constexpr ByteClass controlBytes = ByteClass::range(0x00, 0x1F);
inline constexpr ByteClass nonAsciiBytes = ByteClass::range(0x80, 0xFF);
inline constexpr ByteClass lineBreaks("\r\n");

}  // namespace scraper
