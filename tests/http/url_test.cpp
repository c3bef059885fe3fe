#include "http/url.h"

#include "http/peer_check.h"
#include "http/request.h"
#include "support.h"

namespace scraper {
namespace {

std::string partsOfRedirect(const std::string& location) {
    const auto [origin, path, query] = redirectTarget(splitUrl("s://h:1/a/b?c"), location);
    return origin.scheme + '|' + origin.host + '|' + origin.port + '|' + path + '|' + query;
}

TEST(Url, RedirectTargets) {
    const Cases cases{
        {"HTTP://user:p@ss@Host:08/p@:?q?/#f?", "HTTP|Host|08|/p@:|q?/"},
        {"x+1.-://host?q", "x+1.-|host|||q"},
        {"https://host#f/", "https|host|||"},
        {"https://[::1]:2/", "https|::1|2|/|"},
        {"https://[::1/", "https|[|:1|/|"},
        {"https://[name]", "https|[name]|||"},
        {"/p#f?q", "s|h|1|/p|"},
        {"../p:x?q", "s|h|1|../p:x|q"},
        {"mailto:p", "s|h|1|p|"},
        {"http:///p", "s|h|1|/p|"},
        {"//host/p", "|host||/p|"},
        {"?q", "||||q"},
    };
    expectCases(partsOfRedirect, cases);
}

TEST(Url, RequestHeadBracketsAnIpv6HostAndYieldsToGivenHeaders) {
    const Url target = splitUrl("https://[::1]:443?");
    EXPECT_EQ(requestHead(target, {}),
              "GET / HTTP/1.1\r\nHost: [::1]:443\r\nConnection: Keep-Alive\r\n\r\n");

    HeaderSet headers;
    headers.add("CONNECTION", "close");
    headers.add("Host", "other");
    EXPECT_EQ(requestHead(target, headers),
              "GET / HTTP/1.1\r\nconnection: close\r\nhost: other\r\n\r\n");
}

TEST(Url, IpLiterals) {
    for (const char* host : {"192.0.2.1", "0.0.0.255", "::", "2001:db8::1", "::ffff:192.0.2.1"}) {
        EXPECT_TRUE(isIpLiteral(host)) << host;
    }
    for (const char* host : {"", "192.0.2.01", "192.0.2.256", "192.0.2", "1::2::3", "a.example"}) {
        EXPECT_FALSE(isIpLiteral(host)) << host;
    }
}

}  // namespace
}  // namespace scraper
