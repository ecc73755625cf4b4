/*
 * Checks what each recording operation changes in the store, in the day's activity and in the
 * file. An operation changes the data in memory, saves it and then announces the change, so a
 * listener can already read the new state from disk. The tests compare whole records, which also
 * shows that the fields an operation should leave alone have kept their values.
 */
#include "Tests/TovraCore/Services/StoreTest.h"

#include <QSignalSpy>

using Fixtures::at;
using testing::ElementsAre;

using StudyStoreRecording = StoreTest;

TEST_F(StudyStoreRecording, EveryOperationIsOnDiskWhenItIsAnnouncedOnce) {
    // The order matters: each operation must change the data left by the ones before it, and the
    // reset comes last so that it has something to clear.
    const std::function<void()> operations[] = {
        [&] { answer(u"q"_s); },
        [&] { store->toggleFavorite(u"q"_s); },
        [&] { store->recordCaseSubmission(u"c"_s, u"答"_s, 60, {}); },
        [&] { store->updateCaseChecks(u"c"_s, {u"s#0"_s}); },
        [&] { store->markKnowledgeRead(u"k"_s); },
        [&] { store->toggleKnowledgeBookmark(u"k"_s); },
        [&] { store->togglePlanTask(u"w"_s, u"t"_s); },
        [&] { store->toggleDailyCheck(u"d"_s, u"t"_s); },
        [&] { store->addRemoteUpdates({{.id = u"u"_s}}); },
        [&] { store->addRemoteQuestions({Fixtures::question(u"r"_s)}); },
        [&] { store->markRefresh(now + 0.123456); },
        [&] { store->updateDates(now, now + 1); },
        [&] { store->updateDailyGoal(60); },
        [&] { store->updateAutoRefresh(false); },
        [&] { store->updateSettings([](AppSettings& settings) { settings.dailyQuestionGoal = 500; }); },
        [&] { store->resetAll(); },
    };
    QList<UserData> announced;
    // The file is read inside the handler, at the moment of the signal; a store that announced
    // first and saved afterwards would yield the old contents here.
    QObject::connect(&*store, &StudyStore::dataChanged, [&] { announced.append(saved()); });
    for (const auto& operation : operations) {
        SCOPED_TRACE(&operation - operations);
        const UserData before = store->data();
        operation();
        EXPECT_NE(store->data(), before);
        // The exchange empties the list for the next operation. Exactly one element means one
        // signal, neither none nor two.
        EXPECT_THAT(std::exchange(announced, {}), ElementsAre(store->data()));
    }
}

TEST_F(StudyStoreRecording, AnAnswerUpdatesItsQuestionAndItsDay) {
    const Question question = Fixtures::question(u"q"_s, {u"A"_s, u"C"_s});
    store->toggleFavorite(question.id);
    EXPECT_TRUE(store->recordAttempt(question, {u"A"_s, u"C"_s}, 45, PracticeMode::wrongReview));
    // The order of the selection and a repeated letter do not make it wrong, though the repeated
    // letter is kept in the sorted record. The negative time counts as zero, so the day's seconds
    // stay at 45.
    EXPECT_TRUE(store->recordAttempt(question, {u"C"_s, u"A"_s, u"A"_s}, -5, PracticeMode::exam));
    EXPECT_EQ(store->data().progress[question.id], (QuestionProgress{.attempts = 2,
                                                                     .correctCount = 2,
                                                                     .consecutiveCorrect = 2,
                                                                     .lastSelected = {u"A"_s, u"A"_s, u"C"_s},
                                                                     .lastCorrect = true,
                                                                     .lastDate = now,
                                                                     .favorite = true,
                                                                     .nextReview = at(u"2027-03-04 00:00"_s)}));

    const Instant midnight = at(u"2027-03-02 00:00"_s);
    // The instant passed in decides the day: midnight already belongs to March 2. A wrong answer
    // ends the run and brings the review to the next day, but the count of right answers keeps its
    // 2.
    EXPECT_FALSE(store->recordAttempt(question, {u"A"_s}, 7, PracticeMode::wrongReview, midnight));
    const QuestionProgress progress = store->data().progress[question.id];
    EXPECT_EQ(progress.correctCount, 2);
    EXPECT_EQ(progress.consecutiveCorrect, 0);
    EXPECT_EQ(progress.lastDate, midnight);
    EXPECT_EQ(progress.nextReview, at(u"2027-03-03 00:00"_s));

    // Only the first of the two answers was given in wrongReview mode, so the day counts one
    // review.
    EXPECT_EQ(store->activity(), (DailyActivity{.attempts = 2, .correct = 2, .seconds = 45, .wrongReviews = 1}));
    EXPECT_EQ(store->activity(midnight), (DailyActivity{.attempts = 1, .seconds = 7, .wrongReviews = 1}));
    EXPECT_THAT(store->data().daily.keys(), ElementsAre(u"2027-03-01"_s, u"2027-03-02"_s));
}

