/*
 * Checks the figures and lists that the store derives from recorded answers: totals, wrong and
 * favourite questions, due reviews and the streak. The tests record answers or load prepared data,
 * then query at the fixture's current time or at an instant they pass in.
 */
#include "Tests/TovraCore/Services/StoreTest.h"
#include "TovraCore/Models/DateKey.h"

using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

using StudyStoreQueries = StoreTest;

TEST_F(StudyStoreQueries, TotalsAndListsFollowTheLastAnswer) {
    // With no attempts the accuracy is 0 rather than a division by zero.
    EXPECT_EQ(store->accuracy(), 0);
    for (const bool correct : {true, false, true})
        answer(u"mended"_s, correct);
    answer(u"wrong"_s, false);
    // A favourite without an attempt has its mark but does not count as answered, so the unique
    // count below stays at 2.
    store->toggleFavorite(u"only marked"_s);

    EXPECT_EQ(store->totalAttempts(), 4);
    EXPECT_EQ(store->totalCorrect(), 2);
    EXPECT_EQ(store->answeredUnique(), 2);
    EXPECT_EQ(store->accuracy(), 0.5);
    EXPECT_THAT(store->wrongQuestionIDs(), ElementsAre(u"wrong"_s));
    EXPECT_THAT(store->favoriteQuestionIDs(), ElementsAre(u"only marked"_s));
    EXPECT_TRUE(store->isFavorite(u"only marked"_s) && !store->isFavorite(u"unknown"_s));
}

TEST_F(StudyStoreQueries, AQuestionIsDueFromTheStartOfItsReviewDay) {
    // Neither entry may ever become due here: one has an attempt but no review date, the other a
    // date but no attempt.
    openWith({.progress = {{u"no date"_s, {.attempts = 1}}, {u"no attempt"_s, {.nextReview = now}}}});
    answer(u"tomorrow"_s, false);
    answer(u"in three days"_s);
    answer(u"in three days"_s);

    const Instant midnight = Fixtures::at(u"2027-03-02 00:00"_s);
    EXPECT_THAT(store->dueQuestionIDs(midnight - 0.001), IsEmpty());
    EXPECT_EQ(store->dueCount(midnight), 1);
    // Two days past that midnight is 2027-03-04 00:00, the review day after two right answers in a
    // row on March 1. The wrong answer was due on March 2 and stays on the list.
    now = midnight + 2 * 86400;
    EXPECT_THAT(store->dueQuestionIDs(), UnorderedElementsAre(u"tomorrow"_s, u"in three days"_s));
}

TEST_F(StudyStoreQueries, TheStreakCountsDaysWithAnAnswer) {
    // One letter a day, from today backwards: answered, only read a card, or nothing.
    const std::pair<QByteArray, qint64> cases[] = {{"", 0},    {"a", 1},   {"-aa", 2},  {"a-a", 1},
                                                   {"--a", 0}, {"raa", 2}, {"aara", 2}, {QByteArray(4000, 'a'), 3660}};
    for (const auto& [days, expected] : cases) {
        UserData data;
        for (qsizetype back = 0; back < days.size(); ++back) {
            // A dash leaves the day out of the map, while "r" makes an entry with zero attempts;
            // both must count as unanswered.
            if (days[back] != '-')
                data.daily[DateKey::string(QDate(2027, 3, 1).addDays(-back))].attempts = days[back] == 'a' ? 1 : 0;
        }
        openWith(data);
        EXPECT_EQ(store->streak(), expected) << days.left(8).constData();
    }
}

TEST_F(StudyStoreQueries, TheStreakRunsAcrossChangesOfTheClocks) {
    const Calendar havana{QTimeZone("America/Havana")};
    // Havana moves its clocks at midnight: the March day starts at 01:00 and the November day has
    // 25 hours, so stepping back by 86400 seconds would miss the starts of days.
    for (const QDate change : {QDate(2018, 3, 11), QDate(2018, 11, 4)}) {
        store.emplace(path(), havana);
        for (int days = -1; days <= 1; ++days)
            answer(u"q"_s, true, havana.startOfDay(change.addDays(days)));
        // The day asked about has no answer yet, so the three days before it count. The November
        // store also loads the March answers from the same file, but they are too far back to add
        // to the streak.
        EXPECT_EQ(store->streak(havana.startOfDay(change.addDays(2))), 3);
    }
}
