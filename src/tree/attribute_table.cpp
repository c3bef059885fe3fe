/*
 * Looks up attributes by name in the list as written, where the last of several equal names
 * counts.
 */
#include "tree/attribute_table.h"

#include <algorithm>

#include "runtime/call_frame.h"
#include "runtime/failure.h"

namespace scraper {
namespace {

const Attribute* findLast(std::span<const Attribute> attributes, std::string_view name) {
    // Searching from the back makes the last one win: with class "a" followed by class "b", the
    // result is "b".
    const auto found =
        std::ranges::find(attributes.rbegin(), attributes.rend(), name, &Attribute::name);
    // The pointer leads into the caller's array and is valid only as long as that is.
    return found == attributes.rend() ? nullptr : &*found;
}

}  // namespace

bool hasAttribute(const AttributeTable& table, std::string_view name) {
    CallFrame frame;
    return TRACED(findLast(table.written, name)) != nullptr;
}

std::string_view attributeValue(const AttributeTable& table, std::string_view name) {
    CallFrame frame;
    const Attribute* attribute = TRACED(findLast(table.written, name));
    if (attribute == nullptr) {
        TRACED(raiseKeyError(name));
    }
    return attribute->value;
}

}  // namespace scraper
