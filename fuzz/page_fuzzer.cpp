// Any page gives a tree, whose XML text is never shorter than its inner text.
#include <algorithm>

#include "fuzzer.h"
#include "scrap/scrap.h"
#include "settings.h"
#include "tree/html_reader.h"
#include "tree/xml_text.h"

void scraper::fuzz(std::string_view input) {
    // The call-depth ending is a fair outcome, but it would end the fuzzer too.
    if (std::ranges::count(input, '<') > maxCallDepth - 10) {
        return;
    }
    const ElementTree tree = buildElementTree(input);
    require(xmlText(tree.root).size() >= gatherText(tree.root).size());
    if (tree.root.isElement()) {
        QueryList queries{{.html_tag = "p", .html_context_tag = "div", .aattrs = "class"},
                          {.html_context_tag = "script", .html_context_attrs = "type"}};
        getEntryFromHtml(queries, tree.root);
    }
}
