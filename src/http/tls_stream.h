#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "tls/context.h"

namespace scraper {

/// Whether a peer that has gone is taken calmly. Only during the handshake is it a failure.
enum class SafeDisconnect { no, yes };

/// TLS on a connected socket that someone else owns.
class TlsStream {
public:
    /// Sends the server name, shakes hands and checks that the peer is `host`.
    void startClientTls(TlsContext context, int socket, const std::string& host);

    // Both give OpenSSL's result: a count, 0 at the end, or a negative value to be classified.
    int read(std::span<char> buffer);
    int write(std::string_view bytes);

    /// Raises the failure that a result of 0 or below stands for, errno being that of its call.
    /// Returns only for a safe disconnect.
    void classifyTlsResult(int result, SafeDisconnect safeDisconnect);

    /// Sends close-notify if the stream is still sound, without waiting for the peer's.
    void closeTlsConnection();

private:
    bool isInHandshake() const;
    void sendCloseNotify();

    std::unique_ptr<SSL, void (*)(SSL*)> tlsHandle_{nullptr, openssl().SSL_free};
    bool skipTlsShutdown_ = false;
};

}  // namespace scraper
