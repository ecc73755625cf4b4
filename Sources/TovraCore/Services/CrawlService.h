#pragma once

#include "TovraCore/Services/CSVParser.h"
#include "TovraCore/Services/Download.h"
#include "TovraCore/Services/HTMLArticleExtractor.h"

/// Where the question bank is fetched from. Each is a host name, reached by https, or the whole origin
/// "http://127.0.0.1:<port>" of a local mirror.
struct BankMirrors {
    QString cdnHost;
    QString rawHost;

    /// `TOVRA_BANK_CDN_HOST` and `TOVRA_BANK_RAW_HOST`, or the public hosts where they are unset or empty.
    static BankMirrors fromEnvironment();

    /// The addresses of one of the two files, in the order to try them.
    QStringList urls(QuestionKind kind) const;
};

/// Hands out the network when a fetch first needs it, so that a session that fetches nothing never starts Qt's
/// network stack. What it hands out must outlive the service.
using NetworkSource = std::function<QNetworkAccessManager&()>;

/// The program's only network client. Pages and files are taken apart on a background thread; a callback runs
/// later, on the service's thread. Destroying the service aborts its downloads and drops their callbacks.
class CrawlService : public QObject {
    Q_OBJECT

public:
    /// Left as Qt makes it, the network follows the system's proxy except on loopback.
    CrawlService(NetworkSource network, BankMirrors mirrors, Clock now = Instant::now, FetchLimits limits = {});
    /// `network` must outlive the service.
    CrawlService(QNetworkAccessManager& network, BankMirrors mirrors, Clock now = Instant::now,
                 FetchLimits limits = {});

    void fetchArticle(const InfoSource& source, const FetchCallback<CrawledArticle>& done);

    /// The single-choice rows, then the multiple-choice rows; or nothing at all when either file fails.
    void fetchQuestionBankRows(const FetchCallback<QList<ParsedQuestionRow>>& done);

private:
    /// The body of the first of `urls` that answers with a bank of a believable size, or the failure of the last.
    void firstData(QStringList urls, const FetchCallback<QByteArray>& done);

    NetworkSource m_network;
    BankMirrors m_mirrors;
    Clock m_now;
    FetchLimits m_limits;
};
