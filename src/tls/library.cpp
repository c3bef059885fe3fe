/*
 * Starts up the OpenSSL libraries and turns their errors into failures of this program. Everything
 * goes through one TlsLibrary object, which openssl() creates on its first call. Initialisation
 * picks the entry points that the installed release offers, so that old and new ones both work.
 * The raise functions at the end give the TLS code its common failure kinds.
 */
#include "tls/library.h"

#include <cstdint>
#include <utility>

#include "runtime/call_frame.h"
#include "runtime/failure.h"

namespace scraper {
namespace {

// How old releases report a server that wants a newer protocol than they speak.
constexpr unsigned long handshakeFailureAlert = 0x14077410;
constexpr unsigned long protocolVersionAlert = 0x1407742E;

// OPENSSL_init_ssl exists from 1.1.0 on and SSL_library_init before that, so the newer name is
// tried first. Both return 1 on success.
int callInitialiser(const SharedLibrary& libssl) {
    if (int (*init)(std::uint64_t, const void*) = libssl.find("OPENSSL_init_ssl")) {
        return init(0, nullptr);
    }
    if (int (*init)() = libssl.find("SSL_library_init")) {
        return init();
    }
    raiseMissingSymbol("SSL_library_init");
}

// For functions that some releases lack: a null pointer means there is nothing to call.
void callIfPresent(void (*function)()) {
    if (function != nullptr) {
        function();
    }
}

}  // namespace

void loadTlsLibraries() {
    CallFrame frame;
    // Called for its side effect: the first call loads both libraries, so a missing one ends the
    // process here and not at the first connection.
    TRACED(openssl());
}

void initTlsLibrary() {
    CallFrame frame;
    const TlsLibrary& library = openssl();
    if (TRACED(callInitialiser(library.libssl)) != 1) {
        TRACED(raiseAssertionDefect("initialisation returns 1", "OpenSSL did not initialise"));
    }
    TRACED(callIfPresent(library.libssl.find("SSL_load_error_strings")));
    TRACED(callIfPresent(library.libcrypto.find("ERR_load_BIO_strings")));
    TRACED(callIfPresent(library.libssl.find("OPENSSL_add_all_algorithms_conf")));
}

const TlsLibrary& openssl() {
    // A local static is constructed once, even if several threads arrive together.
    static const TlsLibrary library;
    return library;
}

std::string tlsErrorText() {
    CallFrame frame;
    const unsigned long code = TRACED(openssl().ERR_peek_last_error());
    if (code == 0) {
        // Code 0 means that OpenSSL's error queue is empty.
        return "No error reported.";
    }
    // With a null buffer, OpenSSL writes to a static one that the next call overwrites, so the
    // text is copied at once.
    std::string text = TRACED(openssl().ERR_error_string(code, nullptr));
    if (code == handshakeFailureAlert || code == protocolVersionAlert) {
        text.insert(0,
                    "Please upgrade your OpenSSL library, it does not support the necessary "
                    "protocols. OpenSSL error is: ");
    }
    return text;
}

void raiseSslError(std::string message) {
    raiseFailure("SslError", std::move(message));
}

void raiseMissingSymbol(const std::string& name) {
    raiseFailure("LibraryError", "could not find symbol: " + name);
}

}  // namespace scraper
