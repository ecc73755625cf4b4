/*
 * Fetches new content in a chain of callbacks: the crawlable sources one after another, then the
 * question bank, then the closing step that stores the log and tells the user. Each step hands the
 * log lines so far to the next, and a failed step adds a line instead of breaking the chain.
 * m_isRefreshing admits one refresh at a time and is cleared only in finishRefresh(), so every
 * path has to end there.
 */
#include "Tovra2027/App/AppModel.h"

#include "TovraCore/Platform/Background.h"
#include "TovraCore/Services/RemoteQuestionFactory.h"

#include <algorithm>

void AppModel::autoRefreshIfNeeded() {
    constexpr double oneDay = 86400;
    const std::optional<Instant> last = settings().lastRefreshAt;
    // Refreshes when there has been no successful refresh yet or the last is at least 86400
    // seconds old. A last time in the future gives a negative age and so no refresh.
    if (settings().autoRefresh && (!last || now() - *last >= oneDay))
        refreshContent(true);
}

void AppModel::refreshContent(bool silent) {
    // Sets the flag and learns its old value in one step. A request during a running refresh is
    // dropped, even if it is the user's own and the running one is silent.
    if (std::exchange(m_isRefreshing, true))
        return;
    announceChange();
    performRefresh(silent, 0, {});
}

void AppModel::performRefresh(bool silent, qsizetype sourceIndex, const QList<CrawlLog>& logs) {
    const QList<InfoSource>& sources = content().sources;
    // With three sources of which the second is not crawlable, the calls fetch index 0, then index
    // 2, and then go on to the question bank.
    while (sourceIndex < sources.size() && !sources[sourceIndex].crawlable)
        ++sourceIndex;

    if (sourceIndex < sources.size()) {
        // The callback outlives this call, so it captures copies of the arguments. It finds the
        // source again by its index, which relies on the content's sources staying in place during
        // a refresh.
        m_crawler.fetchArticle(sources[sourceIndex], [=, this](const Fetched<CrawledArticle>& article) {
            performRefresh(silent, sourceIndex + 1,
                           logs + QList{mergeArticle(content().sources[sourceIndex], article)});
        });
    } else {
        m_crawler.fetchQuestionBankRows([=, this](const Fetched<QList<ParsedQuestionRow>>& rows) {
            mergeQuestionBank(rows, [=, this](const CrawlLog& line) { finishRefresh(silent, logs + QList{line}); });
        });
    }
}

CrawlLog AppModel::mergeArticle(const InfoSource& source, const Fetched<CrawledArticle>& fetched) {
    const auto line = [&](bool success, const QString& message) {
        return CrawlLog{.title = source.title, .success = success, .message = message, .date = now()};
    };
    // A failure returns before the store is touched, so what was fetched earlier stays.
    if (const auto* error = std::get_if<CrawlError>(&fetched))
        return line(false, u"抓取失敗，沿用本地內容（%1）"_s.arg(error->description()));

    const auto& article = std::get<CrawledArticle>(fetched);
    QStringList bullets;
    for (const QString& bullet : article.bullets)
        bullets.append(u"• "_s + bullet);
    // The id depends on the source alone, so it is the same at every refresh, and updates() shows
    // just one entry per id. Not being curated, the entry sorts after curated ones of the same
    // day.
    m_store->addRemoteUpdates({{.id = u"crawl-"_s + source.id,
                                .date = m_store->todayKey(),
                                .title = article.title,
                                .summary = article.summary,
                                .detail = bullets.join(u'\n'),
                                .sourceID = source.id,
                                .sourceURL = source.url,
                                .category = u"自動抓取"_s,
                                .tags = {source.kind},
                                .isCurated = false,
                                .fetchedAt = article.fetchedAt}});
    return line(true, u"抓到 %1 條重點；已寫入考情"_s.arg(bullets.size()));
}

