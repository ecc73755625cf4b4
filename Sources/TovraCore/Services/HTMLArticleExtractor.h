#pragma once

#include "TovraCore/Models/ExamInfo.h"
#include "TovraCore/Platform/Instant.h"

/// What is worth showing of one information source's page.
struct CrawledArticle {
    QString sourceID;
    QString title;
    /// At most 360 characters.
    QString summary;
    /// Up to twelve sentences about the exam or, when the page has none, its first lines.
    QStringList bullets;
    Instant fetchedAt;

    bool operator==(const CrawledArticle&) const = default;
};

namespace HTMLArticleExtractor {

/// Never fails: a page without usable text gives a title, no bullets and an empty summary. No text of the article
/// holds more than 30 combining marks in a row.
CrawledArticle extract(const QString& page, const InfoSource& source, Instant fetchedAt);

} // namespace HTMLArticleExtractor
