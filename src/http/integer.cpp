/*
 * Turns decimal text into a 64-bit integer: the form is checked first, then the characters that
 * from_chars cannot read are removed.
 */
#include "http/integer.h"

#include <charconv>
#include <string>

#include "runtime/failure.h"
#include "text/cursor.h"

namespace scraper {
namespace {

constexpr ByteClass digitsAndUnderscores = digits | ByteClass("_");

bool isInteger(std::string_view text) {
    Cursor cursor(text);
    cursor.consume(signs);
    // A digit must follow the optional sign, so "1_000" passes while "_1" and "+" do not.
    const bool startsWithDigit = cursor.at(digits);
    cursor.takeWhile(digitsAndUnderscores);
    return startsWithDigit && cursor.atEnd();
}

}  // namespace

std::int64_t parseInteger(std::string_view text) {
    std::string number(text);
    if (!isInteger(number)) {
        raiseFailure("ValueError", "invalid integer: " + number);
    }
    // A minus stays, because from_chars reads it but refuses a plus.
    std::erase_if(number, [](char byte) { return byte == '+' || byte == '_'; });
    std::int64_t value = 0;
    if (std::from_chars(number.data(), number.data() + number.size(), value).ec != std::errc()) {
        raiseFailure("ValueError", "Parsed integer outside of valid range");
    }
    return value;
}

}  // namespace scraper