TEST_F(StudyStoreRecording, CountersStayAtTheirLimit) {
    constexpr qint64 most = std::numeric_limits<qint64>::max();
    const DailyActivity fullDay{most, most, most, most, most, most};
    // The second question makes the totals overflow as well: adding its 1 to a counter already at
    // the limit must give the limit and not wrap to a negative number.
    openWith({.progress = {{u"q"_s, {most, most, most}}, {u"r"_s, {1, 1, 1}}}, .daily = {{u"2027-03-01"_s, fullDay}}});

    // Together the three calls touch all six counters of the day. The answer has to be right, as a
    // wrong one would set the run of right answers back to 0.
    store->recordAttempt(Fixtures::question(u"q"_s), {u"A"_s}, most, PracticeMode::wrongReview);
    store->recordCaseSubmission(u"c"_s, {}, 1, {});
    store->markKnowledgeRead(u"k"_s);
    // Loading again shows that the limit survives the file; 2^63 - 1 passed through a double would
    // come back as another number.
    open();
    EXPECT_EQ(store->activity(), fullDay);
    EXPECT_EQ(store->data().progress[u"q"_s].consecutiveCorrect, most);
    EXPECT_EQ(store->totalAttempts(), most);
    EXPECT_EQ(store->totalCorrect(), most);
}

TEST_F(StudyStoreRecording, ACaseKeepsItsTicksUntilTheyAreReplaced) {
    EXPECT_FALSE(store->caseSubmission(u"c"_s));
    // Ticks may come before any submission, which creates a record with nothing but ticks.
    store->updateCaseChecks(u"c"_s, {u"s#0"_s});
    EXPECT_EQ(store->caseSubmission(u"c"_s), CaseSubmission{.checkedPoints = {u"s#0"_s}});

    store->recordCaseSubmission(u"c"_s, u"初稿"_s, 600, {u"s#1"_s});
    // An empty list given with a submission keeps the earlier ticks, here s#1, while the text,
    // time and duration are replaced.
    store->recordCaseSubmission(u"c"_s, u"定稿"_s, 300, {}, now + 60);
    EXPECT_EQ(store->caseSubmission(u"c"_s), (CaseSubmission{u"定稿"_s, {u"s#1"_s}, now + 60, 300}));

    // Here the empty list does clear the ticks. Changing ticks is no submission, so the day still
    // counts 2 cases.
    store->updateCaseChecks(u"c"_s, {});
    EXPECT_EQ(store->caseSubmission(u"c"_s), (CaseSubmission{u"定稿"_s, {}, now + 60, 300}));
    EXPECT_EQ(store->activity(), DailyActivity{.cases = 2});
}

