/*
 * Runs the application's model on real files in a temporary folder, with a clock that the tests
 * move. Tests prepare the study file or the content, start a model, act through it or its store,
 * and compare its toasts, its figures or what reached the disk. A call to `start` stands for a new
 * launch, which is when edited files are read. Announcements wait for the event loop, so tests run
 * it where one turn has to end and the next begin.
 */
#include "Tovra2027/App/AppModel.h"
#include "Tovra2027/Platform/ColorScheme.h"

#include "Tests/Support/DiskFaults.h"
#include "Tests/Support/FailingThreads.h"
#include "Tests/Support/Screens/AppFixture.h"

#include <QDir>
#include <QSignalSpy>
#include <QTest>

#include <sys/stat.h>

#include <gmock/gmock.h>

using namespace std::chrono_literals;
using testing::ElementsAre;
using Kind = ToastMessage::Kind;

namespace {

template <class Record>
QStringList ids(const QList<Record>& records) {
    QStringList ids;
    for (const Record& record : records)
        ids.append(record.id);
    return ids;
}

class Model : public testing::Test, public AppFixture {
protected:
    AppModel& start() {
        // The old model goes before the new one reads the study file, so anything it saves on
        // quitting is already there. References from an earlier `start` are invalid from here on.
        m_app.reset();
        return m_app.emplace(environment());
    }
    void quit() { m_app.reset(); }
    QString toast() const { return m_app->toast().value_or(ToastMessage()).text; }

private:
    // Being a member of the derived class, the model is destroyed before the fixture's folder,
    // clock and network, which its environment refers to.
    std::optional<AppModel> m_app;
};

// Breaks the five content files one at a time, first with an object that lacks its fields and then
// by removing the file. The study file and a plan must work without content, while subjects and
// questions stay empty.
TEST_F(Model, AnyMissingOrMalformedContentFileLeavesNoContentButAWorkingStoreAndPlan) {
    for (const QString& name : {u"library"_s, u"questions"_s, u"cases"_s, u"exam"_s, u"classifier"_s}) {
        SCOPED_TRACE(name.toStdString());
        // The sound bytes are put back at the end of each turn, so that only one file is broken at
        // a time and the last start finds all of them whole.
        const QByteArray sound = Files::read(contentPath(name));
        Files::writeAtomically(contentPath(name), "{}");
        AppModel& app = start();
        EXPECT_TRUE(app.loadError() && !app.pack());
        EXPECT_TRUE(app.subjectStats().isEmpty() && app.questions().isEmpty());
        EXPECT_TRUE(app.plan().currentWeek());
        app.rebuildPlan();
        // The plan made at the start has a current week even without content; rebuilding it then
        // leaves no weeks. Neither this nor resetting the dates may put up a toast.
        EXPECT_TRUE(app.plan().weeks.isEmpty());
        app.resetDates();
        EXPECT_FALSE(app.toast());

        QFile::remove(contentPath(name));
        EXPECT_THAT([&] { ContentRepository::load(environment().contentFolder); },
                    testing::ThrowsMessage<ContentRepositoryError>("缺少內容資源：" + name.toStdString() + ".json"));
        Files::writeAtomically(contentPath(name), sound);
    }
    EXPECT_FALSE(start().loadError());
}

TEST_F(Model, ChangesOfOneTurnAreAnnouncedOnceAndLater) {
    AppModel& app = start();
    const QSignalSpy announcements(&app, &AppModel::changed);
    app.store().toggleFavorite(u"a"_s);
    app.store().toggleFavorite(u"b"_s);
    // Even a deferral of 0 ms waits for the event loop. Both changes fall into the same turn, so
    // one signal covers them.
    EXPECT_EQ(announcements.size(), 0);
    QCoreApplication::processEvents();
    EXPECT_EQ(announcements.size(), 1);
}

TEST_F(Model, AToastGoesAwayByItself) {
    AppEnvironment hurried = environment();
    // The fixture's lifetime of an hour keeps toasts from vanishing in the middle of other tests;
    // here the end of that life is the subject.
    hurried.toastLifetime = 1ms;
    AppModel app(hurried);
    app.showToast(u"好"_s, Kind::info);
    const std::optional<ToastMessage> first = app.toast();
    app.showToast(u"好"_s, Kind::info);
    // Text and kind are the same, yet the two messages must compare unequal, so that a repeated
    // toast can be told from the one before it.
    EXPECT_TRUE(app.toast() && app.toast() != first);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !app.toast(); }));
}

