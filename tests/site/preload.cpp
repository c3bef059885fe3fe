// Imitates the sandbox's namespaces where they are forbidden, by standing in for those functions of
// the C library through which the program, OpenSSL and the server reach files and the network.
//
// - Files under /etc are taken from $SANDBOX/etc.
// - Names are looked up in the hosts file there, and nowhere else.
// - The endpoint 127.0.0.N:PORT is really 127.N.HIGH.LOW:$SANDBOX_PORT, where HIGH and LOW are the
//   bytes of PORT. So every port can be bound without privilege, and none is shared with another
//   sandbox or a service of the machine. All other Internet endpoints are refused.
#include <arpa/inet.h>
#include <dlfcn.h>
#include <glob.h>
#include <netdb.h>
#include <strings.h>
#include <sys/socket.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

/// The function that the one of this name here stands in for.
#define REAL(name) reinterpret_cast<decltype(&(name))>(dlsym(RTLD_NEXT, #name))

namespace {

std::string realPath(const std::string& path) {
    return path.starts_with("/etc/") ? std::getenv("SANDBOX") + path : path;
}

std::vector<std::string> addressesInHostsFile(const char* host) {
    std::vector<std::string> addresses;
    std::ifstream hosts(realPath("/etc/hosts"));
    for (std::string line; std::getline(hosts, line);) {
        std::istringstream words(line);
        std::string address;
        words >> address;
        for (std::string name; words >> name;) {
            if (strcasecmp(name.c_str(), host) == 0) {
                addresses.push_back(address);
            }
        }
    }
    return addresses;
}

int resolveNumeric(const char* host, const char* service, const addrinfo* hints, addrinfo** list) {
    addrinfo numeric = hints == nullptr ? addrinfo{} : *hints;
    numeric.ai_flags |= AI_NUMERICHOST;
    return REAL(getaddrinfo)(host, service, &numeric, list);
}

constexpr std::uint32_t loopbackNetwork = 0x7F000000;

sockaddr_in endpoint(std::uint32_t address, std::uint32_t port) {
    return {AF_INET, htons(static_cast<std::uint16_t>(port)), {htonl(address)}, {}};
}

bool isInSandbox(const sockaddr_in& seen) {
    return seen.sin_family == AF_INET && (ntohl(seen.sin_addr.s_addr) & ~0xFFU) == loopbackNetwork;
}

sockaddr_in realEndpoint(const sockaddr_in& seen) {
    const std::uint32_t host = ntohl(seen.sin_addr.s_addr) & 0xFF;
    return endpoint(loopbackNetwork | (host << 16) | ntohs(seen.sin_port),
                    static_cast<std::uint32_t>(std::atoi(std::getenv("SANDBOX_PORT"))));
}

sockaddr_in seenEndpoint(const sockaddr_in& real) {
    const std::uint32_t address = ntohl(real.sin_addr.s_addr);
    return endpoint(loopbackNetwork | ((address >> 16) & 0xFF), address & 0xFFFF);
}

int atRealEndpoint(decltype(&connect) call, int socket, const sockaddr* address, socklen_t size) {
    if (address->sa_family != AF_INET && address->sa_family != AF_INET6) {
        return call(socket, address, size);
    }
    const auto& seen = *reinterpret_cast<const sockaddr_in*>(address);
    if (!isInSandbox(seen)) {
        errno = ENETUNREACH;
        return -1;
    }
    const sockaddr_in real = realEndpoint(seen);
    return call(socket, reinterpret_cast<const sockaddr*>(&real), sizeof real);
}

}  // namespace

// NOLINTBEGIN(readability-inconsistent-declaration-parameter-name): the headers' are reserved.
extern "C" {

FILE* fopen(const char* path, const char* mode) {
    return REAL(fopen)(realPath(path).c_str(), mode);
}

FILE* fopen64(const char* path, const char* mode) {
    return REAL(fopen64)(realPath(path).c_str(), mode);
}

int stat(const char* path, struct stat* status) noexcept {
    return REAL(stat)(realPath(path).c_str(), status);
}

int lstat(const char* path, struct stat* status) noexcept {
    return REAL(lstat)(realPath(path).c_str(), status);
}

int glob(const char* pattern, int flags, int (*onError)(const char*, int), glob_t* paths) noexcept {
    return REAL(glob)(realPath(pattern).c_str(), flags, onError, paths);
}

int getaddrinfo(const char* host, const char* service, const addrinfo* hints, addrinfo** list) {
    int result = resolveNumeric(host, service, hints, list);
    if (result != EAI_NONAME || host == nullptr) {
        return result;
    }
    // glibc frees a list entry by entry, so its lists may be joined.
    for (const std::string& address : addressesInHostsFile(host)) {
        result = resolveNumeric(address.c_str(), service, hints, list);
        while (result == 0 && *list != nullptr) {
            list = &(*list)->ai_next;
        }
    }
    return result;
}

int bind(int socket, const sockaddr* address, socklen_t size) noexcept {
    return atRealEndpoint(REAL(bind), socket, address, size);
}

int connect(int socket, const sockaddr* address, socklen_t size) {
    return atRealEndpoint(REAL(connect), socket, address, size);
}

int getsockname(int socket, sockaddr* address, socklen_t* size) noexcept {
    const int result = REAL(getsockname)(socket, address, size);
    auto* internet = reinterpret_cast<sockaddr_in*>(address);
    // The near end of a connection is given its address by the kernel, and was never moved.
    if (result == 0 && address->sa_family == AF_INET && !isInSandbox(*internet)) {
        *internet = seenEndpoint(*internet);
    }
    return result;
}

/// AddressSanitizer wants to be the first library, but works behind one that passes calls on.
const char* __asan_default_options() {  // NOLINT(bugprone-reserved-identifier)
    return "verify_asan_link_order=0";
}

}  // extern "C"
// NOLINTEND(readability-inconsistent-declaration-parameter-name)
