/*
 * Keeps header values under lower-case names, so adding and looking up agree on the key.
 */
#include "http/header_set.h"

#include "text/bytes.h"

namespace scraper {

void HeaderSet::add(std::string_view name, std::string_view value) {
    values_[lowerCase(name)].emplace_back(value);
}

bool HeaderSet::has(std::string_view name) const {
    return values_.contains(lowerCase(name));
}

std::string_view HeaderSet::value(std::string_view name) const {
    const auto entry = values_.find(lowerCase(name));
    // The view points into the set. An entry has at least one value, since add creates both
    // together.
    return entry == values_.end() ? std::string_view() : entry->second.front();
}

}  // namespace scraper
