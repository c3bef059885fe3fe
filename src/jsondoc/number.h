#pragma once

#include "jsondoc/json_node.h"
#include "runtime/arena.h"
#include "text/byte_class.h"
#include "text/cursor.h"

namespace scraper {

inline constexpr ByteClass numberStart = digits | ByteClass("-.");

/// Reads the number at the cursor. Every run of digits in it may be empty; a text that does not
/// convert is kept as a RawNumber, so this never fails.
void readNumber(Cursor& cursor, Arena& arena, JsonNode& node);

}  // namespace scraper
