#include "tree/tag_rules.h"

namespace scraper {
namespace {

template <class... Tags>
bool isOneOf(std::string_view tag, const Tags&... tags) {
    return ((tag == tags) || ...);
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
    if (openTag == "tr") {
        return startTag == "tr";
    }
    return openTag == "optgroup" && isOneOf(startTag, "option", "optgroup");
}

}  // namespace scraper
