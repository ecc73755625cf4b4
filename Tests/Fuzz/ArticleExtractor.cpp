/*
 * Feeds arbitrary bytes to the article extractor as a page and checks that the article keeps its
 * size limits and holds sound text.
 */
#include "Tests/Fuzz/Fuzzing.h"
#include "TovraCore/Platform/Text.h"
#include "TovraCore/Services/HTMLArticleExtractor.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const InfoSource source{.id = u"source"_s, .title = u"來源"_s, .contentHint = u"公告"_s};
    // `fromUtf8` replaces invalid bytes, so broken UTF-16 in the result must come from the
    // extractor's own cutting or decoding.
    const CrawledArticle article = HTMLArticleExtractor::extract(QString::fromUtf8(inputBytes(data, size)), source, {});

    // Cutting between the two halves of a surrogate pair would leave invalid UTF-16.
    require(article.title.isValidUtf16() && article.summary.isValidUtf16(), "no character is cut in two");
    require(Text::length(article.summary) <= 360 && article.bullets.size() <= 12, "the article is short");
    for (const QString& bullet : article.bullets)
        require(!bullet.isEmpty() && Text::length(bullet) <= 220 && bullet.isValidUtf16(), "a bullet is sound");
    // Character references are decoded late, and must not make a run of marks that the page did not hold.
    for (const QString& text : article.bullets + QStringList{article.title, article.summary})
        require(Text::streamSafe(text) == text, "no character carries more than 30 marks");
    return 0;
}