TEST_F(Model, AFailedSaveWarnsInPlaceOfSuccessAndIsMadeGoodOnQuitting) {
    AppModel& app = start();
    blockSaving();
    // The dates are reset in memory while the save fails, so the warning has to win over the
    // message of success from the same action.
    app.resetDates();
    EXPECT_TRUE(toast().startsWith(u"儲存失敗："_s)) << toast().toStdString();
    EXPECT_EQ(app.toast()->kind, Kind::warning);

    // Ends the turn of the failed save. Until then the warning keeps its place; afterwards another
    // action may replace it.
    QCoreApplication::processEvents();
    app.startDueReview();
    EXPECT_EQ(toast(), u"目前沒有到期的複習題"_s) << "a later action has its say";

    // The folder must be back before the model quits, since its last save is what brings the new
    // dates to the disk.
    blockSaving(false);
    quit();
    EXPECT_EQ(stored().settings.objectiveDate, Fixtures::at(u"2027-09-11 00:00"_s));
}

TEST_F(Model, AFailedSaveIsToldInChinese) {
    if (!FullFolder::isPossible())
        GTEST_SKIP() << "a full folder is a small tmpfs mounted over it, which needs CAP_SYS_ADMIN";
    // Three saves fail for three causes: a folder without write permission, a full disk, and a
    // folder in the place of the study file. Their order must match `reasons` below.
    AppModel& app = start();
    QStringList toasts;
    const auto save = [&] {
        app.store().toggleFavorite(u"題"_s);
        toasts.append(toast());
        QCoreApplication::processEvents();
    };
    {
        const RestrictedPath readOnly(path(u"data"_s), RestrictedPath::readOnly);
        save();
    }
    {
        const FullFolder full(path(u"data"_s));
        ASSERT_TRUE(full.isMounted());
        save();
    }
    QFile::remove(storePath());
    QDir().mkdir(storePath());
    save();

    const QString reasons[] = {u"沒有存取權限"_s, u"磁碟空間不足"_s, u"這個位置是資料夾"_s};
    ASSERT_EQ(toasts.size(), std::size(reasons));
    for (qsizetype index = 0; index < toasts.size(); ++index) {
        EXPECT_TRUE(toasts[index].startsWith(u"儲存失敗："_s + reasons[index])) << toasts[index].toStdString();
        // A stray Latin word would mean that the system's own error text had slipped into the
        // message.
        EXPECT_THAT(Fixtures::latinWords(toasts[index]), testing::IsEmpty()) << toasts[index].toStdString();
    }
}

TEST_F(Model, AnUnreadableStudyFileIsNamedInALongerWarningAtTheStart) {
    AppEnvironment hurried = environment();
    // A wait of 20 ms lies between the two lifetimes, so a toast that is still there afterwards
    // must have been given the longer one.
    hurried.toastLifetime = 1ms;
    hurried.noticeLifetime = 1h;
    /// `name` is asked once the model has started.
    const auto startsWith = [&](const QString& text, const std::function<QString()>& name) {
        const AppModel app(hurried);
        EXPECT_EQ(app.toast().value_or(ToastMessage()).text, text.arg(name()));
        EXPECT_EQ(app.toast().value_or(ToastMessage()).kind, Kind::warning);
        QTest::qWait(20);
        EXPECT_TRUE(app.toast()) << "it outlasts an ordinary toast";
    };
    const QString copied = u"學習資料無法讀取，已另存為 %1；目前從空白資料開始"_s;
    const auto copy = [&] {
        // A second broken file adds a copy beside the first, so the one whose name sorts last is
        // taken. Without a copy, the fallback text fails the comparison instead of reading past
        // the end.
        const QStringList copies =
            QDir(path(u"data"_s)).entryList({u"study.corrupt-*.json"_s}, QDir::Files, QDir::Name | QDir::Reversed);
        return copies.value(0, u"no copy"_s);
    };

    Files::writeAtomically(storePath(), R"({"progress": [)");
    startsWith(copied, copy);
    // Far too large to be read, it is moved aside under the name of a copy.
    ASSERT_TRUE(QFile(storePath()).resize(qint64(2) << 30));
    startsWith(copied, copy);
    EXPECT_FALSE(QFile::exists(storePath()));
    // A named pipe: opening one to read normally waits for a writer, so the start must get past it
    // without hanging. The warning then names the original place, as nothing was moved aside.
    ASSERT_EQ(::mkfifo(QFile::encodeName(storePath()).constData(), 0600), 0);
    startsWith(u"學習資料無法讀取，原檔保留於 %1；目前從空白資料開始"_s, [&] { return storePath(); });

    QFile::remove(storePath());
    // A sound file, even one with empty data, starts without a warning.
    store({});
    EXPECT_FALSE(AppModel(hurried).toast());
}

