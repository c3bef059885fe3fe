/*
 * Closes a descriptor once, by its last owner: a move hands over the number and leaves -1, which
 * the destructor skips.
 */
#pragma once

#include <unistd.h>

#include <utility>

namespace scraper {

/// Owns a file descriptor, or none.
class Descriptor {
public:
    Descriptor() = default;
    explicit Descriptor(int number) : number_(number) {}
    Descriptor(Descriptor&& other) noexcept : number_(std::exchange(other.number_, -1)) {}

    // The parameter takes over the new number; after the swap it holds the old one and closes it.
    Descriptor& operator=(Descriptor other) noexcept {
        std::swap(number_, other.number_);
        return *this;
    }

    ~Descriptor() {
        if (isOpen()) {
            ::close(number_);
        }
    }

    bool isOpen() const { return number_ >= 0; }
    int number() const { return number_; }

private:
    int number_ = -1;
};

}  // namespace scraper
