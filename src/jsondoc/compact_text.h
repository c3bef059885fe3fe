#pragma once

#include <string>

#include "jsondoc/json_node.h"

namespace scraper {

/// The node and all below it as JSON without blanks. Floats keep 16 significant digits.
std::string compactText(const JsonNode& node);

}  // namespace scraper
