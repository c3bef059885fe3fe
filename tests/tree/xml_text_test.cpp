#include "tree/xml_text.h"

#include "support.h"
#include "tree/html_reader.h"
#include "tree/listing_order.h"
#include "tree/murmur_hash.h"

namespace scraper {
namespace {

std::string xmlOf(const std::string& page) {
    return xmlText(buildElementTree(page).root);
}

TEST(XmlText, Layout) {
    const Cases cases{
        {"", "<document />"},
        {"<div><p>a</p><br></div>", "<div>\n  <p>a</p>\n  <br />\n</div>"},
        {"<ul><li><b>x</b><i>y</i>z</li></ul>", "<ul>\n  <li>  <b>x</b>  <i>y</i>z</li>\n</ul>"},
        {"<p>\n  <span>a</span> <b>c</b>\n</p>", "<p>\n  <span>a</span> <b>c</b>\n</p>"},
        {"<p>x<a><b></b></a></p>", "<p>x<a>  <b /></a></p>"},
        {"<a><!--x--><b></b></a>", "<a><!-- x -->\n  <b />\n</a>"},
    };
    expectCases(xmlOf, cases);
}

TEST(XmlText, Escaping) {
    const Cases cases{
        {"<p>&amp;&lt;>\"'</p>", "<p>&amp;&lt;&gt;&quot;&apos;</p>"},
        {"<p a=\"&amp;<>&quot;'\">", "<p a=\"&amp;&lt;&gt;&quot;'\" />"},
        {"<!--<'-->", "<!-- &lt;&apos; -->"},
        {"<![CDATA[<'&]]>", "<![CDATA[<'&]]>"},
    };
    expectCases(xmlOf, cases);
}

TEST(XmlText, AttributesAreListedInSlotOrder) {
    const Cases cases{
        {"<a href=1 id=2 class=3 type=4>", R"(<a type="4" class="3" id="2" href="1" />)"},
        {"<a title=1 height=2 title=3>", R"(<a title="3" height="2" />)"},
        {"<a height=1 title=2>", R"(<a height="1" title="2" />)"},
    };
    expectCases(xmlOf, cases);
}

/// Distinct names whose home is the last slot of 64, but a middle one of 128.
std::vector<std::string> collidingNames(std::size_t count) {
    std::vector<std::string> names;
    for (int number = 0; names.size() < count; ++number) {
        if (const std::string name = std::to_string(number); murmurHash3(name) % 128 == 63) {
            names.push_back(name);
        }
    }
    return names;
}

TEST(XmlText, ProbingWrapsAroundAndTheTableDoublesForThe44thName) {
    const std::vector<std::string> names = collidingNames(44);
    const auto listed = [&](std::size_t count) {
        std::vector<Attribute> written;
        for (const std::string& name : std::span(names).first(count)) {
            written.push_back({name, ""});
        }
        return listingOrder({written});
    };
    EXPECT_EQ(listed(43).front().name, names[1]);
    EXPECT_EQ(listed(43).back().name, names[0]);
    EXPECT_EQ(listed(44).front().name, names[1]);
    EXPECT_EQ(listed(44).at(42).name, names[0]);
    EXPECT_EQ(listed(44).back().name, names[43]);
}

}  // namespace
}  // namespace scraper
