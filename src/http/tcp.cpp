#include "http/tcp.h"

#include <fcntl.h>
#include <netdb.h>
#include <netinet/in.h>
#include <sys/socket.h>

#include <cerrno>
#include <map>
#include <memory>

#include "http/os_error.h"
#include "runtime/call_frame.h"
#include "runtime/failure.h"

namespace scraper {
namespace {

using AddressList = std::unique_ptr<addrinfo, decltype(&freeaddrinfo)>;

[[noreturn]] void raiseUnresolved(const std::string& host) {
    raiseFailure("IOError", "Couldn't resolve address: " + host);
}

AddressList resolve(const std::string& host, std::uint16_t port) {
    // The resolver would stop at a zero byte and look up another host than the one named.
    if (host.find('\0') != std::string::npos) {
        raiseUnresolved(host);
    }
    addrinfo hints{};
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_STREAM;
    hints.ai_protocol = IPPROTO_TCP;
    addrinfo* addresses = nullptr;
    errno = 0;
    const int result = getaddrinfo(host.c_str(), std::to_string(port).c_str(), &hints, &addresses);
    if (result != 0) {
        const int number = errno;
        raiseOsError(number, gai_strerror(result));
    }
    return {addresses, freeaddrinfo};
}

Descriptor newSocket(int family) {
    Descriptor made(socket(family, SOCK_STREAM | SOCK_CLOEXEC, IPPROTO_TCP));
    // In the place of a closed standard stream, the socket would get what is printed, in clear.
    if (made.isOpen() && made.number() <= STDERR_FILENO) {
        made = Descriptor(fcntl(made.number(), F_DUPFD_CLOEXEC, STDERR_FILENO + 1));
    }
    if (!made.isOpen()) {
        raiseOsError(errno);
    }
    return made;
}

}  // namespace

Descriptor connectTcp(const std::string& host, std::uint16_t port) {
    CallFrame frame;
    const AddressList addresses = TRACED(resolve(host, port));
    std::map<int, Descriptor> socketsByFamily;
    int lastError = 0;
    for (const addrinfo* entry = addresses.get(); entry != nullptr; entry = entry->ai_next) {
        Descriptor& candidate = socketsByFamily[entry->ai_family];
        if (!candidate.isOpen()) {
            candidate = TRACED(newSocket(entry->ai_family));
        }
        if (TRACED(connect(candidate.number(), entry->ai_addr, entry->ai_addrlen)) == 0) {
            return std::move(candidate);
        }
        lastError = errno;
    }
    if (lastError == 0) {
        TRACED(raiseUnresolved(host));
    }
    TRACED(raiseOsError(lastError));
}

}  // namespace scraper
