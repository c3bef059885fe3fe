#pragma once

#include <span>
#include <string_view>

namespace scraper {

struct Attribute {
    std::string_view name;
    std::string_view value;
};

/// The attributes of one element. Few tables are ever consulted, so they are kept just as they
/// were written, and a repeated name is resolved on reading: its last value counts.
struct AttributeTable {
    std::span<const Attribute> written;
};

bool hasAttribute(const AttributeTable& table, std::string_view name);

/// Raises "KeyError" if the table lacks the name.
std::string_view attributeValue(const AttributeTable& table, std::string_view name);

}  // namespace scraper
