#include "main/main.h"
#include "support.h"

namespace scraper {
namespace {

TEST(WholeWord, OnlyTheNeighboursOfAnOccurrenceDecide) {
    const Cases cases{
        {"", ""},
        {"-a- (-a-) -a--a-", "X (X) XX"},
        {"b-a- -a-1 _-a- -a-\xC3", "b-a- -a-1 _-a- -a-\xC3"},
    };
    expectCases([](const std::string& text) { return replaceWholeWord(text, "-a-", "X"); }, cases);
    EXPECT_EQ(replaceWholeWord("a... ", "..", "X"), "a.X ");
    EXPECT_EQ(replaceWholeWord("a b", "", "X"), "a b");
}

}  // namespace
}  // namespace scraper
