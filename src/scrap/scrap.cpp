/*
 * Runs queries over an element tree in two stages. The context elements are found by tag and
 * filtered by attribute, then the targets below each one are tested, and what passes is appended
 * to the `content` of that same query. Queries run in list order, and an earlier one's results do
 * not influence a later one. Decisions are printed as they are made, so moving a check also
 * changes the output.
 */
#include "scrap/scrap.h"

#include <utility>

#include "runtime/call_frame.h"
#include "runtime/output.h"
#include "text/bytes.h"
#include "tree/xml_text.h"

namespace scraper {
namespace {

// Expects a non-empty `html_context_attrs`; selectContext calls this only in that case.
bool acceptCandidate(const EntryDescriptor& query, const TreeNode& candidate) {
    printLine({std::to_string(childNodeCount(candidate))});
    const auto table = candidate.attributes();
    if (!table) {
        printLine({"no attributes on this tag"});
        return false;
    }
    // Has to come before attributeValue, which raises "KeyError" for a name that the table lacks.
    if (!hasAttribute(*table, query.html_context_attrs)) {
        printLine({"c.attrs does not have the key: ", query.html_context_attrs});
        return false;
    }
    const std::string_view value = attributeValue(*table, query.html_context_attrs);
    printLine({"c.attrs[key]: ", value});
    // Without a key, the presence of the attribute is enough, even if its value is empty.
    if (query.html_context_key.empty()) {
        return true;
    }
    const bool matches = contains(value, query.html_context_key);
    printLine({matches ? "context_key_ MATCH" : "key does NOT match"});
    return matches;
}

std::vector<TreeNode> selectContext(const EntryDescriptor& query, const TreeNode& htmlRoot) {
    std::vector<TreeNode> contextCandidates = descendantsByTag(htmlRoot, query.html_context_tag);
    if (query.html_context_attrs.empty()) {
        return contextCandidates;
    }
    printLine({std::to_string(contextCandidates.size())});
    std::vector<TreeNode> context;
    for (const TreeNode& candidate : contextCandidates) {
        if (acceptCandidate(query, candidate)) {
            context.push_back(candidate);
        }
    }
    return context;
}

// The text is printed before it is tested, so rejected targets show up in the trace too. It is
// moved into `content` only after its last use here.
void collectByInnerText(EntryDescriptor& query, const TreeNode& target, std::string_view label,
                        std::string_view matchLine) {
    std::string innerText = gatherText(target);
    printLine({label, innerText});
    if (contains(innerText, query.contains_string)) {
        printLine({matchLine});
        query.content.push_back(std::move(innerText));
    }
}

// The filters have an order of precedence. With `aattrs` "href" and a target whose href is "/a/1",
// an `attrs_key` of "/a" collects the inner text, and no key collects "/a/1" itself. If
// `contains_string` is set, it alone decides once the attribute is present, and `attrs_key` is not
// looked at.
void collectByAttribute(EntryDescriptor& query, const TreeNode& target) {
    const auto table = target.attributes();
    if (!table || !hasAttribute(*table, query.aattrs)) {
        return;
    }
    const std::string_view value = attributeValue(*table, query.aattrs);
    printLine({"found key [", query.aattrs, "] in : ", xmlText(target)});
    printLine({"value: ", value});
    if (!query.contains_string.empty()) {
        collectByInnerText(query, target, " and string(innerText): ", "ATTRS MATCH");
    } else if (query.attrs_key.empty()) {
        query.content.emplace_back(value);
    } else if (contains(value, query.attrs_key)) {
        printLine({"KEY_MATCH"});
        query.content.push_back(gatherText(target));
    }
}

// Nothing removes duplicates: a target found below two context elements is collected twice. A
// query with neither `aattrs` nor `contains_string` collects nothing here.
void collectTargets(EntryDescriptor& query, std::span<const TreeNode> context) {
    for (const TreeNode& element : context) {
        for (const TreeNode& target : descendantsByTag(element, query.html_tag)) {
            if (!query.aattrs.empty()) {
                collectByAttribute(query, target);
            } else if (!query.contains_string.empty()) {
                collectByInnerText(query, target, " string(innerText): ", "PATTERN MATCH");
            }
        }
    }
}

void collectWholeContext(EntryDescriptor& query, std::span<const TreeNode> context) {
    printLine({"No html_tag specified, return whole context as string"});
    for (const TreeNode& element : context) {
        query.content.push_back(gatherText(element));
    }
}

}  // namespace

QueryList getEntryFromHtml(QueryList& queries, const TreeNode& htmlRoot) {
    CallFrame frame;
    for (std::size_t i = 0; i < queries.size(); ++i) {
        // A reference, so that the results land in the caller's list. Texts already in `content`
        // stay, and new ones go behind them.
        EntryDescriptor& query = queries[i];
        TRACED(printLine({"descriptor ", std::to_string(i), " content: ", descriptorText(query)}));
        const std::vector<TreeNode> context = TRACED(selectContext(query, htmlRoot));
        if (query.html_tag.empty()) {
            TRACED(collectWholeContext(query, context));
            break;
        }
        TRACED(collectTargets(query, context));
    }
    return queries;
}

}  // namespace scraper
