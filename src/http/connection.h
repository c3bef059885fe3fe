#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "http/descriptor.h"
#include "http/tls_stream.h"

namespace scraper {

/// What readLine gives for an empty line, since the empty text means the end of the input.
inline constexpr std::string_view emptyLine = "\r\n";

/// One buffered TCP stream, with or without TLS. Every operation blocks without a time limit, and
/// a peer that has reset the connection counts as the end of the input.
class Connection {
public:
    /// A connection that is not open.
    Connection() = default;
    explicit Connection(Descriptor socket) : socket_(std::move(socket)) {}

    bool isOpen() const { return socket_.isOpen(); }

    void startTls(TlsContext context, const std::string& host);

    /// Writes all the bytes, unless the peer has gone; the next read will notice that.
    void write(std::string_view bytes);

    /// A line without its LF, CR or CR LF; an overlong one comes in pieces. A line that the end of
    /// the input cuts short is dropped.
    std::string readLine();

    /// Appends `count` bytes, or fewer at the end of the input, and returns how many.
    std::size_t readInto(std::string& out, std::size_t count);

    /// Does nothing unless open. The socket is closed even if ending TLS raises a failure.
    void close();

private:
    void skipLineEnd();

    /// The bytes not yet taken, refilled if there are none. Empty at the end of the input.
    std::string_view buffered();
    void refill();

    /// Raises the failure behind a negative result, unless it means that the peer has gone.
    void checkTransfer(ssize_t result);

    Descriptor socket_;
    std::unique_ptr<TlsStream> tls_;
    std::array<char, 4000> buffer_{};
    std::size_t bufferedLength_ = 0;
    std::size_t readPosition_ = 0;
    bool inputEnded_ = false;
};

/// With TLS, the connection is handed out only after its peer has proved to be `host`.
Connection openConnection(const std::string& host, std::uint16_t port, bool useTls,
                          TlsContext context);

}  // namespace scraper