TEST_F(Model, StartsAsUsualWhereNoHelperThreadCanStart) {
    UserData data = stored();
    // This mark shows later that the study file was really read, and not replaced by empty data
    // when no thread could start.
    data.readKnowledge.append(u"k1"_s);
    store(data);
    const FailingThreads failing("libstdc++");
    // Not reached on this thread, where Qt's bus would wait for a thread of its own for good.
    EXPECT_FALSE(ColorScheme::reachSessionBus().valid());
    ColorScheme colorScheme;
    colorScheme.followSessionBus();
    const AppModel& app = start();
    EXPECT_FALSE(app.loadError());
    EXPECT_FALSE(app.toast());
    EXPECT_THAT(app.store().data().readKnowledge, ElementsAre(u"k1"_s));
}

// A plan without ticks begins anew in the present week, however long ago the first launch was. The
// first tick fixes its beginning, and from then on the weeks count up.
TEST_F(Model, ThePlanAdvancesOnceATaskIsTicked) {
    start();
    now = now + 7 * 86400;
    AppModel& untouched = start();
    // A copy, because the next `start` destroys the model that owns the plan.
    const StudyWeek first = *untouched.plan().currentWeek();
    EXPECT_EQ(first.number, 1);
    untouched.store().togglePlanTask(first.id, first.tasks[0].id);

    now = now + 7 * 86400;
    AppModel& app = start();
    // The plan made at the start and the one rebuilt on demand must agree, so both go through the
    // same checks.
    for (const bool rebuilt : {false, true}) {
        if (rebuilt)
            app.rebuildPlan();
        EXPECT_EQ(app.plan().currentWeek()->number, 2);
        EXPECT_EQ(app.plan().weeks.first(), first);
        EXPECT_EQ(app.planTaskDone(), 1);
        // The total covers the weeks up to the current one: two weeks of four tasks, of which one
        // is ticked.
        EXPECT_EQ(app.planTaskTotal(), 8);
    }
}

// Ticks from 2025 must neither anchor the new plan nor count in its progress, which starts at 0 of
// 4. They still have to survive in the file when new ticks are saved.
TEST_F(Model, TicksOfAnEarlierSittingStayInTheFileWhileTheNewPlanStartsThisWeek) {
    UserData data = stored();
    data.planChecks = {{u"obj-2025-06-02"_s, {u"obj-3-t1"_s, u"obj-3-t2"_s}}};
    store(data);
    AppModel& app = start();
    const StudyWeek first = *app.plan().currentWeek();
    EXPECT_EQ(app.plan().weeks.first(), first);
    EXPECT_EQ(app.planTaskDone(), 0);
    EXPECT_EQ(app.planTaskTotal(), 4);

    app.store().togglePlanTask(first.id, first.tasks[0].id);
    now = now + 7 * 86400;
    EXPECT_EQ(start().plan().weeks.first(), first) << "the new sitting's tick anchors the plan";
    quit();
    // What the file should hold: the old week as it was, and beside it the one tick made in the
    // new plan.
    data.planChecks.insert(first.id, {first.tasks[0].id});
    EXPECT_EQ(stored().planChecks, data.planChecks);
}

