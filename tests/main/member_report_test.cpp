#include "jsondoc/decoder.h"
#include "main/main.h"
#include "support.h"

namespace scraper {
namespace {

auto reportWith(std::string_view filter) {
    return [filter](const std::string& text) {
        return outputOf([&] { do_another_loop(decodeJsonDocument(text).root, 0, filter, {"H"}); });
    };
}

TEST(MemberReport, WalksObjectsAndMatchedArrays) {
    const Cases cases{
        {"7", "\n--------\n"},
        {"[]", "\n--------\n"},
        {R"({"a":{"resultItems":[{"x":1},7]},"e":{},"b":{"resultItems":3}})",
         "\n|H-a-resultItems [JArray]\nArray Elements: @[{\"x\":1}, 7]\nArray Length2\n"
         "WWWWWWWWWWWWWWW\n{\"x\":1}\n7\n\n--------\n\n\n--------\n\n|H-b-resultItems "
         "[JInt]\n"},
        {R"({"my resultItems!":{"x":1},"ResultItems":1,"a":[{"resultItems":1}]})",
         "|H-my resultItems!\n"},
        {R"({"resultItems":[{"resultItems":[]}]})",
         "|H-resultItems [JArray]\nArray Elements: @[{\"resultItems\":[]}]\nArray Length1\n"
         "WWWWWWWWWWWWWWW\n{\"resultItems\":[]}\n|H-resultItems-resultItems [JArray]\n"
         "Array Elements: @[]\nArray Length0\nWWWWWWWWWWWWWWW\n"},
    };
    expectCases(reportWith("resultItems"), cases);
}

TEST(MemberReport, AnArrayWithoutAKeyReportsOnlyItsElements) {
    const Cases cases{
        {R"([{"resultItems":1},2])", "|H-resultItems [JInt]\n\n--------\n"},
        {R"({"resultItems":[[{"resultItems":1.5}],null]})",
         "|H-resultItems [JArray]\nArray Elements: @[[{\"resultItems\":1.5}], null]\n"
         "Array Length2\nWWWWWWWWWWWWWWW\n[{\"resultItems\":1.5}]\n"
         "|H-resultItems-resultItems [JFloat]\nnull\n\n--------\n"},
    };
    expectCases(reportWith("resultItems"), cases);
}

TEST(MemberReport, AnEmptyFilterMatchesEveryKey) {
    EXPECT_EQ(reportWith("")(R"({"":{"a":true}})"), "|H-\n|H--a [JBool]\n");
}

}  // namespace
}  // namespace scraper
