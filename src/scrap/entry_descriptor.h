// The query record and its one-line text form.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace scraper {

/// What to look for in an element tree, and the texts found. An empty text means "not set".
struct EntryDescriptor {
    /// A label; only printed.
    std::string name{};
    /// Tag of the targets, which are searched below each context element. If not set, the inner
    /// texts of the context elements are collected instead and later records are not run.
    std::string html_tag{};
    /// Tag of the context elements, which are searched below the root.
    std::string html_context_tag{};
    /// An attribute that a context element must carry.
    std::string html_context_attrs{};
    /// A text that the value of that attribute must contain.
    std::string html_context_key{};
    /// Collects the inner text of each target if it contains this. Goes before `attrs_key`.
    std::string contains_string{};
    /// An attribute that a target must carry. On its own, it collects the attribute's value.
    std::string aattrs{};
    /// Collects the inner text of each target whose `aattrs` value contains this.
    std::string attrs_key{};
    /// The texts collected, in the order found.
    std::vector<std::string> content{};
    /// Only printed.
    bool getInline = false;
};

using QueryList = std::vector<EntryDescriptor>;

/// All fields by name, on one line: (name: "test", html_tag: "p", ...)
std::string descriptorText(const EntryDescriptor& record);

/// The text in double quotes, with quotes, backslashes and control bytes escaped.
std::string quotedText(std::string_view text);

/// The text forms of a list's items, joined: @[first, second]
std::string sequenceText(std::span<const std::string> itemTexts);

}  // namespace scraper
