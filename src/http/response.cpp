/*
 * Reads one response: the status line, the headers up to a blank line, then the body. The head
 * must be complete first, because its version, status and headers decide how the body is delimited
 * and whether the connection is closed afterwards. Malformed input raises a failure, so a caller
 * gets either a whole response or none.
 */
#include "http/response.h"

#include "http/body.h"
#include "http/integer.h"
#include "http/protocol_error.h"
#include "runtime/call_frame.h"
#include "runtime/failure.h"
#include "text/bytes.h"

namespace scraper {
namespace {

constexpr ByteClass blanks(" \t\n\v\f\r");
constexpr std::size_t maxHeaderNames = 10'000;
constexpr std::size_t statusCodeLength = 3;
constexpr int noContent = 204;

std::string_view trimmed(std::string_view text) {
    text.remove_prefix(Cursor(text).takeWhile(blanks).size());
    // The emptiness test must come first, as back() needs at least one character.
    while (!text.empty() && blanks.has(text.back())) {
        text.remove_suffix(1);
    }
    return text;
}

std::string readHeadLine(Connection& connection) {
    std::string line = connection.readLine();
    if (line.empty()) {
        connection.close();
        raiseProtocolError("Connection was closed before full request has been made");
    }
    return line;
}

void parseStatusLine(const std::string& line, Response& response) {
    Cursor cursor(line);
    // For "HTTP/1.1 200 OK" the version becomes "1.1" and the status text "200 OK".
    if (lowerCase(cursor.take(5)) != "http/") {
        raiseProtocolError("invalid http version, `" + line + "`");
    }
    response.version = cursor.take(3);
    if (response.version != "1.1" && response.version != "1.0") {
        raiseProtocolError("unsupported http version");
    }
    cursor.takeWhile(blanks);
    response.statusText = cursor.rest();
}

void parseHeaderLine(std::string_view line, HeaderSet& headers) {
    Cursor cursor(line);
    const std::string_view name = cursor.takeUntil(':');
    if (name.empty() || !cursor.consume(':')) {
        raiseProtocolError("invalid headers");
    }
    headers.add(name, trimmed(cursor.rest()));
    // Distinct names are counted, so repeated headers do not add to the total.
    if (headers.count() > maxHeaderNames) {
        raiseProtocolError("too many headers");
    }
}

void readHead(Connection& connection, Response& response) {
    for (std::string line; (line = readHeadLine(connection)) != emptyLine;) {
        // The version stays empty until the status line is parsed, which marks the first line.
        if (response.version.empty()) {
            parseStatusLine(line, response);
        } else {
            parseHeaderLine(line, response.headers);
        }
    }
}

int parseStatusCode(std::string_view statusText) {
    // Without these checks substr would return a shorter text, and "20" would pass as status 20.
    for (std::size_t index = 0; index < statusCodeLength; ++index) {
        checkIndex(index, statusText.size());
    }
    const std::int64_t code = parseInteger(statusText.substr(0, statusCodeLength));
    // parseInteger accepts a sign, so "-12" gets this far and has to be caught by the range.
    checkRange(code, 0, 599);
    return static_cast<int>(code);
}

/// Names are found in any case, but values must match exactly.
std::string readBody(Connection& connection, const Response& response) {
    const HeaderSet& headers = response.headers;
    // Chunked encoding is tested first and so overrides a Content-Length sent with it.
    if (headers.value("Transfer-Encoding") == "chunked") {
        return readChunkedBody(connection);
    }
    if (const std::string_view length = headers.value("Content-Length"); !length.empty()) {
        return readCountedBody(connection, parseInteger(length));
    }
    // A peer that keeps the connection open sends no end of input, so reading to the end would
    // block. Such a response without a length is taken to have no body.
    const bool keptAlive = response.version == "1.1" && headers.has("Connection") &&
                           headers.value("Connection") != "close";
    return keptAlive ? std::string() : readBodyToEnd(connection);
}

}  // namespace

Response readResponse(Connection& connection) {
    CallFrame frame;
    Response response;
    TRACED(readHead(connection, response));
    response.statusCode = TRACED(parseStatusCode(response.statusText));
    // A 204 response has no body, and trying to read one could wait for bytes that do not come.
    if (response.statusCode != noContent) {
        response.body = TRACED(readBody(connection, response));
        if (response.headers.value("Connection") == "close") {
            TRACED(connection.close());
        }
    }
    return response;
}

}  // namespace scraper
