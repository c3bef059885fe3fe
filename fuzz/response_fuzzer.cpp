// Any reply gives a response or a known failure, and no redirect adds a line to the next request.
#include <sys/socket.h>

#include <algorithm>
#include <array>

#include "fuzzer.h"
#include "http/request.h"
#include "http/response.h"
#include "runtime/failure.h"

namespace scraper {
namespace {

/// The bytes must fit into the socket's buffer, since nobody reads while they are written.
Connection connectionDelivering(std::string_view bytes) {
    std::array<int, 2> ends{};
    require(socketpair(AF_UNIX, SOCK_STREAM, 0, ends.data()) == 0);
    Connection(Descriptor(ends[0])).write(bytes);
    return Connection(Descriptor(ends[1]));
}

}  // namespace

void fuzz(std::string_view input) {
    Connection connection = connectionDelivering(input.substr(0, 65'536));
    try {
        const Response response = readResponse(connection);
        require(response.body.size() < input.size());

        const Url target =
            redirectTarget(splitUrl("https://a/"), response.headers.value("Location"));
        const std::string head = requestHead(target, {});
        require(std::ranges::count(head, '\r') == 4 && std::ranges::count(head, '\n') == 4);
    } catch (const Failure& failure) {
        const std::string& kind = failure.failureKind;
        require(kind == "ProtocolError" || kind == "ValueError" || kind == "IndexDefect" ||
                kind == "RangeDefect");
    }
}

}  // namespace scraper
