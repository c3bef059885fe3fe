#pragma once

#include "tls/library.h"

namespace scraper {

/// The settings and the CA store that all connections share. The OpenSSL context is never freed,
/// so this record can be copied freely.
struct TlsContext {
    SSL_CTX* handle;
};

/// The one context, made on first use. It accepts only servers whose chain verifies.
/// Raises "LibraryError", "SslError" or, without a CA store, "IOError".
TlsContext defaultTlsContext();

}  // namespace scraper
