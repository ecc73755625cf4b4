/*
 * Fetches pages and question-bank files and turns their bodies into parsed results. Each download
 * hands its body to a callback, which moves the parsing to the background and has the outcome
 * passed on to the caller's `done`. Failures take the same way as values, as the `CrawlError` side
 * of a `Fetched`, so a later stage is skipped once an earlier one fails. The two bank files are
 * fetched one after the other, each from its mirrors in turn, and parsed together once both are
 * held.
 */
#include "TovraCore/Services/CrawlService.h"

#include "TovraCore/Platform/Background.h"

#include <QRegularExpression>

namespace {

/// The real bank has about a thousand questions a file; a file far larger is not the bank.
constexpr qsizetype mostBankRows = 10000;

QString setting(const char* name, const QString& standard) {
    const QString value = qEnvironmentVariable(name);
    return value.isEmpty() ? standard : value;
}

QString origin(const QString& host) {
    static const QRegularExpression localMirror(uR"(\Ahttp://127\.0\.0\.1:[0-9]+\z)"_s);
    return localMirror.match(host).hasMatch() ? host : u"https://"_s + host;
}

/// A download's callback that goes on with `next`, or passes the failure to `done`.
template <class T>
FetchCallback<QByteArray> onBody(FetchCallback<T> done, std::function<void(const QByteArray&)> next) {
    return [done = std::move(done), next = std::move(next)](const Fetched<QByteArray>& fetched) {
        if (const auto* body = std::get_if<QByteArray>(&fetched))
            next(*body);
        else
            done(std::get<CrawlError>(fetched));
    };
}

/// `work`'s result, or the description of the `Error` that it threw, in the background.
template <class T>
void attemptInBackground(QObject* owner, FetchCallback<T> done, auto work) {
    // The declared return type lets the value and the failure both become a `Fetched<T>`. A
    // `CrawlError` thrown by `work` is caught here as well, being an `Error`, and is rebuilt from
    // its description.
    const std::function<Fetched<T>()> attempt = [work = std::move(work)]() -> Fetched<T> {
        try {
            return work();
        } catch (const Error& error) {
            return CrawlError(error.description());
        }
    };
    runInBackground<Fetched<T>>(*owner, attempt, std::move(done));
}

QList<ParsedQuestionRow> parseBank(const QByteArray& single, const QByteArray& multiple) {
    QList<ParsedQuestionRow> rows = QuestionBankCSVParser::parse(single, QuestionKind::single);
    rows += QuestionBankCSVParser::parse(multiple, QuestionKind::multiple);
    return rows;
}

} // namespace

BankMirrors BankMirrors::fromEnvironment() {
    return {.cdnHost = setting("TOVRA_BANK_CDN_HOST", u"cdn.jsdelivr.net"_s),
            .rawHost = setting("TOVRA_BANK_RAW_HOST", u"raw.githubusercontent.com"_s)};
}

QStringList BankMirrors::urls(QuestionKind kind) const {
    const QString file =
        u"/eval/datasets/objective/mcq_%1_nje.csv"_s.arg(kind == QuestionKind::single ? u"sing" : u"mult");
    return {origin(cdnHost) + u"/gh/FudanDISC/DISC-LawLLM@main"_s + file,
            origin(rawHost) + u"/FudanDISC/DISC-LawLLM/main"_s + file};
}

CrawlService::CrawlService(NetworkSource network, BankMirrors mirrors, Clock now, FetchLimits limits)
    : m_network(std::move(network)), m_mirrors(std::move(mirrors)), m_now(std::move(now)), m_limits(limits) {}

CrawlService::CrawlService(QNetworkAccessManager& network, BankMirrors mirrors, Clock now, FetchLimits limits)
    : CrawlService([&network]() -> QNetworkAccessManager& { return network; }, std::move(mirrors), std::move(now),
                   limits) {}

void CrawlService::fetchArticle(const InfoSource& source, const FetchCallback<CrawledArticle>& done) {
    const auto extract = [this, source, done](const QByteArray& page) {
        // The clock is read when the body arrives, before the work is handed over, and everything
        // else is captured by value, so the background code does not touch the service.
        attemptInBackground(this, done, [page, source, fetchedAt = m_now()] {
            return HTMLArticleExtractor::extract(QString::fromUtf8(page), source, fetchedAt);
        });
    };
    download(m_network(), source.url, m_limits, *this, onBody(done, extract));
}

void CrawlService::fetchQuestionBankRows(const FetchCallback<QList<ParsedQuestionRow>>& done) {
    const auto fetchMultiple = [this, done](const QByteArray& single) {
        const auto parse = [this, done, single](const QByteArray& multiple) {
            attemptInBackground(this, done, [single, multiple] { return parseBank(single, multiple); });
        };
        firstData(m_mirrors.urls(QuestionKind::multiple), onBody(done, parse));
    };
    firstData(m_mirrors.urls(QuestionKind::single), onBody(done, fetchMultiple));
}

// `urls` must hold at least one address. With two, a failure of the first calls this again with
// the second alone; when that fails too, the list is empty and its failure goes to `done`.
void CrawlService::firstData(QStringList urls, const FetchCallback<QByteArray>& done) {
    const QString url = urls.takeFirst();
    const FetchCallback<QByteArray> next = [this, urls, done](const Fetched<QByteArray>& fetched) {
        if (std::holds_alternative<CrawlError>(fetched) && !urls.isEmpty())
            firstData(urls, done);
        else
            done(fetched);
    };
    // Counting reads no more than 10,001 rows, but a few rows can fill the whole 16 MiB.
    const auto check = [this, next](const QByteArray& body) {
        // The result goes to `next` and not to `done`, so a file with too many rows counts as a
        // failed mirror and the following one is tried. Counting up to 10,001 is enough to tell:
        // exactly 10,000 rows pass.
        attemptInBackground(this, next, [body] {
            if (QuestionBankCSVParser::dataRowCount(body, mostBankRows + 1) > mostBankRows)
                throw CrawlError(u"題庫檔案過大（超過 %1 題），已略過"_s.arg(mostBankRows));
            return body;
        });
    };
    download(m_network(), url, m_limits, *this, onBody(next, check));
}
