/*
 * Boils a page down to a title, a few bullets and a summary. The text is cut into lines, lines of
 * navigation, advertising or the repeated title are dropped, and sentences with an exam keyword
 * are picked from the rest. Each step works on the result of the one before: the title must be
 * known before the lines are filtered, and the summary is taken from the bullets. If no sentence
 * qualifies, the first lines serve as bullets.
 */
#include "TovraCore/Services/HTMLArticleExtractor.h"

#include "TovraCore/Services/HTMLText.h"
#include "TovraCore/Services/QuestionSelector.h"

#include <QSet>

#include <algorithm>
#include <cstring>
#include <span>

namespace HTMLArticleExtractor {

namespace {

constexpr qsizetype shortestLine = 8;
constexpr qsizetype longestNavigationLine = 99;
constexpr qsizetype titleMargin = 60;
constexpr qsizetype mostLines = 350;
constexpr qsizetype shortestSentence = 16;
constexpr qsizetype longestSentence = 220;
constexpr qsizetype mostBullets = 12;
constexpr qsizetype fallbackLines = 5;
constexpr qsizetype longestFallbackLine = 180;
constexpr qsizetype longestSummary = 360;
/// A headline longer than this is no headline, and would weigh on every screen that lists the news.
constexpr qsizetype longestTitle = 120;

constexpr QStringView lineBreaks = u"\n\v\f\r\x85\u2028\u2029";
constexpr QStringView sentenceSeparators = u"。；;！？!?";
// The forms with a colon come before the bare word; the other way round, stripping the word first
// would leave the colon at the start of the line.
constexpr QStringView summaryPrefixes[] = {u"摘要：", u"摘要:", u"摘要"};
constexpr QStringView noisePhrases[] = {u"首页", u"免责声明", u"版权声明", u"点击查看", u"完整版", u"扫码", u"免费领"};
constexpr QStringView navigationPhrases[] = {u"上一篇", u"下一篇", u"编辑推荐"};
constexpr QStringView sentenceKeywords[] = {u"新增", u"修订",   u"修改",   u"施行", u"考试时间", u"考试", u"大纲",
                                            u"报名", u"客观题", u"主观题", u"合格", u"成绩",     u"考点", u"变化",
                                            u"取消", u"调整",   u"重点",   u"新法", u"司法部"};

bool containsAny(QStringView text, std::span<const QStringView> phrases) {
    return std::ranges::any_of(phrases, [&](QStringView phrase) { return text.contains(phrase); });
}

/// The pieces between `separators` with their white space collapsed, leaving out those that are too short.
QStringList split(QStringView text, QStringView separators, qsizetype shortest) {
    QStringList pieces;
    while (!text.isEmpty()) {
        // Without a separator this is the whole length, so the last piece is still taken and `mid`
        // then yields an empty view that ends the loop. The length is that of the raw piece;
        // callers measure again after white space has been collapsed.
        const qsizetype end = std::ranges::find_first_of(text, separators) - text.begin();
        if (end >= shortest)
            pieces.append(text.first(end).toString().simplified());
        text = text.mid(end + 1);
    }
    return pieces;
}

QString findTitle(const QString& html, const InfoSource& source) {
    // An `h1` that is missing or holds no words, such as one around an image, gives way to the
    // page's `title` element, and `source.title` stands in when there is none.
    const QString heading = HTMLText::firstElement(html, u"h1").value_or(QString());
    return heading.isEmpty() ? HTMLText::firstElement(html, u"title").value_or(source.title) : heading;
}

/// At most `longestTitle` characters, the last of them an ellipsis when some were cut.
QString shortened(const QString& title) {
    // Comparing sizes with the prefix tells whether something was cut. A title of 120 characters
    // stays whole; one of 121 becomes its first 119 and the ellipsis.
    const QString start = Text::prefix(title, longestTitle);
    return start.size() == title.size() ? title : Text::prefix(start, longestTitle - 1) + u'…';
}

bool isNoise(const QString& line, qsizetype length) {
    if (containsAny(line, noisePhrases))
        return true;
    const bool isBreadcrumb = line.contains(u"法律职业资格") && line.contains(u'>');
    // These phrases also occur in real paragraphs, so they condemn a line of up to 99 characters,
    // whereas the noise phrases above do so at any length.
    return length <= longestNavigationLine && (isBreadcrumb || containsAny(line, navigationPhrases));
}

/// The page chooses both texts, and can make `QString::contains` quadratic; `memmem` stays linear.
bool containsTitle(const QString& line, const QByteArray& title) {
    // A match of UTF-8 bytes is a match of the characters, as no character's encoding begins
    // inside another's. `memmem` finds an empty title everywhere, hence the check for one.
    const QByteArray bytes = line.toUtf8();
    return !title.isEmpty() && memmem(bytes.data(), bytes.size(), title.data(), title.size());
}

QStringList articleLines(const QString& html, const QString& title, const QString& contentHint) {
    const QByteArray titleBytes = title.toUtf8();
    const qsizetype titleLength = Text::length(title);

    // Character references can spell marks that the page as written does not hold in a row.
    QStringList lines;
    for (QString& line : split(Text::streamSafe(HTMLText::plainText(html)), lineBreaks, shortestLine)) {
        for (const QStringView prefix : summaryPrefixes) {
            if (line.startsWith(prefix))
                line = line.sliced(prefix.size()).trimmed();
        }
        const qsizetype length = Text::length(line);
        // With a title of 20 characters, a line that contains it is dropped below 80 characters; a
        // longer one is likely to say more and stays.
        const bool repeatsTitle = length < titleLength + titleMargin && containsTitle(line, titleBytes);
        if (length >= shortestLine && !repeatsTitle && !isNoise(line, length))
            lines.append(line);
    }

    // The article starts at the first line with the hint. An empty hint matches the first line,
    // and one that is not found leaves the start where it is.
    const auto hinted = std::ranges::find_if(lines, [&](const QString& line) { return line.contains(contentHint); });
    return lines.mid(hinted == lines.end() ? 0 : hinted - lines.begin(), mostLines);
}

QStringList keySentences(const QStringList& lines) {
    QStringList sentences;
    QSet<QString> seen;
    for (const QString& line : lines) {
        for (const QString& sentence : split(line, sentenceSeparators, shortestSentence)) {
            const qsizetype length = Text::length(sentence);
            if (length < shortestSentence || length > longestSentence || !containsAny(sentence, sentenceKeywords))
                continue;
            // Repeats are recognised by their normalized form, while the bullet keeps the wording
            // that came first.
            const QString key = QuestionSelector::normalize(sentence);
            if (seen.contains(key))
                continue;
            seen.insert(key);
            sentences.append(sentence);
            if (sentences.size() == mostBullets)
                return sentences;
        }
    }
    return sentences;
}

} // namespace

CrawledArticle extract(const QString& page, const InfoSource& source, Instant fetchedAt) {
    const QString html = Text::streamSafe(page);
    const QString title = findTitle(html, source);
    // The lines are filtered with the full title; the shortened one could end in an ellipsis that
    // the page's text does not have.
    const QStringList lines = articleLines(html, title, source.contentHint);
    QStringList bullets = keySentences(lines);
    if (bullets.isEmpty()) {
        for (const QString& line : lines.mid(0, fallbackLines))
            bullets.append(Text::prefix(line, longestFallbackLine));
    }
    // Two sentences of 220 characters and the space between them make 441, so the cut to 360 can
    // fall inside the second.
    return {.sourceID = source.id,
            .title = shortened(title),
            .summary = Text::prefix(bullets.mid(0, 2).join(u' '), longestSummary),
            .bullets = bullets,
            .fetchedAt = fetchedAt};
}

} // namespace HTMLArticleExtractor
