/*
 * Checks how a web page is boiled down to a title, a few bullets and a short summary. Text is
 * split into lines, noise is dropped, and sentences with a keyword become the bullets; if there
 * are none, the first lines stand in. Most tests probe a limit from both sides, with padded text
 * of an exact length.
 */
#include "TovraCore/Services/HTMLArticleExtractor.h"

#include "Tests/Support/Fixtures.h"

#include <gmock/gmock.h>

using namespace testing;

namespace {

// The source's own title, 来源, is the last resort, so finding it in a result shows that the page
// offered none.
CrawledArticle extract(const QString& html, const QString& contentHint = {}) {
    return HTMLArticleExtractor::extract(html, {.id = "moj", .title = "来源", .contentHint = contentHint}, {7});
}

/// `start` filled up to `length` with a character that takes two UTF-16 units.
QString padded(const QString& start, qsizetype length) {
    // start must be no longer than length and hold only one-unit characters, since size() counts
    // units. The filler takes two, so an extractor that measured units would miss each limit.
    return start + u"𠮷"_s.repeated(length - start.size());
}

TEST(HTMLArticleExtractor, ReducesAPageToItsKeySentences) {
    const QStringList bullets{"客观题考试 将于九月十一日在全国举行", "网上报名自六月十二日开始至六月底结束",
                              "今年的大纲共有三十处内容与去年不同"};
    // The second mention of the exam ends in a question mark and has its space elsewhere, yet it
    // counts as a repeat. The summary joins the first two bullets with a space.
    EXPECT_EQ(extract(R"(<title>网站</title><nav><p>菜单里这句话也提到考试但是不算正文</p></nav>
                         <h1>公告</h1>
                         <p>摘要：客观题考试&nbsp;　<b>将于九月十一日在全国举行</b>。这一句虽然足够长但是里面没有关键词语！</p>
                         <p>网上报名自六月十二日开始至六月底结束；客观题考试将于 九月十一日在全国举行?今年的大纲共有三十处内容与去年不同)"),
              (CrawledArticle{"moj", "公告", bullets[0] + ' ' + bullets[1], bullets, {7}}));
    EXPECT_EQ(extract("<p>太短</p>"), (CrawledArticle{"moj", "来源", "", {}, {7}}));
}

TEST(HTMLArticleExtractor, TakesTheTitleFromTheHeadingThenThePageThenTheSource) {
    const std::pair<QString, QString> cases[] = {
        {"<title>页</title><header><H1 id=x> 甲<b>乙</b>\n&amp;丙</h1></header><h1>丁</h1>", "甲 乙 &amp;丙"},
        {"<title>页</title><h1><img src=x></h1><h1>丁</h1>", "页"},
        {"<title> </title>", ""},
        {"<h1></h1><title>没有结束", "来源"},
    };
    // Only the first h1 counts: if it has no text, the page title is next, not a later h1. A blank
    // title still counts as found and gives an empty string, but one that is never closed does
    // not.
    for (const auto& [html, title] : cases)
        EXPECT_EQ(extract(html).title, title);
}

TEST(HTMLArticleExtractor, CutsALongTitleBetweenCharacters) {
    // An accented letter of two code points and a character of two UTF-16 units each count as one.
    const QString accented = u"e\u0301"_s;
    const QString wide = u"𠮷"_s;
    // The limit is 120 characters with the ellipsis included: 121 accents become 119 plus the
    // mark, and 題 with 200 more becomes 1 + 118 plus the mark.
    const std::pair<QString, QString> cases[] = {
        {accented.repeated(120), accented.repeated(120)},
        {accented.repeated(121), accented.repeated(119) + u'…'},
        {u"題"_s + wide.repeated(200), u"題"_s + wide.repeated(118) + u'…'},
    };
    for (const auto& [heading, title] : cases)
        EXPECT_EQ(extract(u"<h1>"_s + heading + u"</h1>"_s).title, title);
}

TEST(HTMLArticleExtractor, DropsShortLinesNoiseAndRepeatsOfTheTitle) {
    const QString title = "一二三四五六七八九十";
    const auto linesOf = [&](const QString& line) { return extract("<h1>" + title + "</h1>" + line).bullets; };

    // Each line sits just inside a rule: 7 characters are too few, and 10 minus the three of 摘要：
    // leave 7 as well. Navigation words and breadcrumbs count as noise below 100, and a line
    // containing the title below 70. 首页 is dropped even at 150.
    for (const QString& line : {padded("", 7), padded("摘要：", 10), padded("首页", 150), padded("上一篇", 99),
                                padded("法律职业资格>", 99), padded("见" + title, 69)})
        EXPECT_THAT(linesOf(line), IsEmpty());
    // The same rules from the other side. At 20 characters, the breadcrumb phrase or the > alone
    // is not enough to drop a line.
    for (const QString& line : {padded("", 8), padded("上一篇", 100), padded("法律职业资格>", 100),
                                padded("法律职业资格", 20), padded(">", 20), padded("见" + title, 70)})
        EXPECT_THAT(linesOf(line), ElementsAre(line));
    EXPECT_THAT(linesOf("摘要： 摘要: 摘要 12345678"), ElementsAre("12345678"));
    // Each line contains the empty string, so an empty title must not make every line a repeat of
    // it.
    EXPECT_THAT(extract("<title></title>12345678").bullets, ElementsAre("12345678"));
}

TEST(HTMLArticleExtractor, TakesTwelveSentencesOfAReadableLength) {
    QStringList sentences{padded("考试", 15), padded("考试", 221), padded("考试", 220)};
    for (qsizetype length = 16; length < 30; ++length)
        sentences.append(padded("考试", length));
    // Lengths 15 and 221 fall outside the range of 16 to 220. The other fifteen sentences qualify,
    // and the first twelve are kept in page order.
    EXPECT_EQ(extract(sentences.join(u'。')).bullets, sentences.mid(2, 12));
}

TEST(HTMLArticleExtractor, ReadsThreeHundredAndFiftyLinesFromTheHint) {
    QStringList lines;
    for (int number = 1; number <= 400; ++number)
        lines.append(u"line number %1."_s.arg(number));
    for (const int number : {9, 10, 350, 351, 359, 360})
        lines[number - 1] += "考试";
    const QString html = lines.join(u'\n').replace("line", "this is line");
    const auto line = [](int number) { return u"this is line number %1.考试"_s.arg(number); };

    EXPECT_THAT(extract(html, "number 10").bullets, ElementsAre(line(10), line(350), line(351), line(359)));
    EXPECT_THAT(extract(html, "nowhere").bullets, ElementsAre(line(9), line(10), line(350)));
}

TEST(HTMLArticleExtractor, FallsBackOnTheFirstLines) {
    const CrawledArticle article =
        extract(padded("甲", 200) + '\r' + padded("乙", 200) + "\u2028the third\u0085the fourth\vthe fifth\fthe sixth");
    EXPECT_THAT(article.bullets,
                ElementsAre(padded("甲", 180), padded("乙", 180), "the third", "the fourth", "the fifth"));
    // The summary is at most 360 characters: 180, a space and 179 of the second line.
    EXPECT_EQ(article.summary, padded("甲", 180) + ' ' + padded("乙", 179));
}

} // namespace
