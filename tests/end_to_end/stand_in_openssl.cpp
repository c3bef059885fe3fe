// Takes the place of both of OpenSSL's libraries, for the cases that a sound one never shows.
//
// Every function notes its call in the file that $STAND_IN_LOG names and succeeds, unless an
// environment variable of its own name gives another result. Then $STAND_IN_ERRNO gives errno.
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <fstream>
#include <string>
#include <string_view>

namespace {

long setting(const char* name, long fallback) {
    const char* value = std::getenv(name);
    return value == nullptr ? fallback : std::strtol(value, nullptr, 0);
}

template <class... Arguments>
long answer(const char* name, long success, const Arguments&... arguments) {
    {
        std::ofstream log(std::getenv("STAND_IN_LOG"), std::ios::app);
        ((log << name) << ... << (" " + arguments)) << '\n';
    }
    const long result = setting(name, success);
    if (result != success) {
        errno = static_cast<int>(setting("STAND_IN_ERRNO", 0));
        if (errno == EPIPE) {
            std::raise(SIGPIPE);
        }
    }
    return result;
}

}  // namespace

// The calling convention lets these ignore their arguments and give any result as a long.
#define SUCCEEDS_WITH(success, name)   \
    long name() {                      \
        return answer(#name, success); \
    }

extern "C" {

SUCCEEDS_WITH(0, ERR_clear_error)
SUCCEEDS_WITH(0, ERR_load_BIO_strings)
SUCCEEDS_WITH(0, ERR_peek_last_error)
SUCCEEDS_WITH(0, OPENSSL_add_all_algorithms_conf)
SUCCEEDS_WITH(1, OPENSSL_init_ssl)
SUCCEEDS_WITH(0x30000000, OpenSSL_version_num)
SUCCEEDS_WITH(1, SSL_CTX_check_private_key)
SUCCEEDS_WITH(1, SSL_CTX_load_verify_locations)
SUCCEEDS_WITH(1, SSL_CTX_new)
SUCCEEDS_WITH(1, SSL_CTX_use_PrivateKey_file)
SUCCEEDS_WITH(1, SSL_CTX_use_certificate_chain_file)
SUCCEEDS_WITH(1, SSL_accept)
SUCCEEDS_WITH(1, SSL_connect)
SUCCEEDS_WITH(1, SSL_ctrl)
SUCCEEDS_WITH(0, SSL_free)
SUCCEEDS_WITH(1, SSL_get1_peer_certificate)
SUCCEEDS_WITH(0, SSL_get_error)
SUCCEEDS_WITH(0, SSL_in_init)
SUCCEEDS_WITH(1, SSL_library_init)
SUCCEEDS_WITH(0, SSL_load_error_strings)
SUCCEEDS_WITH(1, SSL_new)
SUCCEEDS_WITH(0, SSL_pending)
SUCCEEDS_WITH(1, SSL_set_fd)
SUCCEEDS_WITH(0, SSL_shutdown)
SUCCEEDS_WITH(3, SSL_state)
SUCCEEDS_WITH(0x1000200F, SSLeay)
SUCCEEDS_WITH(1, SSLv23_method)
SUCCEEDS_WITH(1, TLS_method)
SUCCEEDS_WITH(1, X509_check_host)
SUCCEEDS_WITH(1, X509_check_ip_asc)
SUCCEEDS_WITH(0, X509_free)

const char* ERR_error_string() {
    return "queued text";
}

long SSL_CTX_set_cipher_list(void* /*context*/, const char* list) {
    return answer(__func__, 1, std::string(list));
}

long SSL_CTX_set_ciphersuites(void* /*context*/, const char* suites) {
    return answer(__func__, 1, std::string(suites));
}

long SSL_CTX_ctrl(void* /*context*/, int command, long value) {
    return answer(__func__, 1, std::to_string(command), std::to_string(value));
}

long SSL_CTX_set_verify(void* /*context*/, int mode) {
    return answer(__func__, 0, std::to_string(mode));
}

long SSL_write(void* /*connection*/, const void* /*bytes*/, int size) {
    return answer(__func__, size);
}

/// Every read delivers the whole of $STAND_IN_REPLY.
long SSL_read(void* /*connection*/, char* buffer, int size) {
    const std::string_view reply = std::getenv("STAND_IN_REPLY");
    const std::size_t count = reply.copy(buffer, static_cast<std::size_t>(size));
    return answer(__func__, static_cast<long>(count), std::to_string(size));
}

}  // extern "C"
