#include "tree/html_reader.h"

#include "support.h"

namespace scraper {
namespace {

/// Shows what XML text would hide: where each text node ends, and the attributes as written.
std::string outline(const TreeNode& node) {
    if (!node.isElement()) {
        const bool isCdata = node.kind() == NodeKind::cdataNode;
        const char* label = isCdata ? "cdata" : "comment";
        return std::string(node.isText() ? "" : label).append("'").append(node.text()) + "'";
    }
    std::string text(node.tagName());
    for (const auto& [name, value] : node.attributes().value_or(AttributeTable{}).written) {
        text.append("[").append(name).append("=").append(value).append("]");
    }
    text += '(';
    for (const TreeNode& child : node.children()) {
        text.append(text.ends_with('(') ? "" : " ").append(outline(child));
    }
    return text + ')';
}

std::string treeOf(const std::string& page) {
    return outline(buildElementTree(page).root);
}

TEST(HtmlReader, TheRootIsTheWrapperUnlessThereIsOneNode) {
    const Cases cases{
        {"", "document()"},
        {"<DIV></dIv>", "div()"},
        {"text", "'text'"},
        {"<!DOCTYPE html>\n<html></html>\n", "document('\n' html() '\n')"},
        {"\xEF\xBB\xBF<a>x\0</a><b>"s, "a('x')"},
    };
    expectCases(treeOf, cases);
}

TEST(HtmlReader, TextIsSplitAtMarkupAndLeadingWhitespace) {
    const Cases cases{
        {" \t a b ", "document(' \t ' 'a b ')"},
        {"a & b", "document('a ' '&' ' ' 'b')"},
        {"a <1<", "document('a ' '<' '1' '<')"},
        {"a&b=2", "document('a' '&b' '=2')"},
        {"\r\n\r\fa\r\nb\r\rc", "document('\n\n' '\fa\nb\n\nc')"},
    };
    expectCases(treeOf, cases);
}

TEST(HtmlReader, CommentsAndTheLikeEndAtTheirMarkOrWithTheInput) {
    const Cases cases{
        {"<!-->a\r\n--><!--b", "document(comment'>a\n' comment'b')"},
        {"<![CDATA[<a>\r]]]><![CDATA[b", "document(cdata'<a>\n]' cdata'b')"},
        {"<!a <b> c>x<![cdata[y]]><!z <w>", "'x'"},
        {"<?>a?>x<?y", "'x'"},
    };
    expectCases(treeOf, cases);
}

TEST(HtmlReader, ReferencesInText) {
    const Cases cases{
        {"&lt;&gt;&amp;&apos;&quot;", "<>&'\""},
        {"&AElig;&nbsp;&zwnj;&Afr;", "\u00C6\u00A0\u200C\U0001D504"},
        {"&UnderBar;&OverBar;&CounterClockwiseContourIntegral;", "\u0332\u00AF\u2233"},
        {"a&unknown;&NBSP;&nvlt;&a.b-1;b", "ab"},
        {"&copy &lt &; &1;", "&copy &lt & &1;"},
        {"&#65;&#x4a;&#x4B &#13;", "AJK \r"},
        {"&#;&#x;&#X41;", "\0\0\0X41;"s},
        {"&#x7F;&#x80;&#x7FF;&#x800;&#xD800;", "\x7F\xC2\x80\xDF\xBF\xE0\xA0\x80\xED\xA0\x80"},
        {"&#x200000;&#2147483647;", "\xF8\x88\x80\x80\x80\xFD\xBF\xBF\xBF\xBF\xBF"},
        {"&#2147483648;&#x10000000000000041;&#0000000000000000000065;", "\uFFFD\uFFFDA"},
    };
    expectCases([](const std::string& page) { return gatherText(buildElementTree(page).root); },
                cases);
}

TEST(HtmlReader, Attributes) {
    const Cases cases{
        {R"(<a Class=x b = 'y"' c=""d hidden>)", "a[Class=x][b=y\"][c=][d=][hidden=]()"},
        {"<a b='  x \r\n\t y  ' c=' ' d='x y' e='x\ty' f='x '>",
         "a[b= x y][c=][d=x y][e=x y][f=x]()"},
        {"<a b='&amp;&nbsp; &#32;&copy'>", "a[b=&nbsp  &copy]()"},
        {"<a b=x\r\nc=/&lt;/>y", "a[b=x\r][c=/</]('y')"},
        {"<a b />x", "document(a[b=]() 'x')"},
    };
    expectCases(treeOf, cases);
}

TEST(HtmlReader, AFaultEndsTheStartTagAndTheRestIsContent) {
    const Cases cases{
        {"<a t='x & y' u=1>", "a[t=x & y](' ' 'u=1>')"},
        {"<a t=x&;y u=1>", "a[t=x&y](' ' 'u=1>')"},
        {"<a b/>", "a[b=]('/>')"},
        {"<a b= >", "a[b=]('>')"},
        {"<a b=c=d>", "a[b=c][=]('=d>')"},
        {"<a b='c'/d>", "a[b=c]('d>')"},
        {"<a b='c>d ", "a[b=c>d]()"},
        {"<a b=c", "a[b=c][=]()"},
        {"<a 1>", "a('1>')"},
        {"<a /b>", "a('b>')"},
    };
    expectCases(treeOf, cases);
}

TEST(HtmlReader, SomeStartTagsCloseTheInnermostElement) {
    const Cases cases{
        {"<p>a<P>b<div>c<p>d", "document(p('a') p('b' div('c' p('d'))))"},
        {"<li><p>a<li>b<dt><dd>", "document(li(p('a')) li('b') dt() dd())"},
        {"<input>a<option>b<input>", "document(input('a') option('b') input())"},
        {"<tr><td><th><tfoot/><tr>", "document(tr(td() th() tfoot()) tr())"},
        {"<optgroup><optgroup><option>", "document(optgroup() optgroup() option())"},
    };
    expectCases(treeOf, cases);
}

TEST(HtmlReader, VoidAndSelfClosedElementsTakeNoChildren) {
    const Cases cases{
        {"<a><br>x<img b=c><div/>y", "a(br() 'x' img[b=c]() div() 'y')"},
        {"<a><br></BR><hr/></hr>x", "a(br() hr() 'x')"},
        {"<a><br> </br>x", "document(a(br() ' ') 'x')"},
        {"<a><br </br>x", "document(a(br()) 'x')"},
        {"<a><div/></div>x", "document(a(div()) 'x')"},
    };
    expectCases(treeOf, cases);
}

TEST(HtmlReader, AMismatchedEndTagSkipsOnlyEndTagsAndWhitespace) {
    const Cases cases{
        {"<ul><li>a</ul><p>x</p>", "ul(li('a') p('x'))"},
        {"<b><i>x</b>text", "b(i('x') 'text')"},
        {"<b><i></u> </b>\n<!--c-->", "b(i() comment'c')"},
        {"<b><i></u> </I> </b>x", "document(b(i() ' ') 'x')"},
        {"<b><i></u>&unknown;</b>x", "document(b(i()) 'x')"},
        {"<b><i></></b>x", "document(b(i()) 'x')"},
        {"<b><i></u></u</b>x", "document(b(i()) 'x')"},
        {"<b></b c>", "document(b() 'c>')"},
        {"</a> </b>x", "document(' ' 'x')"},
    };
    expectCases(treeOf, cases);
}

TEST(HtmlReader, ScriptContentIsOrdinaryMarkup) {
    EXPECT_EQ(treeOf("<script>a&amp;<b>c</b></script>"), "script('a' '&' b('c'))");
}

}  // namespace
}  // namespace scraper
