#include "tree/tree_node.h"

#include "support.h"
#include "tree/html_reader.h"

namespace scraper {
namespace {

TEST(TreeNode, DescendantsComeInDocumentOrderWithoutTheStart) {
    const ElementTree tree = buildElementTree("<a>0<a>1<a>2</a></a><b><a>3</a></b></a>");
    std::vector<std::string> texts;
    for (const TreeNode& found : descendantsByTag(tree.root, "a")) {
        texts.push_back(gatherText(found));
    }
    EXPECT_THAT(texts, testing::ElementsAre("12", "2", "3"));
    EXPECT_TRUE(descendantsByTag(tree.root, "A").empty());
}

TEST(TreeNode, OnlyAnElementCanBeSearched) {
    EXPECT_THAT(failureOf([] { descendantsByTag(buildElementTree("<!--x-->").root, "a"); }),
                testing::MatchesRegex(R"(src/tree/tree_node\.cpp\([0-9]+, [0-9]+\) )"
                                      R"(`node.kind == elementNode` : .*commentNode )"
                                      R"(\[AssertionDefect\])"));
}

TEST(TreeNode, CommentsAndCdataAreChildrenButNotText) {
    const ElementTree tree = buildElementTree("<a>\n<!--b--><![CDATA[c]]>d </a>");
    EXPECT_EQ(gatherText(tree.root), "\nd ");
    EXPECT_EQ(childNodeCount(tree.root), 4);
    EXPECT_EQ(childNodeCount(tree.root.children().back()), 0);
}

TEST(TreeNode, AttributesAreFoundByExactNameWithTheirLastValue) {
    const ElementTree tree = buildElementTree("<a Id=1 Id=2><b >");
    // NOLINTNEXTLINE(bugprone-unchecked-optional-access): `value` throws, which fails the test.
    const AttributeTable table = tree.root.attributes().value();
    EXPECT_EQ(attributeValue(table, "Id"), "2");
    EXPECT_FALSE(hasAttribute(table, "id"));
    EXPECT_EQ(failureOf([&] { attributeValue(table, "id"); }), "key not found: id [KeyError]");
    EXPECT_FALSE(tree.root.children().front().attributes());
}

}  // namespace
}  // namespace scraper
