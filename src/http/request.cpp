/*
 * Builds the text of a GET request from a split address and a set of headers, filling in the two
 * connection headers if they are absent.
 */
#include "http/request.h"

#include "text/bytes.h"

namespace scraper {
namespace {

std::string requestTarget(const Url& url) {
    // The path "a" with the query "b=1" becomes "/a?b=1", and an empty path becomes "/".
    const std::string path = url.path.starts_with('/') ? url.path : '/' + url.path;
    return url.query.empty() ? path : path + '?' + url.query;
}

std::string hostAndPort(const Origin& origin) {
    // Brackets keep the colons of an IPv6 address apart from the port: "::1" with 8080 gives
    // "[::1]:8080".
    const std::string host = contains(origin.host, ":") ? '[' + origin.host + ']' : origin.host;
    return origin.port.empty() ? host : host + ':' + origin.port;
}

}  // namespace

std::string requestHead(const Url& target, const HeaderSet& headers) {
    std::string head = "GET " + requestTarget(target) + " HTTP/1.1\r\n";
    if (!headers.has("Host")) {
        head += "Host: " + hostAndPort(target.origin) + "\r\n";
    }
    if (!headers.has("Connection")) {
        head += "Connection: Keep-Alive\r\n";
    }
    for (const auto& [name, values] : headers) {
        for (const std::string& value : values) {
            head.append(name).append(": ").append(value).append("\r\n");
        }
    }
    // The blank line ends the head, and a GET request here has no body.
    return head + "\r\n";
}

}  // namespace scraper
