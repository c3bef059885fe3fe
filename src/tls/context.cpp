/*
 * Creates and configures the OpenSSL client context that connections use. Setup goes from the
 * method to the ciphers, then to version-dependent settings, peer verification and finally the CA
 * store. Functions that only some releases have are looked up by name at run time, and the
 * reported version decides which steps apply. A step that is checked and fails raises instead of
 * leaving a weaker setting in place.
 */
#include "tls/context.h"

#include "runtime/call_frame.h"
#include "runtime/failure.h"
#include "tls/ca_store.h"

namespace scraper {
namespace {

// The TLS 1.3 names come first, followed by ECDHE and DHE suites, so each entry offers forward
// secrecy and authenticated encryption. OpenSSL skips names it does not know as long as one
// remains usable.
constexpr const char* cipherList =
    "TLS_AES_128_GCM_SHA256:TLS_AES_256_GCM_SHA384:TLS_CHACHA20_POLY1305_SHA256:"
    "ECDHE-ECDSA-AES128-GCM-SHA256:ECDHE-RSA-AES128-GCM-SHA256:"
    "ECDHE-ECDSA-AES256-GCM-SHA384:ECDHE-RSA-AES256-GCM-SHA384:"
    "ECDHE-ECDSA-CHACHA20-POLY1305:ECDHE-RSA-CHACHA20-POLY1305:"
    "DHE-RSA-AES128-GCM-SHA256:DHE-RSA-AES256-GCM-SHA384";
constexpr const char* tls13Suites =
    "TLS_AES_128_GCM_SHA256:TLS_AES_256_GCM_SHA384:TLS_CHACHA20_POLY1305_SHA256";

// OpenSSL's number holds major, minor and fix in its leading digits: 0x10101000 is 1, 01, 01, that
// is 1.1.1.
constexpr unsigned long version110 = 0x10100000;
constexpr unsigned long version111 = 0x10101000;
constexpr unsigned long libreSslVersion = 0x20000000;

// SSL_CTRL_SET_ECDH_AUTO, which current headers no longer define.
constexpr int setEcdhAuto = 94;

// Takes a long so that it fits both the int and the long results of the calls below.
void checkAccepted(long result) {
    if (result != 1) {
        raiseSslError(tlsErrorText());
    }
}

/// Whether the library has what OpenSSL introduced in `release`. LibreSSL's number is higher than
/// those asked for here, but says nothing about its features.
bool hasFeaturesOf(unsigned long release) {
    unsigned long (*versionNumber)() = openssl().libcrypto.find("OpenSSL_version_num", "SSLeay");
    // A library with neither function counts as version 0, older than every release asked for.
    const unsigned long version = versionNumber == nullptr ? 0 : versionNumber();
    return version >= release && version != libreSslVersion;
}

SSL_CTX* newContext() {
    const SSL_METHOD* (*getMethod)() = openssl().libssl.find("TLS_method", "SSLv23_method");
    if (getMethod == nullptr) {
        raiseFailure("LibraryError", "Could not load TLS_method nor SSLv23_method");
    }
    const SSL_METHOD* method = getMethod();
    SSL_CTX* context = method == nullptr ? nullptr : openssl().SSL_CTX_new(method);
    if (context == nullptr) {
        raiseSslError("Failed to create TLS context");
    }
    return context;
}

void setTls13Suites(SSL_CTX* context) {
    int (*setSuites)(SSL_CTX*, const char*) = openssl().libssl.find("SSL_CTX_set_ciphersuites");
    if (setSuites == nullptr) {
        raiseMissingSymbol("SSL_CTX_set_ciphersuites");
    }
    checkAccepted(setSuites(context, tls13Suites));
}

TlsContext createContext() {
    SSL_CTX* context = newContext();
    checkAccepted(openssl().SSL_CTX_set_cipher_list(context, cipherList));
    // From 1.1.1 on, the TLS 1.3 suites have a setter of their own, and SSL_CTX_set_cipher_list
    // does not affect them.
    if (hasFeaturesOf(version111)) {
        setTls13Suites(context);
    }
    // Releases from 1.1.0 on select the curve by themselves; older ones must be told to. LibreSSL
    // comes here too, since hasFeaturesOf returns false for it.
    if (!hasFeaturesOf(version110)) {
        checkAccepted(openssl().SSL_CTX_ctrl(context, setEcdhAuto, 1, nullptr));
    }
    // Makes the handshake fail if the server's chain does not verify. The null callback leaves
    // OpenSSL's verdict as it is.
    openssl().SSL_CTX_set_verify(context, SSL_VERIFY_PEER, nullptr);
    // Lets a blocking read carry on after a record without application data instead of returning
    // early to ask for a retry.
    openssl().SSL_CTX_ctrl(context, SSL_CTRL_MODE, SSL_MODE_AUTO_RETRY, nullptr);
    loadCaStore(context);
    return {context};
}

}  // namespace

TlsContext defaultTlsContext() {
    CallFrame frame;
    // Each thread builds its own context on its first call; later calls in that thread return the
    // same handle.
    static thread_local const TlsContext context = TRACED(createContext());
    return context;
}

}  // namespace scraper