TEST_F(StudyStoreRecording, OnlyTheFirstReadingOfACardCounts) {
    const QSignalSpy changes(&*store, &StudyStore::dataChanged);
    store->markKnowledgeRead(u"k"_s, now - 86400);
    // The card was already read the day before, so this call adds nothing to today and sends no
    // signal.
    store->markKnowledgeRead(u"k"_s);

    EXPECT_EQ(store->activity(now - 86400), DailyActivity{.knowledgeRead = 1});
    EXPECT_EQ(store->activity(), DailyActivity{});
    EXPECT_EQ(changes.size(), 1);
}

TEST_F(StudyStoreRecording, BookmarksKeepTheirOrderAndTicksAreSorted) {
    // The second "b" undoes the first, which leaves c and a. The task "t" is toggled four times
    // and ends unticked, but its week stays in the map with an empty list.
    for (const QString& id : {u"c"_s, u"b"_s, u"a"_s, u"b"_s}) {
        store->toggleKnowledgeBookmark(id);
        store->togglePlanTask(u"week"_s, id);
        store->toggleDailyCheck(u"day"_s, id);
        store->togglePlanTask(u"emptied"_s, u"t"_s);
    }
    using Ticks = QMap<QString, QStringList>;
    EXPECT_THAT(store->data().bookmarkedKnowledge, ElementsAre(u"c"_s, u"a"_s));
    EXPECT_EQ(store->data().planChecks, (Ticks{{u"week"_s, {u"a"_s, u"c"_s}}, {u"emptied"_s, {}}}));
    EXPECT_EQ(store->data().dailyChecks, (Ticks{{u"day"_s, {u"a"_s, u"c"_s}}}));

    EXPECT_TRUE(store->isKnowledgeBookmarked(u"a"_s) && !store->isKnowledgeBookmarked(u"b"_s));
    EXPECT_TRUE(store->isPlanTaskDone(u"week"_s, u"a"_s) && !store->isPlanTaskDone(u"day"_s, u"a"_s));
    EXPECT_TRUE(store->isDailyCheckDone(u"day"_s, u"a"_s) && !store->isDailyCheckDone(u"day"_s, u"b"_s));
    // Only the ticks of the plan count, a and c; the daily checks do not.
    EXPECT_EQ(store->planDoneCount(), 2);
}

TEST_F(StudyStoreRecording, AFetchedUpdateReplacesItsNamesakeAndAKnownQuestionIsKept) {
    const ExamUpdate a{.id = u"a"_s}, newA{.id = u"a"_s, .title = u"新"_s};
    const ExamUpdate b{.id = u"b"_s}, newB{.id = u"b"_s, .title = u"新"_s};
    store->addRemoteUpdates({b});
    // The batch holds "a" twice and the later one wins. The new "b" takes the place of the stored
    // one, so it stays ahead of "a".
    store->addRemoteUpdates({a, newB, newA});
    EXPECT_THAT(saved().remoteUpdates, ElementsAre(newB, newA));

    store->addRemoteQuestions({Fixtures::question(u"y"_s)});
    // Unlike an update, a known question is not replaced: "y" keeps its first answer although the
    // new one differs, and only "x" is added.
    store->addRemoteQuestions({Fixtures::question(u"y"_s, {u"D"_s}), Fixtures::question(u"x"_s)});
    EXPECT_THAT(saved().remoteQuestions, ElementsAre(Fixtures::question(u"y"_s), Fixtures::question(u"x"_s)));
}

TEST_F(StudyStoreRecording, SettingsAreStoredAsGivenExceptForTheGoal) {
    // The first date is later than the second, and the store neither swaps nor rejects them.
    store->updateDates(now + 2, now + 1);
    store->markRefresh(now - 1);
    // The goal is held between 5 and 120, so 3 becomes 5 and 121 becomes 120.
    for (const auto& [goal, kept] : {std::pair{3, 5}, {60, 60}, {121, 120}}) {
        store->updateDailyGoal(goal);
        EXPECT_EQ(saved().settings, (AppSettings{now + 2, now + 1, kept, true, now - 1}));
    }
}