TEST_F(Model, AnExamDateThatIsNoDayFallsBackOnItsOwn) {
    editContent<ExamFile>(u"exam"_s, [](ExamFile& file) {
        file.exam.objectiveDate = u"2027-04-01"_s;
        // No date can be read from this, so the built-in 17 October 2027 takes its place. The
        // other date is valid and is kept: each falls back by itself.
        file.exam.subjectiveDate = u"十月"_s;
    });
    AppModel& app = start();
    app.resetDates();
    EXPECT_EQ(app.plan().objectiveDate, Fixtures::at(u"2027-04-01 00:00"_s));
    EXPECT_EQ(stored().settings.subjectiveDate, Fixtures::at(u"2027-10-17 12:00"_s));
}

TEST_F(Model, TheCountdownMovesOnTheDayAfterEachExam) {
    // Days are counted by the calendar, not by hours: one minute before midnight on 10 September
    // is still 1 day away. The exam's own day shows 0 to its end, and 12 September to 17 October
    // makes 35.
    const struct {
        QString now, title;
        qint64 days;
        QString date;
    } cases[] = {
        {u"2027-09-10 23:59"_s, u"距離 2027 客觀題"_s, 1, u"2027.09.11"_s},
        {u"2027-09-11 23:59"_s, u"距離 2027 客觀題"_s, 0, u"2027.09.11"_s},
        {u"2027-09-12 00:00"_s, u"距離 2027 主觀題"_s, 35, u"2027.10.17"_s},
        {u"2027-10-18 00:00"_s, u"2027 考季已結束"_s, 0, u"2027.10.17"_s},
    };
    // One model serves all the cases. It asks the clock at each call, so moving `now` is enough
    // and no restart is needed.
    const AppModel& app = start();
    for (const auto& each : cases) {
        now = Fixtures::at(each.now);
        EXPECT_EQ(std::tuple(app.countdown().title, app.countdown().days, app.countdownDateText()),
                  std::tuple(each.title, each.days, each.date));
    }
}

TEST_F(Model, NewsIsNewestFirstWithCuratedItemsAheadAndNeverOverridden) {
    editContent<ExamFile>(u"exam"_s, [](ExamFile& file) {
        file.updates = {{.id = u"old"_s, .date = u"2026-01-01"_s, .isCurated = true},
                        {.id = u"plain"_s, .date = u"2026-06-01"_s},
                        {.id = u"curated"_s, .date = u"2026-06-01"_s, .isCurated = true}};
    });
    AppModel& app = start();
    // The fetched "old" has a later date than the bundled item with the same id. If it took over,
    // it would come first; it has to stay last with its date of 2026.
    app.store().addRemoteUpdates(
        {{.id = u"old"_s, .date = u"2027-01-01"_s}, {.id = u"fetched"_s, .date = u"2026-06-01"_s}});
    // Three items share 1 June 2026: the curated one leads, then the bundled one, then the fetched
    // one.
    EXPECT_THAT(ids(app.updates()), ElementsAre(u"curated"_s, u"plain"_s, u"fetched"_s, u"old"_s));
    EXPECT_EQ(app.recentUpdates().size(), 3);
}

TEST_F(Model, FiguresFollowFetchedQuestionsAnswersAndAReset) {
    AppModel& app = start();
    const SubjectStat before = app.coreSubjectStats().first();
    const Question fetched = Fixtures::question(u"remote-1"_s);
    app.store().addRemoteQuestions({fetched});
    // Three right answers and a wrong one to the same question: accuracy counts attempts, 3 of 4
    // or 0.75, while `answered` counts the question once.
    for (const QString& choice : {u"A"_s, u"A"_s, u"A"_s, u"B"_s})
        app.store().recordAttempt(fetched, {choice}, 0, PracticeMode::practice);

    const SubjectStat after = app.coreSubjectStats().first();
    EXPECT_EQ(std::tuple(after.total, after.answered, after.accuracy), std::tuple(before.total + 1, 1, 0.75));
    EXPECT_EQ(app.questions().last(), fetched);
    EXPECT_EQ(app.todayTasks()[0].current, 4);
    EXPECT_EQ(app.todayTasks()[1].target, 1);

    // The reset also forgets fetched questions, so the figures must return to those taken before
    // the first change.
    app.store().resetAll();
    EXPECT_FALSE(app.question(fetched.id));
    EXPECT_EQ(app.coreSubjectStats().first(), before);
}

