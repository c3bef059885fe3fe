/*
 * Fills an OpenSSL context with trusted certificates from the first listed location that yields
 * some. A location is either a bundle file or a directory, and a directory is tried first as a
 * hashed store and then file by file. Failures on the way just lead to the next candidate; only
 * the end of the list raises.
 */
#include "tls/ca_store.h"

#include <glob.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "runtime/failure.h"
#include "settings.h"

namespace scraper {
namespace {

// The order is the order of preference. Entries ending in ".pem" or ".crt" are treated as files,
// others as directories.
constexpr auto locations = std::to_array<std::string_view>({
    "/etc/ssl/certs/ca-certificates.crt",
    "/etc/ssl/ca-bundle.pem",
    "/etc/pki/tls/certs/ca-bundle.crt",
    "/usr/share/ssl/certs/ca-bundle.crt",
    "/etc/pki/tls/certs",
    androidCaBundle,
    "/system/etc/security/cacerts",
});

bool isRegularFile(const std::string& path) {
    // With an error code, the check does not throw: a path that cannot be examined counts as no
    // regular file.
    std::error_code ignored;
    return std::filesystem::is_regular_file(path, ignored);
}

/// Sorted. Empty also if the pattern's directory does not exist.
std::vector<std::string> pathsMatching(const std::string& pattern) {
    glob_t matches{};
    // Frees the matches on both returns. The record is zeroed above, so this also holds when glob
    // finds nothing.
    const std::unique_ptr<glob_t, decltype(&globfree)> owner(&matches, globfree);
    if (glob(pattern.c_str(), 0, nullptr, &matches) != 0) {
        return {};
    }
    // Copies the paths into strings before the owner releases glob's array.
    return {matches.gl_pathv, matches.gl_pathv + matches.gl_pathc};
}

bool loadBundle(SSL_CTX* context, const std::string& file) {
    return isRegularFile(file) &&
           openssl().SSL_CTX_load_verify_locations(context, file.c_str(), nullptr) == 1;
}

bool loadHashedDirectory(SSL_CTX* context, const std::string& directory) {
    // OpenSSL reads a hashed directory only when it looks up a certificate, so its success does
    // not show that there are any. Hence the search for a regular file ending in ".0" first.
    return std::ranges::any_of(pathsMatching(directory + "/*.0"), isRegularFile) &&
           openssl().SSL_CTX_load_verify_locations(context, nullptr, directory.c_str()) == 1;
}

bool loadFirstBundleIn(SSL_CTX* context, const std::string& directory) {
    // any_of stops at the first file that loads, so the rest of the directory is not read.
    return std::ranges::any_of(pathsMatching(directory + "/*"),
                               [&](const std::string& file) { return loadBundle(context, file); });
}

bool loadLocation(SSL_CTX* context, const std::string& location) {
    if (location.ends_with(".pem") || location.ends_with(".crt")) {
        return loadBundle(context, location);
    }
    return loadHashedDirectory(context, location) || loadFirstBundleIn(context, location);
}

}  // namespace

void loadCaStore(SSL_CTX* context) {
    for (const std::string_view location : locations) {
        if (loadLocation(context, std::string(location))) {
            return;
        }
    }
    raiseFailure("IOError", "No SSL/TLS CA certificates found.");
}

}  // namespace scraper
