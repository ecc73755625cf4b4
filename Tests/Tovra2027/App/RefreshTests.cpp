/*
 * Drives a content refresh from end to end. The fixture points the content's sources at a local
 * test server, starts the screen, asks the app to refresh and waits until it is idle; the tests
 * then compare the log, the visible text and the stored data. Content files, mirrors and stored
 * data are set up before start(), and the server's answers before the refresh that is to fetch
 * them.
 */
#include "Tests/Support/Screens/Screen.h"

#include <gmock/gmock.h>

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

const QByteArray header = "input,output,A,B,C,D,source\n";

/// Two crawlable sources with one between them that is not, and two built-in questions.
class Refresh : public testing::Test, public Screen {
protected:
    // The ids double as titles and as paths on the server, so a log line or a request can be
    // traced to its source.
    Refresh() {
        editContent<ExamFile>(u"exam"_s, [this](ExamFile& file) {
            file.sources.clear();
            for (const QString& id : {u"one"_s, u"manual"_s, u"two"_s})
                file.sources.append({.id = id,
                                     .title = id,
                                     .url = server.origin() + u'/' + id,
                                     .kind = u"官方"_s,
                                     .crawlable = id != u"manual"});
        });
        editContent<QuestionFile>(u"questions"_s, [](QuestionFile& file) { file.questions.resize(2); });
    }

    void serveSources() {
        for (const QString& path : {u"/one"_s, u"/two"_s})
            server.serve(path, "<h1>公告</h1><p>本年度客观题考试的报名工作将于六月中旬正式开始。</p>");
    }
    // One question in each of the two files, so a count of two shows that both were read. The
    // first has one right answer, the second has two.
    void serveBank() {
        server.serveBank(header + "甲入户盗窃后抗拒抓捕，构成何罪？,A,抢劫罪,盗窃罪,抢夺罪,侵占罪,2019\n",
                         header + "关于民法典规定的善意取得，哪些正确？,AB,一,二,三,四,2020\n");
    }
    void finish() {
        waitUntil([this] { return !app().isRefreshing(); });
    }
    void refresh() {
        app().refreshContent(false);
        finish();
    }
    /// Two refreshes, each of `rows` after a prefix of its own, into a store that has room for fewer: the log's
    /// last line after each, and the number of questions stored in the end.
    std::tuple<QString, QString, qsizetype> refreshIntoAFullStore(const QByteArray& rows) {
        serveSources();
        QStringList lines;
        // The prefixes make the stems of the second pass new, so a refusal there comes from the
        // full store and not from questions already known.
        for (const char* prefix : {"第一次：", "第二次："}) {
            QByteArray bank;
            // The rows end with a newline, so splitting leaves an empty piece, which would
            // otherwise become a row of the prefix alone.
            for (const QByteArray& row : rows.split('\n'))
                if (!row.isEmpty())
                    bank += prefix + row + '\n';
            server.serveBank(header + bank, header);
            // The screen starts once, after the caller has filled the store; the second refresh
            // meets what the first one stored.
            if (lines.isEmpty())
                start();
            refresh();
            lines.append(log().last());
        }
        EXPECT_TRUE(has(u"已完成抓取：3 個來源"_s));
        return {lines[0], lines[1], stored().remoteQuestions.size()};
    }
    // Joins outcome, title and message so that a test can compare them at once. The bank's line
    // follows those of the sources, which is why tests look for it with last().
    QStringList log() {
        QStringList lines;
        for (const CrawlLog& line : app().refreshLogs())
            lines.append((line.success ? u"+ "_s : u"- "_s) + line.title + u' ' + line.message);
        return lines;
    }
};

