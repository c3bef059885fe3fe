#pragma once

#include <vector>

#include "tree/attribute_table.h"

namespace scraper {

/// The table's entries, each name once, in the slot order of a linearly probed hash table that was
/// filled in the order of writing. Readers of the output rely on this order.
std::vector<Attribute> listingOrder(const AttributeTable& table);

}  // namespace scraper
