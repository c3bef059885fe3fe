#include "scrap/entry_descriptor.h"

#include "support.h"

namespace scraper {
namespace {

TEST(EntryDescriptor, TextFormShowsEveryFieldInOrder) {
    const EntryDescriptor record{"1", "2", "3", "4", "5", "6", "7", "8", {"it's", ""}, true};
    EXPECT_EQ(descriptorText(record),
              R"((name: "1", html_tag: "2", html_context_tag: "3", html_context_attrs: "4", )"
              R"(html_context_key: "5", contains_string: "6", aattrs: "7", attrs_key: "8", )"
              R"(content: @["it\'s", ""], getInline: true))");
}

TEST(EntryDescriptor, Quoting) {
    const Cases cases{
        {"\a\b\t\n\v\f\r\x1B", R"("\a\b\t\n\v\f\r\e")"},
        {"\"'\\", R"("\"\'\\")"},
        {"\0\x06\x0E\x1A\x1F\x7F ~"s, R"("\x00\x06\x0E\x1A\x1F\x7F ~")"},
        {"\xC3\xBC\xFF", "\"\xC3\xBC\xFF\""},
    };
    expectCases(quotedText, cases);
}

}  // namespace
}  // namespace scraper
