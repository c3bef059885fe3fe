/*
 * Fetches a page by splitting its address, sending a GET request and following redirects up to the
 * client's limit. Each request goes through connectTo, which keeps the open connection if the
 * origin is unchanged and replaces it otherwise. The connection and its origin live in the
 * PageClient, so they are shared by successive fetches until closePageClient.
 */
#include "http/page_client.h"

#include <limits>
#include <utility>

#include "http/integer.h"
#include "http/protocol_error.h"
#include "http/request.h"
#include "http/response.h"
#include "runtime/call_frame.h"
#include "runtime/failure.h"
#include "text/bytes.h"

namespace scraper {
namespace {

bool usesTls(const Origin& origin) {
    return lowerCase(origin.scheme) == "https";
}

std::uint16_t portNumber(const Origin& origin) {
    if (origin.port.empty()) {
        return usesTls(origin) ? 443 : 80;
    }
    const std::int64_t port = parseInteger(origin.port);
    // The check comes before the cast, which would quietly turn 65616 into 80.
    checkRange(port, 0, std::numeric_limits<std::uint16_t>::max());
    return static_cast<std::uint16_t>(port);
}

void connectTo(PageClient& client, const Origin& origin) {
    if (client.connection.isOpen() && client.connectedTo == origin) {
        return;
    }
    client.connection.close();
    client.connection =
        openConnection(origin.host, portNumber(origin), usesTls(origin), client.tlsContext);
    // Recorded once the new connection is open. If opening fails, the old origin remains but is
    // not consulted, because the connection is closed.
    client.connectedTo = origin;
}

HeaderSet requestHeaders(const PageClient& client) {
    HeaderSet headers = client.defaultHeaders;
    // A default header takes precedence over the token, so the request does not carry two user
    // agents.
    if (!headers.has("user-agent") && !client.userAgentToken.empty()) {
        headers.add("user-agent", client.userAgentToken);
    }
    return headers;
}

Response request(PageClient& client, const Url& target) {
    CallFrame frame;
    // Without this check, an empty scheme would be treated as plain HTTP, on port 80 if none is
    // given.
    if (target.origin.scheme.empty()) {
        TRACED(raiseFailure("ValueError", "No uri scheme supplied."));
    }
    TRACED(connectTo(client, target.origin));
    TRACED(client.connection.write(requestHead(target, requestHeaders(client))));
    return TRACED(readResponse(client.connection));
}

bool isRedirect(const Response& response) {
    const int code = response.statusCode;
    return code == 301 || code == 302 || code == 303 || code == 307 || code == 308;
}

std::string_view locationOf(const Response& redirect) {
    const std::string_view location = redirect.headers.value("Location");
    if (location.empty()) {
        raiseProtocolError("location header expected");
    }
    return location;
}

}  // namespace

PageClient newPageClient(std::string_view userAgentToken, int redirectLimit, TlsContext tlsContext,
                         HeaderSet defaultHeaders) {
    const CallFrame frame;
    return {std::string(userAgentToken), redirectLimit, tlsContext, std::move(defaultHeaders)};
}

std::string fetchPage(PageClient& client, std::string_view address) {
    CallFrame frame;
    Url target = TRACED(splitUrl(address));
    Response response = TRACED(request(client, target));
    // A limit of 5 allows up to six requests, and a limit of 0 or less follows no redirect.
    for (int followed = 0; followed < client.redirectLimit && isRedirect(response); ++followed) {
        // The target is replaced at each step, so a location is resolved against the address that
        // sent it, not the first one.
        target = TRACED(redirectTarget(target, locationOf(response)));
        response = TRACED(request(client, target));
    }
    if (response.statusCode >= 400) {
        TRACED(raiseFailure("HttpRequestError", response.statusText));
    }
    // The body is a member, which a plain return would copy.
    return std::move(response.body);
}

void closePageClient(PageClient& client) {
    CallFrame frame;
    TRACED(client.connection.close());
}

}  // namespace scraper
