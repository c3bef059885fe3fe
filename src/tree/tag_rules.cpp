#include "tree/tag_rules.h"

#include <cstring>

namespace scraper {
namespace {

/// With the lengths known at compile time, each comparison is an instruction or two.
template <class... Literals>
bool isOneOf(std::string_view tag, const Literals&... names) {
    return (
        (tag.size() == sizeof names - 1 && std::memcmp(tag.data(), names, sizeof names - 1) == 0) ||
        ...);
}

}  // namespace

bool isVoidElement(std::string_view tag) {
    return isOneOf(tag, "area", "base", "basefont", "br", "col", "frame", "hr", "img", "isindex",
                   "link", "meta", "param", "source", "wbr");
}

bool startTagCloses(std::string_view startTag, std::string_view openTag) {
    if (isOneOf(openTag, "p", "input", "option")) {
        return isOneOf(startTag, "li", "p", "dt", "dd", "input", "option");
    }
    if (isOneOf(openTag, "dd", "dt", "li")) {
        return isOneOf(startTag, "li", "dt", "dd", "input", "option");
    }
    if (isOneOf(openTag, "td", "th")) {
        return isOneOf(startTag, "tr", "td", "th", "tfoot", "thead");
    }
    if (isOneOf(openTag, "tr")) {
        return isOneOf(startTag, "tr");
    }
    return isOneOf(openTag, "optgroup") && isOneOf(startTag, "option", "optgroup");
}

}  // namespace scraper
