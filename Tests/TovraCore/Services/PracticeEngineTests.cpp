/*
 * Checks how many points an answer earns and on which day a question is due again. The tests share
 * no state: each runs a table of inputs or a few dates through calls that take all they need as
 * arguments. Review dates depend on the time zone passed in, since they fall on the start of a day
 * there.
 */
#include "Tests/Support/Fixtures.h"
#include "TovraCore/Services/PracticeEngine.h"

#include <gtest/gtest.h>

using Fixtures::at;

TEST(QuestionGrader, GivesAllOrNothingForTheSetOfLabels) {
    const auto labels = [](const char* letters) {
        return QString::fromLatin1(letters).split(u""_s, Qt::SkipEmptyParts);
    };
    // Repeated labels collapse first: ACC matches AC for 2 points, but AA lacks C and earns 0.
    const std::tuple<const char*, const char*, qint64> cases[] = {
        {"AC", "CA", 2}, {"AC", "ACC", 2}, {"AC", "A", 0}, {"AC", "AA", 0}, {"AC", "ABC", 0},
        {"AC", "", 0},   {"B", "B", 1},    {"B", "b", 0},  {"", "", 1},     {"", "A", 0},
    };
    for (const auto& [answer, selected, score] : cases) {
        EXPECT_EQ(QuestionGrader::earnedScore(Fixtures::question(u"q"_s, labels(answer)), labels(selected)), score)
            << selected << " for " << answer;
    }
}

TEST(ReviewScheduler, TheIntervalGrowsWithTheRun) {
    const std::pair<qint64, int> cases[] = {
        {std::numeric_limits<qint64>::min(), 1}, {0, 1}, {1, 1}, {2, 3}, {3, 7}, {4, 14}, {5, 30}, {9, 30}};
    const Instant start = at(u"2027-03-01 00:00"_s);
    for (const auto& [run, days] : cases) {
        // Both ends of a day must give the same date: a run of 3 lands 7 days after its midnight.
        for (const Instant from : {start, start + 86399.9999}) {
            EXPECT_EQ(ReviewScheduler::nextReview(run, true, from, Fixtures::beijing()), start + days * 86400) << run;
            EXPECT_EQ(ReviewScheduler::nextReview(run, false, from, Fixtures::beijing()), start + 86400) << run;
        }
    }
}

TEST(ReviewScheduler, LandsOnTheStartOfADayAroundAMissingMidnight) {
    const Calendar saoPaulo{QTimeZone("America/Sao_Paulo")};
    const auto next = [&](const QString& from) {
        return saoPaulo.format(ReviewScheduler::nextReview(1, true, at(from, saoPaulo), saoPaulo), u"MM-dd HH:mm");
    };
    // Clocks here jump from 00:00 to 01:00 on 4 November 2018, so that day starts at 01:00.
    EXPECT_EQ(next(u"2018-11-03 23:30"_s), u"11-04 01:00"_s);
    EXPECT_EQ(next(u"2018-11-04 01:00"_s), u"11-05 00:00"_s);
}