TEST_F(Refresh, StoresNewsAndClassifiedQuestionsAndFindsNothingNewTheSecondTime) {
    serveSources();
    serveBank();
    start();
    refresh();
    EXPECT_THAT(log(), ElementsAre(u"+ one 抓到 1 條重點；已寫入考情"_s, u"+ two 抓到 1 條重點；已寫入考情"_s,
                                   u"+ 2018—2022 客觀題公開題庫 新增 2 題；已自動分類並併入題庫"_s));
    EXPECT_TRUE(has(u"已完成抓取：3 個來源"_s));
    EXPECT_TRUE(has(u"0 / 4"_s)) << "the dashboard counts the new questions";
    EXPECT_EQ(app().lastRefreshText(), u"3月10日 09:30"_s);

    const UserData data = stored();
    // The id is "crawl-" and the source's id, the headline becomes the title, and the sentence
    // loses its full stop in both summary and detail.
    EXPECT_EQ(data.remoteUpdates.first(), (ExamUpdate{.id = u"crawl-one"_s,
                                                      .date = u"2027-03-10"_s,
                                                      .title = u"公告"_s,
                                                      .summary = u"本年度客观题考试的报名工作将于六月中旬正式开始"_s,
                                                      .detail = u"• 本年度客观题考试的报名工作将于六月中旬正式开始"_s,
                                                      .sourceID = u"one"_s,
                                                      .sourceURL = server.origin() + u"/one"_s,
                                                      .category = u"自動抓取"_s,
                                                      .tags = {u"官方"_s},
                                                      .fetchedAt = now}));
    ASSERT_EQ(data.remoteQuestions.size(), 2);
    EXPECT_EQ(data.remoteQuestions[0].subjectID, u"criminal-law"_s);
    EXPECT_EQ(data.remoteQuestions[1].paper, ExamPaper::paper2);
    EXPECT_FALSE(data.remoteQuestions[1].knowledgeIDs.isEmpty());

    // Known bank rows are counted as checked and not added again, and the two pages still make two
    // updates, not four.
    refresh();
    EXPECT_EQ(log().last(), u"+ 2018—2022 客觀題公開題庫 已檢查 2 題，無新增題目"_s);
    EXPECT_EQ(stored().remoteUpdates.size(), 2);
}

TEST_F(Refresh, AnEndlessHeadlineBecomesAShortTitle) {
    // At 3 bytes a character the headline is 15.6 million bytes long. The ellipsis takes one of
    // the 120 characters allowed, which leaves 119.
    server.serve(u"/one"_s, "<h1>" + QByteArray("長").repeated(5'200'000) + "</h1>");
    start();
    refresh();
    const QString title = stored().remoteUpdates.value(0).title;
    EXPECT_EQ(Text::length(title), 120);
    EXPECT_EQ(title, QString(119, u'長') + u'…');
}

