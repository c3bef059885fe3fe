// Whether a certificate, whose chain the handshake has verified, belongs to the host asked for.
#pragma once

#include <string>

#include "tls/library.h"

namespace scraper {

/// Whether the host is an IPv6 address or a plain dotted IPv4 address without leading zeros.
bool isIpLiteral(const std::string& host);

/// Raises "SslError" unless the peer's certificate is issued for this name or address.
void checkPeerHostName(const SSL* connection, const std::string& host);

}  // namespace scraper
