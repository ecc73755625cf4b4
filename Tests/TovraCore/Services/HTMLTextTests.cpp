/*
 * Checks the step from HTML to plain text. Whole blocks such as scripts and menus go first, then
 * single tags, which become a line break or a space, and character references are decoded last.
 */
#include "TovraCore/Services/HTMLText.h"

#include "Tests/Support/Fixtures.h"

#include <gmock/gmock.h>

namespace {

TEST(HTMLText, RemovesBlocksThenTags) {
    // Scripts go before menus, so a </nav> inside a script does not end the menu around it. A
    // block that is never closed loses only its tag.
    const std::pair<QString, QString> cases[] = {
        {"a<SCRIPT src=x>if (1<2) '</p></nav>'</Script>b<script></script>c", "a\nb\nc"},
        {"<style>1</style><noscript>2</noscript><svg>3</svg><header>4</header><footer>5</footer>", "\n\n\n\n\n"},
        {"<nav>a<script></nav></script>b</nav>c", "\nc"},
        {"<nav>never closed", " never closed"},
        {"a<P class=x>b</p>c<br/>d<pre>e<b>f</b>g", "a\nb\nc\nd\ne f g"},
        {"<div><li><h1><h2><h3><h4><h5><h6><section><article><tr><td>", "\n\n\n\n\n\n\n\n\n\n\n "},
        {"a<>b<i\n<i>c<p", "a<>b c<p"},
    };
    for (const auto& [html, text] : cases)
        EXPECT_EQ(HTMLText::plainText(html), text);
}

TEST(HTMLText, DecodesCharacterReferences) {
    // The order shows: "&amp;lt;" ends up as <, but "&amp;nbsp;" stops at "&nbsp;".
    const std::pair<QString, QString> cases[] = {
        {"&nbsp;&quot;&#39;&apos;&ldquo;&rdquo;&lsquo;&rsquo;&mdash;&hellip;&middot;", " \"''“”‘’—…·"},
        {"&lt;p&gt; &amp;lt; &amp;nbsp; &amp;#65; &#38;#65; &copy;", "<p> < &nbsp; A &#65; &copy;"},
        {"&#x6cD5;&#27861;&#x20BB7;!", "法法𠮷!"},
    };
    for (const auto& [html, text] : cases)
        EXPECT_EQ(HTMLText::plainText(html), text);

    // Left as written: 4294967361 is 2^32 + 65 and would pass for an A if it wrapped at 32 bits.
    const QString unreadable = "&#X41;&#4a;&#xD800;&#x110000;&#4294967361;&#;&#65";
    EXPECT_EQ(HTMLText::plainText(unreadable), unreadable);
}

TEST(HTMLText, RemovesAHugeScriptLikeAnyOther) {
    EXPECT_EQ(HTMLText::plainText("a<script>" + u"if (a<b) f();\n"_s.repeated(80'000) + "</script>b"), "a\nb");
}

} // namespace
