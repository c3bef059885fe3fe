/*
 * Reads a response body from a connection in chunks, by a known length, or until the input ends.
 * The three readers share readOrClose, which closes the connection when bytes run out, so that a
 * broken stream is not used for another request. The chunked reader repeats size line, data and
 * two closing bytes until a size of 0.
 */
#include "http/body.h"

#include <charconv>
#include <limits>

#include "http/protocol_error.h"
#include "runtime/call_frame.h"
#include "text/cursor.h"

namespace scraper {
namespace {

/// Appends `count` bytes. If the input ends first, closes the connection and returns false.
bool readOrClose(Connection& connection, std::string& out, std::size_t count) {
    const bool complete = connection.readInto(out, count) == count;
    if (!complete) {
        connection.close();
    }
    return complete;
}

/// The two bytes after a chunk are dropped unexamined.
bool skipChunkEnd(Connection& connection) {
    std::string dropped;
    return readOrClose(connection, dropped, 2);
}

[[noreturn]] void raisePrematureEnd() {
    raiseProtocolError("Server terminated connection prematurely");
}

std::size_t readChunkSize(Connection& connection) {
    // An empty text means that the input has ended. A blank line arrives as emptyLine instead and
    // is refused below as an invalid size.
    const std::string line = connection.readLine();
    if (line.empty()) {
        raisePrematureEnd();
    }
    Cursor cursor(line);
    const std::string_view hex = cursor.takeWhile(hexDigits);
    std::int64_t size = 0;  // Stays 0 if there are no digits.
    // The line "1a;x" gives 26, as the digits stop at the semicolon. Since hex holds no sign, the
    // size cannot be negative.
    const auto result = std::from_chars(hex.begin(), hex.end(), size, 16);
    if (result.ec == std::errc::result_out_of_range || !(cursor.atEnd() || cursor.at(";"))) {
        raiseProtocolError("Invalid chunk size: " + line);
    }
    return static_cast<std::size_t>(size);
}

}  // namespace

std::string readChunkedBody(Connection& connection) {
    CallFrame frame;
    std::string body;
    while (const std::size_t size = TRACED(readChunkSize(connection))) {
        if (!TRACED(readOrClose(connection, body, size) && skipChunkEnd(connection))) {
            TRACED(raisePrematureEnd());
        }
    }
    // The result is ignored because the body is already complete; if these two bytes are missing,
    // the connection is merely closed.
    TRACED(skipChunkEnd(connection));
    return body;
}

std::string readCountedBody(Connection& connection, std::int64_t length) {
    CallFrame frame;
    std::string body;
    if (length <= 0 || TRACED(readOrClose(connection, body, static_cast<std::size_t>(length)))) {
        return body;
    }
    // Tells a body that never began from one cut short: 4 bytes out of 10 are reported as "Wanted
    // 10 got: 4".
    if (body.empty()) {
        TRACED(raiseProtocolError("Got disconnected while trying to read body."));
    }
    const std::string counts = std::to_string(length) + " got: " + std::to_string(body.size());
    TRACED(raiseProtocolError("Received length doesn't match expected length. Wanted " + counts));
}

std::string readBodyToEnd(Connection& connection) {
    CallFrame frame;
    std::string body;
    // No input reaches this count, so the read stops at the end of the input and readOrClose
    // closes the connection.
    TRACED(readOrClose(connection, body, std::numeric_limits<std::size_t>::max()));
    return body;
}

}  // namespace scraper
