/*
 * Opens a shared library under the first release suffix that loads and looks up functions in it by
 * name. A required function that is absent ends the process, while an optional one gives a null
 * address that the caller must test.
 */
#include "tls/shared_library.h"

#include <dlfcn.h>

#include <array>

#include "runtime/endings.h"
#include "runtime/output.h"
#include "settings.h"

namespace scraper {
namespace {

// Tried from left to right, so the order decides which of several installed releases is used. The
// empty suffix at the end stands for the bare name.
constexpr std::array suffixes{".3",     ".1.1", ".1.0.2", ".1.0.1", ".1.0.0", ".0.9.9",
                              ".0.9.8", ".48",  ".47",    ".46",    ".45",    ".44",
                              ".43",    ".41",  ".39",    ".38",    ".10",    ""};

std::string namePattern(const std::string& name) {
    std::string pattern = name + '(';
    for (const char* suffix : suffixes) {
        pattern.append(suffix).append("|");
    }
    // Turns the last separator into the closing bracket. As the last suffix is empty, the text for
    // "libssl.so" ends in ".10|)".
    pattern.back() = ')';
    return pattern;
}

void* openFirstRelease(const std::string& name) {
    for (const char* suffix : suffixes) {
        // RTLD_NOW resolves all undefined functions at once, so an unusable library fails here,
        // where the next suffix can still be tried. RTLD_LOCAL keeps its symbols out of global
        // lookups.
        if (void* handle = dlopen((name + suffix).c_str(), RTLD_NOW | RTLD_LOCAL)) {
            return handle;
        }
        if constexpr (loaderDiagnostics) {
            // dlerror describes the latest failure, so it has to be read before the next dlopen.
            printError(std::string(dlerror()) + "\n");
        }
    }
    stopWithMessage("could not load: " + namePattern(name) +
                    "\n(compile with -DLISTING_LOADER_DIAGNOSTICS=ON for more information)\n");
}

// The alternative is looked up only if the first name is missing and an alternative was given.
void* findEither(void* handle, const char* name, const char* alternative) {
    void* address = dlsym(handle, name);
    return address == nullptr && alternative != nullptr ? dlsym(handle, alternative) : address;
}

}  // namespace

SharedLibrary::SharedLibrary(const std::string& name) : handle_(openFirstRelease(name)) {}

Symbol SharedLibrary::require(const char* name) const {
    void* address = dlsym(handle_, name);
    if (address == nullptr) {
        stopWithMessage(std::string("could not import: ") + name + "\n");
    }
    return {address};
}

Symbol SharedLibrary::find(const char* name, const char* alternative) const {
    if (void* address = findEither(handle_, name, alternative)) {
        return {address};
    }
    // A null file name gives a handle for the main program and its globally visible libraries. It
    // is opened once and kept.
    static void* const process = dlopen(nullptr, RTLD_NOW);
    return {findEither(process, name, alternative)};
}

}  // namespace scraper
