// A small HTTP/1.1 client: GET only, one connection at a time, no retries and no time limits.
#pragma once

#include <string>
#include <string_view>

#include "http/connection.h"
#include "http/header_set.h"
#include "http/url.h"
#include "tls/context.h"

namespace scraper {

struct PageClient {
    std::string userAgentToken;
    int redirectLimit;
    TlsContext tlsContext;
    HeaderSet defaultHeaders;
    Connection connection{};
    /// Where `connection` leads while it is open.
    Origin connectedTo{};
};

PageClient newPageClient(std::string_view userAgentToken, int redirectLimit, TlsContext tlsContext,
                         HeaderSet defaultHeaders);

/// The body of the final response, as received. Once the redirect limit is used up, any response
/// is final. Raises "HttpRequestError" for a final status from 400 to 599.
std::string fetchPage(PageClient& client, std::string_view address);

/// Closes the connection, if there is one. May follow any failure of fetchPage.
void closePageClient(PageClient& client);

}  // namespace scraper