TEST_F(Model, AStarterWithNothingToAskSaysWhy) {
    // An empty list is still a valid file, so the content loads and the starters get as far as
    // finding nothing to ask.
    editContent<QuestionFile>(u"questions"_s, [](QuestionFile& file) { file.questions.clear(); });
    AppModel& app = start();
    const std::tuple<std::function<void()>, QString, Kind> cases[] = {
        {[&] { app.startTodayPractice(); }, u"目前沒有符合條件的題目"_s, Kind::warning},
        {[&] { app.startMock(ExamPaper::paper2, true); }, u"試卷 試卷二 暫無可用題目"_s, Kind::warning},
        {[&] { app.startWrongReview(); }, u"目前沒有錯題，先完成一組練習吧"_s, Kind::info},
        {[&] { app.startFavoriteReview(); }, u"尚未收藏題目；在練習頁點星號即可收藏"_s, Kind::info},
        {[&] { app.startRelatedPractice(app.content().knowledge.first()); },
         u"這張考點卡目前沒有直接關聯題目，可先做同科目真題"_s, Kind::info},
        {[&] {
             // Leaves a wrong answer to a question that the content lacks, so the list of mistakes
             // is not empty but yields no question. This case must come after the other wrong
             // review, which needs a list without any mistakes.
             app.store().recordAttempt(Fixtures::question(u"gone"_s), {}, 0, PracticeMode::practice);
             app.startWrongReview();
         },
         u"目前沒有符合條件的題目"_s, Kind::warning},
    };
    for (const auto& [starter, text, kind] : cases) {
        starter();
        EXPECT_EQ(std::pair(toast(), app.toast()->kind), std::pair(text, kind));
        EXPECT_FALSE(app.activeQuiz());
    }
}

TEST_F(Model, ReviewsAndRelatedPracticeTakeTheRightQuestions) {
    AppModel& app = start();
    const QList<Question> all = app.questions();
    // An empty choice counts as wrong. The mistake of a day ago is due again and that of a minute
    // ago is not, so both appear in the wrong review, newest first, but only the older one in the
    // due review.
    app.store().recordAttempt(all[0], {}, 0, PracticeMode::practice, now - 86400);
    app.store().recordAttempt(all[1], {}, 0, PracticeMode::practice, now - 60);
    app.store().toggleFavorite(all[2].id);
    const auto session = [&] {
        return std::tuple(app.activeQuiz()->mode(), app.activeQuiz()->title(), ids(app.activeQuiz()->questions()));
    };

    app.startWrongReview();
    EXPECT_EQ(session(),
              std::tuple(PracticeMode::wrongReview, u"錯題重做 · 2 題"_s, QStringList{all[1].id, all[0].id}));
    app.startDueReview();
    EXPECT_EQ(session(), std::tuple(PracticeMode::dueReview, u"到期複習 · 1 題"_s, QStringList{all[0].id}));
    app.startFavoriteReview();
    EXPECT_EQ(session(), std::tuple(PracticeMode::favorite, u"收藏題重做 · 1 題"_s, QStringList{all[2].id}));

    // More linked questions than one practice takes: 15 of the 40 are drawn, and none may come
    // from outside them.
    QList<Question> linked = Fixtures::bank(40);
    for (Question& question : linked)
        question.knowledgeIDs = {u"card"_s};
    app.store().addRemoteQuestions(linked);
    app.startRelatedPractice({.id = u"card"_s});
    EXPECT_THAT(app.activeQuiz()->questions(), testing::AllOf(testing::SizeIs(15), testing::IsSubsetOf(linked)));
}

TEST_F(Model, HandingInRecordsTheWholePaperExactlyOnce) {
    AppModel& app = start();
    app.startMock(ExamPaper::paper1, true);
    QuizSession& exam = *app.activeQuiz();
    EXPECT_EQ(exam.timeLimitSeconds(), 5400);
    exam.select(exam.currentQuestion()->answer.first());
    app.finishExam(exam);
    // Handing in again must add nothing. The paper counts 50 attempts with the 49 unanswered
    // questions included, and a second recording would make it 100.
    app.finishExam(exam);
    EXPECT_TRUE(exam.isFinished());
    EXPECT_EQ(stored().daily.first(), (DailyActivity{.attempts = 50, .correct = 1}));
}

} // namespace
