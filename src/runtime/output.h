// All writing to standard output and standard error.
#pragma once

#include <initializer_list>
#include <string_view>

namespace scraper {

/// Writes the parts and a line feed, then flushes. A write error is not raised here, but stays on
/// the stream for the next printRaw or flushOutput.
void printLine(std::initializer_list<std::string_view> parts);

/// Writes the parts without flushing. Raises "IOError" if this or any earlier output was lost.
void printRaw(std::initializer_list<std::string_view> parts);

/// Sends what is still buffered. Raises "IOError" if this or any earlier output was lost.
void flushOutput();

/// Writes to standard error, unbuffered and in one piece. Safe in a signal handler.
void printError(std::string_view text);

}  // namespace scraper
