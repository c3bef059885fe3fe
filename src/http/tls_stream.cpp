#include "http/tls_stream.h"

#include <algorithm>
#include <cerrno>
#include <climits>

#include "http/os_error.h"
#include "http/peer_check.h"
#include "http/sigpipe_block.h"
#include "runtime/call_frame.h"

namespace scraper {
namespace {

// The bits of SSL_state that are set while connecting or accepting.
constexpr int handshakeStates = 0x3000;

/// A result is classified by OpenSSL's error queue and by errno, so neither may be stale.
void clearErrors() {
    openssl().ERR_clear_error();
    errno = 0;
}

int clampedSize(std::size_t size) {
    return static_cast<int>(std::min<std::size_t>(size, INT_MAX));
}

void sendServerName(SSL* connection, std::string host) {
    openssl().SSL_ctrl(connection, SSL_CTRL_SET_TLSEXT_HOSTNAME, TLSEXT_NAMETYPE_host_name,
                       host.data());
}

std::string messageFor(int tlsError) {
    switch (tlsError) {
    case SSL_ERROR_SSL:
        return tlsErrorText();
    case SSL_ERROR_WANT_READ:
    case SSL_ERROR_WANT_WRITE:
    case SSL_ERROR_WANT_CONNECT:
    case SSL_ERROR_WANT_ACCEPT:
        return "Not enough data on socket.";
    case SSL_ERROR_WANT_X509_LOOKUP:
        return "Function for x509 lookup has been called.";
    case SSL_ERROR_ZERO_RETURN:
        return "TLS/SSL connection failed to initiate, socket closed prematurely.";
    default:
        return "Unknown Error";
    }
}

[[noreturn]] void raiseTransportError(int result, int number) {
    if (openssl().ERR_peek_last_error() != 0 || result < -1) {
        raiseSslError(tlsErrorText());
    }
    raiseOsError(number, result == 0 ? "IO error has occurred because an EOF was observed that "
                                       "violates the protocol"
                                     : "IO error has occurred in the BIO layer");
}

}  // namespace

void TlsStream::startClientTls(TlsContext context, int socket, const std::string& host) {
    CallFrame frame;
    tlsHandle_.reset(TRACED(openssl().SSL_new(context.handle)));
    if (!tlsHandle_ || TRACED(openssl().SSL_set_fd(tlsHandle_.get(), socket)) != 1) {
        TRACED(raiseSslError(tlsErrorText()));
    }
    if (!host.empty() && !TRACED(isIpLiteral(host))) {
        TRACED(sendServerName(tlsHandle_.get(), host));
    }
    TRACED(clearErrors());
    if (const int result = TRACED(openssl().SSL_connect(tlsHandle_.get())); result <= 0) {
        TRACED(classifyTlsResult(result, SafeDisconnect::no));
    }
    TRACED(checkPeerHostName(tlsHandle_.get(), host));
}

int TlsStream::read(std::span<char> buffer) {
    clearErrors();
    return openssl().SSL_read(tlsHandle_.get(), buffer.data(), clampedSize(buffer.size()));
}

int TlsStream::write(std::string_view bytes) {
    clearErrors();
    return openssl().SSL_write(tlsHandle_.get(), bytes.data(), clampedSize(bytes.size()));
}

void TlsStream::classifyTlsResult(int result, SafeDisconnect safeDisconnect) {
    CallFrame frame;
    const int number = errno;
    const int tlsError = TRACED(openssl().SSL_get_error(tlsHandle_.get(), result));
    if (tlsError == SSL_ERROR_SSL || tlsError == SSL_ERROR_SYSCALL) {
        skipTlsShutdown_ = true;
    }
    if (tlsError != SSL_ERROR_SYSCALL) {
        TRACED(raiseSslError(messageFor(tlsError)));
    }
    if (safeDisconnect == SafeDisconnect::no || !isDisconnection(number)) {
        TRACED(raiseTransportError(result, number));
    }
}

void TlsStream::closeTlsConnection() {
    CallFrame frame;
    if (tlsHandle_ && !skipTlsShutdown_ && !TRACED(isInHandshake())) {
        TRACED(sendCloseNotify());
    }
}

bool TlsStream::isInHandshake() const {
    if (openssl().SSL_in_init != nullptr) {
        return openssl().SSL_in_init(tlsHandle_.get()) != 0;
    }
    if (openssl().SSL_state != nullptr) {
        return (openssl().SSL_state(tlsHandle_.get()) & handshakeStates) != 0;
    }
    raiseMissingSymbol("SSL_in_init");
}

void TlsStream::sendCloseNotify() {
    SigpipeBlock block;
    clearErrors();
    const int result = openssl().SSL_shutdown(tlsHandle_.get());
    if (result != 0 && result != 1) {
        const int number = errno;
        const int tlsError = openssl().SSL_get_error(tlsHandle_.get(), result);
        const bool transportEnded =
            tlsError == SSL_ERROR_SYSCALL || tlsError == SSL_ERROR_ZERO_RETURN;
        if (!transportEnded || !isDisconnection(number)) {
            classifyTlsResult(result, SafeDisconnect::yes);
        } else if (number == EPIPE) {
            block.discardSignal();
        }
    }
    block.lift();
}

}  // namespace scraper
