// The little that the reader knows about particular tags. All tags here are in lower case.
#pragma once

#include <string_view>

namespace scraper {

/// Whether the element never has children.
bool isVoidElement(std::string_view tag);

/// Whether a start tag ends the innermost open element, as one "li" ends the one before it.
bool startTagCloses(std::string_view startTag, std::string_view openTag);

}  // namespace scraper
