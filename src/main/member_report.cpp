#include <vector>

#include "jsondoc/compact_text.h"
#include "main/main.h"
#include "runtime/call_frame.h"
#include "runtime/output.h"
#include "scrap/entry_descriptor.h"
#include "text/bytes.h"

namespace scraper {
namespace {

std::string pathText(const MemberPath& path) {
    if (path.parent == nullptr) {
        return std::string(path.last);
    }
    std::string text = pathText(*path.parent);
    text.append("-").append(path.last);
    return text;
}

void reportMatchedArray(const JsonNode& array, std::int64_t depth, std::string_view key_filter,
                        const MemberPath& path) {
    const JsonNode::Elements elements = arrayElements(array);
    std::vector<std::string> texts;
    for (const JsonNode& element : elements) {
        texts.push_back(compactText(element));
    }
    printLine({"Array Elements: ", sequenceText(texts)});
    printLine({"Array Length", std::to_string(elements.size())});
    printLine({"WWWWWWWWWWWWWWW"});
    for (std::size_t i = 0; i < elements.size(); ++i) {
        printLine({texts[i]});
        do_another_loop(elements[i], depth, key_filter, path);
    }
}

void reportMember(const JsonNode& member, std::int64_t depth, std::string_view key_filter,
                  const MemberPath& path) {
    const bool matched = contains(path.last, key_filter);
    if (matched) {
        printRaw({"|", pathText(path)});
    }
    const JsonKind kind = nodeKind(member);
    if (kind == JsonKind::JObject) {
        printRaw({"\n"});
        do_another_loop(member, depth, key_filter, path);
    } else if (matched) {
        printRaw({" [", kindName(kind), "]"});
        printRaw({"\n"});
        if (kind == JsonKind::JArray) {
            reportMatchedArray(member, depth, key_filter, path);
        }
    }
}

}  // namespace

void do_another_loop(const JsonNode& json_node, std::int64_t depth, std::string_view key_filter,
                     const MemberPath& path_prefix) {
    CallFrame frame;
    if (TRACED(childCount(json_node)) == 0) {
        TRACED(printLine({"\n--------"}));
    } else if (TRACED(nodeKind(json_node)) == JsonKind::JArray) {
        // The document itself or an element of an array: there is no key to match or to print.
        for (const JsonNode& element : TRACED(arrayElements(json_node))) {
            TRACED(do_another_loop(element, depth + 1, key_filter, path_prefix));
        }
    } else {
        for (const std::string_view key : TRACED(memberKeys(json_node))) {
            const JsonNode& member = TRACED(lookupMember(json_node, key));
            TRACED(reportMember(member, depth + 1, key_filter, {key, &path_prefix}));
        }
    }
}

}  // namespace scraper
