#pragma once

#include <string>

#include "http/connection.h"
#include "http/header_set.h"

namespace scraper {

struct Response {
    /// "1.1" or "1.0".
    std::string version;
    /// For example "404 Not Found".
    std::string statusText;
    int statusCode = 0;
    HeaderSet headers;
    std::string body;
};

/// Reads one whole response. Closes the connection if the input ends or the response asks for it.
Response readResponse(Connection& connection);

}  // namespace scraper
