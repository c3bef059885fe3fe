#pragma once

#include <memory>
#include <string_view>

#include "jsondoc/json_node.h"
#include "runtime/arena.h"

namespace scraper {

struct JsonDocument {
    std::unique_ptr<Arena> storage;
    JsonNode root;
};

/// Decodes JSON leniently: comments, trailing commas, unknown escapes, control bytes in strings
/// and incomplete numbers all pass. Anything else raises "JsonParsingError" with its position.
///
/// Strings are not copied out of `text`, which must outlive the document.
JsonDocument decodeJsonDocument(std::string_view text);

}  // namespace scraper
