// OpenSSL is loaded by name at start-up, so one executable runs with whichever release is
// installed. Its headers serve only for types and constants.
#pragma once

#include <openssl/err.h>
#include <openssl/ssl.h>
#include <openssl/x509v3.h>

#include <string>

#include "tls/shared_library.h"

namespace scraper {

// Each name is given once, so a pointer, its type and its symbol cannot disagree.
// NOLINTNEXTLINE(bugprone-macro-parentheses): `name` is being declared.
#define REQUIRED(library, name) decltype(&::name) name = (library).require(#name)

/// The libraries and their functions. The members are loaded from top to bottom, and the first
/// that is missing ends the process, even if it is one that a client never calls.
struct TlsLibrary {
    SharedLibrary libcrypto{"libcrypto.so"};
    REQUIRED(libcrypto, ERR_peek_last_error);
    REQUIRED(libcrypto, ERR_error_string);

    SharedLibrary libssl{"libssl.so"};
    REQUIRED(libssl, SSL_CTX_new);
    REQUIRED(libssl, SSL_CTX_set_cipher_list);
    REQUIRED(libssl, SSL_CTX_ctrl);
    REQUIRED(libssl, SSL_CTX_set_verify);
    REQUIRED(libssl, SSL_CTX_use_certificate_chain_file);
    REQUIRED(libssl, SSL_CTX_use_PrivateKey_file);
    REQUIRED(libssl, SSL_CTX_check_private_key);
    REQUIRED(libssl, SSL_CTX_load_verify_locations);
    REQUIRED(libcrypto, ERR_clear_error);
    REQUIRED(libssl, SSL_shutdown);
    REQUIRED(libssl, SSL_get_error);
    REQUIRED(libssl, SSL_free);
    REQUIRED(libssl, SSL_new);
    REQUIRED(libssl, SSL_set_fd);
    REQUIRED(libssl, SSL_ctrl);
    REQUIRED(libssl, SSL_connect);
    REQUIRED(libssl, X509_check_host);
    REQUIRED(libssl, X509_free);
    REQUIRED(libssl, SSL_accept);
    REQUIRED(libssl, SSL_write);
    REQUIRED(libssl, SSL_pending);
    REQUIRED(libssl, SSL_read);

    // A release has one of these two; the other is null.
    int (*SSL_in_init)(const SSL*) = libssl.find("SSL_in_init");
    int (*SSL_state)(const SSL*) = libssl.find("SSL_state");
};

#undef REQUIRED

/// Ends the process with a message and status 1 if a library or a required function is missing.
void loadTlsLibraries();

/// Raises "LibraryError" or "AssertionDefect" if the library cannot be initialised.
void initTlsLibrary();

/// What loadTlsLibraries has loaded.
const TlsLibrary& openssl();

/// Describes the most recent error in OpenSSL's queue and leaves it there.
std::string tlsErrorText();

[[noreturn]] void raiseSslError(std::string message);
[[noreturn]] void raiseMissingSymbol(const std::string& name);

}  // namespace scraper
