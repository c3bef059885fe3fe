#pragma once

#include <cstddef>
#include <memory>
#include <memory_resource>
#include <span>
#include <string_view>
#include <utility>
#include <vector>

namespace scraper {

/// Storage for the many small pieces of one tree or document, released all at once. Destructors
/// are not run, so what is put here must own nothing outside the arena.
class Arena final : public std::pmr::monotonic_buffer_resource {
public:
    template <class T, class... Arguments>
    T& make(Arguments&&... arguments) {
        return *new (allocateFor<T>(1)) T{std::forward<Arguments>(arguments)...};
    }

    std::string_view copy(std::string_view text) {
        char* stored = allocateFor<char>(text.size());
        return {stored, text.copy(stored, text.size())};
    }

    /// Moves the items from position `first` on out of `stack`. Parsers gather nested lists on one
    /// shared stack, so that each list is allocated once, at its final size.
    template <class T>
    std::span<T> takeFrom(std::vector<T>& stack, std::size_t first) {
        const std::span<T> items = std::span(stack).subspan(first);
        if (items.empty()) {
            return {};
        }
        T* stored = allocateFor<T>(items.size());
        std::uninitialized_copy(items.begin(), items.end(), stored);
        stack.erase(stack.end() - std::ssize(items), stack.end());
        return {stored, items.size()};
    }

private:
    template <class T>
    T* allocateFor(std::size_t count) {
        return static_cast<T*>(allocate(count * sizeof(T), alignof(T)));
    }
};

}  // namespace scraper
