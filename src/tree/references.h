// Character references. Both readers start at the "&" and append what it stands for.
#pragma once

#include <string>

#include "text/cursor.h"

namespace scraper {

/// A reference with an unknown name appends nothing.
void readTextReference(Cursor& cursor, std::string& out);

/// Of the named references only the five of XML are decoded; any other leaves its bare name.
/// Returns false for a stray "&", one that is followed by neither "#" nor a name.
[[nodiscard]] bool readValueReference(Cursor& cursor, std::string& out);

}  // namespace scraper