TEST_F(Refresh, EveryFetchedTextKeepsThirtyCombiningMarksInARow) {
    const auto marks = [](qsizetype count) { return QByteArray("\xCC\x81").repeated(count); };
    const QString thirty(30, u'\u0301');
    // Written out, and spelt as character references, which only the extraction turns into marks.
    server.serve(u"/one"_s, "<h1>" + ("考" + marks(60'000)).repeated(121) +
                                "</h1><p>本年度客观题考试的报名工作将于六月中旬" + marks(60'000) +
                                "开始。</p><p>主观题考试时间调整为十月中旬的周末" + QByteArray("&#769;").repeated(100) +
                                "举行。</p>");
    server.serveBank(header + "甲入户盗窃" + marks(100) + "后抗拒抓捕，构成何罪？,A,抢劫罪" + marks(31) +
                         ",盗窃罪,抢夺罪,侵占罪,2019\n",
                     header);
    start();
    refresh();

    const UserData data = stored();
    const ExamUpdate& update = data.remoteUpdates.value(0);
    EXPECT_EQ(update.title, (u"考"_s + thirty).repeated(119) + u'…');
    // The limit of 120 counts a letter and its marks as one character: 119 of them at 31 code
    // units each, and the ellipsis, give 119 × 31 + 1 = 3690.
    EXPECT_EQ(update.title.size(), 3690);
    const QString first = u"本年度客观题考试的报名工作将于六月中旬"_s + thirty + u"开始"_s;
    const QString second = u"主观题考试时间调整为十月中旬的周末"_s + thirty + u"举行"_s;
    EXPECT_EQ(update.summary, first + u' ' + second);
    EXPECT_EQ(update.detail, u"• "_s + first + u"\n• "_s + second);
    ASSERT_EQ(data.remoteQuestions.size(), 1);
    EXPECT_EQ(data.remoteQuestions[0].stem, u"甲入户盗窃"_s + thirty + u"后抗拒抓捕，构成何罪？"_s);
    EXPECT_EQ(data.remoteQuestions[0].options[0].text, u"抢劫罪"_s + thirty);
}

TEST_F(Refresh, TheStoreTakesNoMoreThanEightMillionCharactersOfFetchedText) {
    // The store counts the text of its fetched questions however it is shared out among them.
    UserData data = stored();
    Question heavy = Fixtures::question(u"remote-heavy"_s);
    // With the limit at 8,000,000 this stem is 7,997,988 long, which leaves room for two rows of
    // 1,004 and 4 characters more.
    heavy.stem = QString(StudyStore::mostRemoteQuestionText - 2 * 1'004 - 4, u'x');
    data.remoteQuestions = {heavy};
    store(data);
    // With the prefix of its refresh each row weighs 1,004 characters, so two fill the store to the brim; and
    // one far too long for a question is no row at all.
    QByteArray rows = QByteArray("长").repeated(2001) + ",A,一,二,三,四,2019\n";
    // One letter, 995 repeats and the prefix of 4 make a stem of 1,000, and the four options add
    // 4. The first letter keeps the stems apart.
    for (const char* stem : {"甲", "乙", "丙"})
        rows += stem + QByteArray("法").repeated(1000 - 5) + ",A,一,二,三,四,2019\n";
    const auto [first, second, size] = refreshIntoAFullStore(rows);
    EXPECT_EQ(first, u"+ 2018—2022 客觀題公開題庫 新增 2 題；題庫已達 8000000 字上限；未再新增"_s);
    EXPECT_EQ(second, u"+ 2018—2022 客觀題公開題庫 題庫已達 8000000 字上限；未再新增"_s);
    EXPECT_EQ(size, 3);
    EXPECT_TRUE(stored().remoteQuestions[2].stem.startsWith(u"第一次：乙"));
}

TEST_F(Refresh, TheTimeIsRecordedOnlyWhenSomethingArrived) {
    start();
    refresh();
    EXPECT_EQ(log().first(), u"- one 抓取失敗，沿用本地內容（伺服器回應 HTTP 404）"_s);
    EXPECT_EQ(log().last(), u"- 客觀題公開題庫 題庫抓取失敗，沿用本地 2 題（伺服器回應 HTTP 404）"_s);
    EXPECT_TRUE(has(u"暫時無法連網；已沿用本地備考資料"_s));
    EXPECT_FALSE(stored().settings.lastRefreshAt);

    // The bank still answers 404, so this refresh succeeds only in part, which is enough for the
    // time to be recorded.
    serveSources();
    refresh();
    EXPECT_TRUE(has(u"部分來源抓取失敗；其餘已更新"_s));
    EXPECT_EQ(stored().settings.lastRefreshAt, now);
}

TEST_F(Refresh, TheStoreTakesNoMoreThanTwentyThousandFetchedQuestions) {
    UserData data = stored();
    // Counting from 1 stores 19,999 questions, one short of the limit, so the first of the two
    // rows fits and the second does not.
    for (qsizetype index = 1; index < StudyStore::mostRemoteQuestions; ++index)
        data.remoteQuestions.append(Fixtures::question(u"remote-%1"_s.arg(index)));
    store(data);
    const auto [first, second, size] = refreshIntoAFullStore("甲入户盗窃后抗拒抓捕，构成何罪？,A,一,二,三,四,2019\n"
                                                             "乙醉酒驾驶机动车，应如何处理？,A,一,二,三,四,2019\n");
    EXPECT_EQ(first, u"+ 2018—2022 客觀題公開題庫 新增 1 題；題庫已達 20000 題上限；未再新增"_s);
    EXPECT_EQ(second, u"+ 2018—2022 客觀題公開題庫 題庫已達 20000 題上限；未再新增"_s);
    EXPECT_EQ(size, StudyStore::mostRemoteQuestions);
}

TEST_F(Refresh, SpeaksChineseWhenNothingCanBeReached) {
    const QString refused = LoopbackServer::refusingOrigin();
    mirrors = {refused, refused};
    editContent<ExamFile>(u"exam"_s, [&](ExamFile& file) {
        for (InfoSource& source : file.sources)
            source.url = refused + u'/' + source.id;
    });
    start();
    refresh();
    EXPECT_THAT(log(), ElementsAre(u"- one 抓取失敗，沿用本地內容（伺服器拒絕連線：127.0.0.1）"_s,
                                   u"- two 抓取失敗，沿用本地內容（伺服器拒絕連線：127.0.0.1）"_s,
                                   u"- 客觀題公開題庫 題庫抓取失敗，沿用本地 2 題（伺服器拒絕連線：127.0.0.1）"_s));
    for (const CrawlLog& line : app().refreshLogs())
        EXPECT_THAT(Fixtures::latinWords(line.message), IsEmpty()) << line.message.toStdString();
}

TEST_F(Refresh, WithoutContentTheBankIsDropped) {
    serveBank();
    // Removed before start(), so the app comes up without rules to classify by and has to leave
    // the served bank alone.
    QFile::remove(contentPath(u"classifier"_s));
    start();
    refresh();
    EXPECT_THAT(log(), ElementsAre(u"- 客觀題公開題庫 分類規則未載入，沿用本地題庫"_s));
}

TEST_F(Refresh, ARefreshThatCouldNotBeSavedDoesNotAnnounceSuccess) {
    serveSources();
    serveBank();
    start();
    // Blocked after start(), so that the save that fails is the one of the refresh.
    blockSaving();
    refresh();
    EXPECT_TRUE(app().toast()->text.startsWith(u"儲存失敗："_s));
}

TEST_F(Refresh, RunsOnceForTwoRequestsWhileTheWindowStaysInUse) {
    serveSources();
    // The held answer keeps the refresh running while the test clicks and looks.
    server.hold(u"/one"_s);
    start();
    app().refreshContent(true);
    // This request comes while the first is running and must be dropped. Nor may it make the
    // silent refresh announce itself, which would replace the message of the click below.
    app().refreshContent(false);
    waitUntil([this] { return !server.requests().isEmpty(); });

    click(u"回顧錯題"_s);
    EXPECT_TRUE(has(u"目前沒有錯題，先完成一組練習吧"_s));
    EXPECT_TRUE(app().isRefreshing());

    server.release(u"/one"_s);
    finish();
    EXPECT_EQ(server.requestedPaths().count(u"/one"_s), 1);
    EXPECT_TRUE(has(u"目前沒有錯題，先完成一組練習吧"_s)) << "the refresh stayed silent";
}

TEST_F(Refresh, StartsWithTheWindowOnceADay) {
    // The age is in seconds since the last refresh, and none means that there was none. 86400 is a
    // full day and runs, 86399 does not; -90000 puts the last refresh 25 hours into the future and
    // does not run either.
    const struct {
        bool enabled;
        std::optional<double> age;
        bool runs;
    } cases[] = {
        {true, {}, true}, {true, 86400, true}, {true, 86399, false}, {true, -90000, false}, {false, {}, false}};
    for (const auto& each : cases) {
        UserData data;
        data.settings.autoRefresh = each.enabled;
        if (each.age)
            data.settings.lastRefreshAt = now - *each.age;
        store(data);
        start();
        finish();
        EXPECT_EQ(!log().isEmpty(), each.runs) << each.enabled << ' ' << each.age.value_or(0);
        // Nothing is served, so the runs fail, and even then a refresh that starts by itself shows
        // no message.
        EXPECT_FALSE(app().toast());
    }
}

} // namespace
