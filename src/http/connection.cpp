/*
 * Moves bytes between a socket, or the TLS stream on top of it, and the callers that read lines
 * and bodies. Both readLine and readInto take their bytes from buffered(), which calls refill()
 * once the buffer is used up, and they advance readPosition_ themselves. Results of reads and
 * failed writes go through checkTransfer, which lets a vanished peer pass as the end of the
 * stream. A connection must be given its TLS stream before the first byte is written or read.
 */
#include "http/connection.h"

#include <sys/socket.h>

#include <cerrno>
#include <utility>

#include "http/os_error.h"
#include "http/tcp.h"
#include "runtime/call_frame.h"
#include "runtime/failure.h"
#include "text/cursor.h"

namespace scraper {
namespace {

constexpr std::size_t maxLineLength = 1'000'000;
constexpr int maxWriteRepetitions = 100;

}  // namespace

void Connection::startTls(TlsContext context, const std::string& host) {
    // The stream is stored before the handshake, so close() finds it even if the handshake fails.
    tls_ = std::make_unique<TlsStream>();
    tls_->startClientTls(context, socket_.number(), host);
}

void Connection::write(std::string_view bytes) {
    CallFrame frame;
    // Counts retries over the whole call and is not reset by progress; the 101st raises the
    // failure.
    int repetitions = 0;
    while (!bytes.empty()) {
        // MSG_NOSIGNAL makes a vanished peer show up as EPIPE, where a SIGPIPE would end the
        // process.
        const ssize_t result =
            tls_ ? TRACED(tls_->write(bytes))
                 : TRACED(send(socket_.number(), bytes.data(), bytes.size(), MSG_NOSIGNAL));
        if (result > 0) {
            bytes.remove_prefix(static_cast<std::size_t>(result));
        } else if (result == 0 || (errno != EINTR && errno != EAGAIN)) {
            // If this returns, the peer has gone, and the remaining bytes are given up without a
            // failure.
            TRACED(checkTransfer(result));
            return;
        } else if (++repetitions > maxWriteRepetitions) {
            TRACED(raiseOsError(errno, "Could not send all data."));
        }
    }
}

std::string Connection::readLine() {
    CallFrame frame;
    std::string line;
    while (line.size() <= maxLineLength) {
        // The view is cut so that a line never grows past 1,000,001 bytes. At that length the loop
        // ends, and the next call goes on with the rest of the line.
        Cursor cursor(TRACED(buffered()).substr(0, maxLineLength + 1 - line.size()));
        if (cursor.atEnd()) {
            return {};
        }
        const std::string_view run = cursor.takeUntil(lineBreaks);
        line += run;
        readPosition_ += run.size();
        // Bytes left in the view mean that a line break was found. Otherwise the run used up the
        // view, and the loop fetches more.
        if (!cursor.atEnd()) {
            TRACED(skipLineEnd());
            return line.empty() ? std::string(emptyLine) : line;
        }
    }
    return line;
}

std::size_t Connection::readInto(std::string& out, std::size_t count) {
    CallFrame frame;
    std::size_t missing = count;
    while (missing > 0 && !TRACED(buffered()).empty()) {
        // The loop condition has already refilled the buffer if needed, so this second call
        // returns the same bytes without touching the socket.
        const std::string_view piece = buffered().substr(0, missing);
        out += piece;
        readPosition_ += piece.size();
        missing -= piece.size();
    }
    return count - missing;
}

// Both members are emptied before TLS is ended, so isOpen() is false even after a failure, and a
// second call finds nothing to close.
void Connection::close() {
    CallFrame frame;
    // As locals, the two are released on every path: first the TLS state, then the socket.
    const Descriptor socket = std::move(socket_);
    const std::unique_ptr<TlsStream> tls = std::move(tls_);
    if (tls) {
        TRACED(tls->closeTlsConnection());
    }
}

/// A CR may be the last byte of a refill, so its LF may have to come from the next one.
void Connection::skipLineEnd() {
    const bool isCarriageReturn = buffered().starts_with('\r');
    ++readPosition_;
    if (isCarriageReturn && buffered().starts_with('\n')) {
        ++readPosition_;
    }
}

std::string_view Connection::buffered() {
    // Once the input has ended, the socket is not read again, and callers keep getting an empty
    // view.
    if (readPosition_ == bufferedLength_ && !inputEnded_) {
        refill();
    }
    return std::string_view(buffer_.data(), bufferedLength_).substr(readPosition_);
}

void Connection::refill() {
    const ssize_t result =
        tls_ ? tls_->read(buffer_) : recv(socket_.number(), buffer_.data(), buffer_.size(), 0);
    // Must come before the state changes: it raises real failures, so a negative result that gets
    // past it means a vanished peer and counts as the end.
    checkTransfer(result);
    inputEnded_ = result <= 0;
    bufferedLength_ = inputEnded_ ? 0 : static_cast<std::size_t>(result);
    readPosition_ = 0;
}

void Connection::checkTransfer(ssize_t result) {
    if (result >= 0) {
        return;
    }
    if (tls_) {
        tls_->classifyTlsResult(static_cast<int>(result), SafeDisconnect::yes);
    } else if (!isDisconnection(errno)) {
        raiseOsError(errno, errno == 0 ? "No valid socket error code available" : "");
    }
}

Connection openConnection(const std::string& host, std::uint16_t port, bool useTls,
                          TlsContext context) {
    CallFrame frame;
    Connection connection(TRACED(connectTcp(host, port)));
    if (useTls) {
        try {
            TRACED(connection.startTls(context, host));
        } catch (const Failure& failure) {
            TRACED(connection.close());
            TRACED(raiseFailure(failure));
        }
    }
    return connection;
}

}  // namespace scraper
