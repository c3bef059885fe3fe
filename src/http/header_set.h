#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace scraper {

/// Header lines by name. Names are held in lower case and found in any case.
class HeaderSet {
public:
    void add(std::string_view name, std::string_view value);

    bool has(std::string_view name) const;

    /// The first value under the name, or the empty text.
    std::string_view value(std::string_view name) const;

    /// The number of distinct names.
    std::size_t count() const { return values_.size(); }

    // Iteration gives each name with the list of its values.
    auto begin() const { return values_.begin(); }
    auto end() const { return values_.end(); }

private:
    std::map<std::string, std::vector<std::string>> values_;
};

}  // namespace scraper
