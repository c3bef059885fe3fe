#pragma once

#include <string>
#include <string_view>

namespace scraper {

/// Where a connection leads, each part as written and empty when absent. Requests share a
/// connection only if all three are equal byte for byte.
struct Origin {
    std::string scheme;
    /// An IPv6 address is held without its brackets.
    std::string host;
    std::string port;

    bool operator==(const Origin&) const = default;
};

/// An address without its user name, password and fragment, which are never sent.
struct Url {
    Origin origin;
    std::string path;
    std::string query;
};

/// Splits any text; nothing is validated or decoded.
Url splitUrl(std::string_view address);

/// A `location` with a path but no host stays at the previous origin. Its path replaces the
/// previous one and is never combined with it.
Url redirectTarget(const Url& previous, std::string_view location);

}  // namespace scraper
