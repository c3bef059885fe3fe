#pragma once

#include <string>

namespace scraper {

/// A function's address, which converts to the pointer type that it is assigned to.
struct Symbol {
    void* address;

    template <class Function>
    operator Function*() const {
        return reinterpret_cast<Function*>(address);
    }
};

/// One of OpenSSL's two libraries. It stays loaded until the process ends.
class SharedLibrary {
public:
    /// Tries the file names of all known releases of e.g. "libssl.so"; ends the process if none
    /// loads.
    explicit SharedLibrary(const std::string& name);

    /// Ends the process if the function is missing.
    Symbol require(const char* name) const;

    /// Looks in this library and then in the whole process. Null if the function is absent.
    Symbol find(const char* name, const char* alternative = nullptr) const;

private:
    void* handle_;
};

}  // namespace scraper
