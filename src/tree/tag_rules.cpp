#include "tree/tag_rules.h"

namespace scraper {
namespace {

/// With the lengths known at compile time, each comparison is an instruction or two.
template <class... Literals>
bool isOneOf(std::string_view tag, const Literals&... names) {
    return ((tag == std::string_view(names, sizeof names - 1)) || ...);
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
