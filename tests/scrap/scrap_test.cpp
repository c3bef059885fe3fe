#include "scrap/scrap.h"

#include "support.h"
#include "tree/html_reader.h"

namespace scraper {
namespace {

using testing::ElementsAre;
using Texts = std::vector<std::string>;

void expectPass(std::string_view page, const EntryDescriptor& query, const std::string& trace,
                const Texts& content) {
    QueryList queries{query};
    EXPECT_EQ(outputOf([&] { getEntryFromHtml(queries, buildElementTree(page).root); }),
              "descriptor 0 content: " + descriptorText(query) + "\n" + trace);
    EXPECT_EQ(queries[0].content, content);
}

TEST(Extraction, ContextElementsAreFilteredByAttribute) {
    const std::string page = "<a>1<br></a><a j=x></a><a k=no>3</a><a k=ayes>4</a>";
    const std::string refusals =
        "4\n2\nno attributes on this tag\n0\nc.attrs does not have the key: k\n";
    const std::string end = "No html_tag specified, return whole context as string\n";

    expectPass(page, {.html_context_tag = "a", .html_context_key = "unused"}, end,
               {"1", "", "3", "4"});
    expectPass(page, {.html_context_tag = "a", .html_context_attrs = "k"},
               refusals + "1\nc.attrs[key]: no\n1\nc.attrs[key]: ayes\n" + end, {"3", "4"});
    expectPass(page,
               {.html_context_tag = "a", .html_context_attrs = "k", .html_context_key = "yes"},
               refusals + "1\nc.attrs[key]: no\nkey does NOT match\n" +
                   "1\nc.attrs[key]: ayes\ncontext_key_ MATCH\n" + end,
               {"4"});
}

TEST(Extraction, TargetRules) {
    const std::string page = "<b k=0>outside</b><a><b>x</b><b j=1></b><b k=1>y</b><b k=2>x!</b>";
    const std::string first = "found key [k] in : <b k=\"1\">y</b>\nvalue: 1\n";
    const std::string second = "found key [k] in : <b k=\"2\">x!</b>\nvalue: 2\n";
    const auto query = [](const char* text, const char* attribute, const char* key) {
        return EntryDescriptor{.html_tag = "b",
                               .html_context_tag = "a",
                               .contains_string = text,
                               .aattrs = attribute,
                               .attrs_key = key};
    };

    expectPass(page, query("x", "k", "1"),
               first + " and string(innerText): y\n" + second +
                   " and string(innerText): x!\nATTRS MATCH\n",
               {"x!"});
    expectPass(page, query("", "k", "1"), first + "KEY_MATCH\n" + second, {"y"});
    expectPass(page, query("", "k", ""), first + second, {"1", "2"});
    expectPass(page, query("y", "", "1"),
               " string(innerText): x\n string(innerText): \n string(innerText): y\n"
               "PATTERN MATCH\n string(innerText): x!\n",
               {"y"});
    expectPass(page, query("", "", "1"), "", {});
}

TEST(Extraction, ContentGrowsAndARecordWithoutTargetTagEndsThePass) {
    QueryList queries{
        {.html_tag = "b", .html_context_tag = "a", .aattrs = "k", .content = {"earlier"}},
        {.html_context_tag = "absent"},
        {.html_context_tag = "a"},
    };
    const ElementTree tree = buildElementTree(" <a><a><b k=1>");
    QueryList result;
    const std::string trace = outputOf([&] { result = getEntryFromHtml(queries, tree.root); });

    EXPECT_THAT(trace, testing::HasSubstr("\ndescriptor 1 content: "));
    EXPECT_THAT(trace, testing::Not(testing::HasSubstr("descriptor 2")));
    EXPECT_THAT(queries[0].content, ElementsAre("earlier", "1", "1"));
    EXPECT_THAT(queries[2].content, ElementsAre());
    EXPECT_EQ(result.at(0).content, queries[0].content);
}

}  // namespace
}  // namespace scraper
