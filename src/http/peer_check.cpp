/*
 * Compares the peer's certificate with the requested host, using OpenSSL functions looked up at
 * run time. The kind of host decides the test: literal addresses and names are matched by
 * different functions.
 */
#include "http/peer_check.h"

#include <arpa/inet.h>

#include <memory>

#include "runtime/call_frame.h"

namespace scraper {
namespace {

using Certificate = std::unique_ptr<X509, void (*)(X509*)>;

template <class Function>
Function* imported(Symbol symbol) {
    // A function that the loaded library lacks becomes an "SslError" here instead of a call
    // through a null pointer.
    if (symbol.address == nullptr) {
        raiseSslError("SSL import failed");
    }
    return symbol;
}

Certificate peerCertificate(const SSL* connection) {
    // OpenSSL has exported this function under both names. It returns a counted reference, which
    // the Certificate must release.
    const auto getCertificate = imported<X509*(const SSL*)>(
        openssl().libssl.find("SSL_get_peer_certificate", "SSL_get1_peer_certificate"));
    Certificate certificate(getCertificate(connection), openssl().X509_free);
    if (!certificate) {
        raiseSslError("No SSL certificate found.");
    }
    return certificate;
}

bool isIssuedFor(X509* certificate, const std::string& host) {
    if (isIpLiteral(host)) {
        const auto checkAddress =
            imported<decltype(X509_check_ip_asc)>(openssl().libcrypto.find("X509_check_ip_asc"));
        // OpenSSL returns 0 for a mismatch and negative numbers for errors, so comparing with 1
        // refuses both.
        return checkAddress(certificate, host.c_str(), 0) == 1;
    }
    return openssl().X509_check_host(certificate, host.c_str(), host.size(),
                                     X509_CHECK_FLAG_ALWAYS_CHECK_SUBJECT, nullptr) == 1;
}

}  // namespace

bool isIpLiteral(const std::string& host) {
    const CallFrame frame;
    // The sixteen bytes of an IPv6 address also have room for the four of IPv4; the parsed value
    // itself is not used.
    in6_addr address{};
    return inet_pton(AF_INET, host.c_str(), &address) == 1 ||
           inet_pton(AF_INET6, host.c_str(), &address) == 1;
}

void checkPeerHostName(const SSL* connection, const std::string& host) {
    CallFrame frame;
    const Certificate certificate = TRACED(peerCertificate(connection));
    if (!TRACED(isIssuedFor(certificate.get(), host))) {
        TRACED(raiseSslError("SSL Certificate check failed."));
    }
}

}  // namespace scraper