// `done` must be called exactly once on every path, since it carries the refresh to its end.
void AppModel::mergeQuestionBank(const Fetched<QList<ParsedQuestionRow>>& fetched,
                                 const std::function<void(const CrawlLog&)>& done) {
    const auto line = [this](bool success, const QString& message) {
        const QString title = success ? u"2018—2022 客觀題公開題庫"_s : u"客觀題公開題庫"_s;
        return CrawlLog{.title = title, .success = success, .message = message, .date = now()};
    };
    if (const auto* error = std::get_if<CrawlError>(&fetched))
        return done(
            line(false, u"題庫抓取失敗，沿用本地 %1 題（%2）"_s.arg(questions().size()).arg(error->description())));
    if (!m_classifier)
        return done(line(false, u"分類規則未載入，沿用本地題庫"_s));

    QMap<QString, ExamPaper> subjectPapers;
    for (const Subject& each : content().subjects)
        subjectPapers.insert(each.id, subject(each.id)->paper);
    const auto& rows = std::get<QList<ParsedQuestionRow>>(fetched);
    // One more than there is room for tells that the store is full; the rows after it need no classifying.
    const qsizetype room = StudyStore::mostRemoteQuestions - m_store->data().remoteQuestions.size();
    // Runs in the background, so it works on its own copies of the rows, rules and questions
    // rather than on the model. With room for 10 it asks for up to 11 questions; with none left,
    // for 1.
    const std::function<QList<Question>()> build = [=, classifier = *m_classifier, existing = questions(),
                                                    knowledge = content().knowledge] {
        return RemoteQuestionFactory::build(rows, classifier, subjectPapers, existing, knowledge,
                                            std::max<qsizetype>(room, 0) + 1);
    };
    runInBackground<QList<Question>>(*this, build, [=, this](const QList<Question>& added) {
        if (added.isEmpty())
            return done(line(true, u"已檢查 %1 題，無新增題目"_s.arg(rows.size())));
        // The store may take fewer than it is given, so the number taken is measured by the growth
        // of its list.
        const qsizetype before = m_store->data().remoteQuestions.size();
        m_store->addRemoteQuestions(added);
        const qsizetype taken = m_store->data().remoteQuestions.size() - before;
        if (taken == added.size())
            return done(line(true, u"新增 %1 題；已自動分類並併入題庫"_s.arg(taken)));
        // With room for 10 and 11 questions offered, 10 taken means the limit on questions was
        // met; 4 taken means the limit on text stopped it earlier.
        const QString full = taken >= room ? u"題庫已達 %1 題上限；未再新增"_s.arg(StudyStore::mostRemoteQuestions)
                                           : u"題庫已達 %1 字上限；未再新增"_s.arg(StudyStore::mostRemoteQuestionText);
        // A full store still counts as a success, so it does not keep the refresh time from being
        // marked.
        done(line(true, taken > 0 ? u"新增 %1 題；%2"_s.arg(taken).arg(full) : full));
    });
}

void AppModel::finishRefresh(bool silent, const QList<CrawlLog>& logs) {
    // After a refresh that got nothing the time stays as it was, so the next start tries again.
    const auto successes = std::ranges::count_if(logs, &CrawlLog::success);
    if (successes > 0)
        m_store->markRefresh(now());
    m_refreshLogs = logs;
    // Cleared before the announcement, so that whoever reads the model in response finds the
    // refresh finished and its log in place.
    m_isRefreshing = false;
    announceChange();

    if (silent)
        return;
    // The log is never empty here, because the question bank step always adds a line; equal
    // numbers therefore mean real successes.
    if (successes == logs.size())
        showToast(u"已完成抓取：%1 個來源"_s.arg(logs.size()), ToastMessage::Kind::success);
    else
        showToast(successes > 0 ? u"部分來源抓取失敗；其餘已更新"_s : u"暫時無法連網；已沿用本地備考資料"_s,
                  ToastMessage::Kind::warning);
}
