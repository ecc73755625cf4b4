/*
 * Builds study plans around fixed exam dates and checks their weeks, phases, subjects and task
 * ids. A plan runs from its first week through the objective weeks to the week of the subjective
 * exam. It is made anew each time, so its first week is worked out again from the ids of ticked
 * tasks and passed back in, which keeps the plan's shape as time goes on. The later tests cover
 * that step and the ticks it must turn down.
 */
#include "Tests/Support/Fixtures.h"
#include "TovraCore/Services/StudyPlanGenerator.h"

#include <gmock/gmock.h>

using Fixtures::at;
using testing::ElementsAre;

namespace {

constexpr double oneWeek = 7 * 86400;

/// A Saturday, and a Sunday five weeks after it.
const AppSettings& exams() {
    static const AppSettings settings = AppSettings::standard(Fixtures::beijing());
    return settings;
}

StudyPlan planAt(Instant now, std::optional<Instant> firstWeek = {}) {
    return StudyPlanGenerator::make(exams().objectiveDate, exams().subjectiveDate, {{u"criminal-law"_s, u"刑法"_s}},
                                    now, Fixtures::beijing(), firstWeek);
}

StudyPlan planWithObjectiveWeeks(int count) {
    // One week means the week of the exam itself, hence count - 1.
    return planAt(exams().objectiveDate - (count - 1) * oneWeek);
}

qint64 objectiveWeeks(const StudyPlan& plan) {
    return std::ranges::count(plan.weeks, false, &StudyWeek::isSubjectivePhase);
}

} // namespace

TEST(StudyPlanGenerator, RunsFromThisWeekToTheWeekOfTheSubjectiveExam) {
    // Weeks begin on Monday: the last second of Sunday 5 September still has two objective weeks,
    // and midnight leaves one. The exam's week stays current on Sunday the 12th, after the exam.
    // All five subjective weeks are listed even when some are over, and once the last has passed
    // no week is current.
    const std::tuple<QString, qint64, std::optional<QString>> cases[] = {
        {u"2027-09-05 23:59:59"_s, 2, u"obj-2027-08-30"_s}, {u"2027-09-06 00:00"_s, 1, u"obj-2027-09-06"_s},
        {u"2027-09-12 15:00"_s, 1, u"obj-2027-09-06"_s},    {u"2027-09-29 08:00"_s, 0, u"subj-2027-09-27"_s},
        {u"2027-10-18 00:00"_s, 0, std::nullopt},
    };
    for (const auto& [now, objective, current] : cases) {
        SCOPED_TRACE(now.toStdString());
        const StudyPlan plan = planAt(at(now));
        ASSERT_EQ(plan.weeks.size(), objective + 5);
        EXPECT_EQ(objectiveWeeks(plan), objective);
        EXPECT_EQ(plan.weeks.last().id, u"subj-2027-10-11"_s);
        EXPECT_EQ(plan.weeks.last().number, objective + 5);
        EXPECT_EQ(plan.currentWeekID, current);
        EXPECT_EQ(plan.currentWeek() ? std::optional(plan.currentWeek()->id) : std::nullopt, current);
    }
}

TEST(StudyPlanGenerator, WeeksNameTheirSubjectsAndTasks) {
    const StudyPlan plan = planWithObjectiveWeeks(30);
    const StudyWeek& tenth = plan.weeks[9];
    EXPECT_THAT(plan.weeks[8].subjects, ElementsAre(u"environmental-law"_s, u"labor-law"_s));
    // Only criminal-law was given a name, so the other subject appears under its id.
    EXPECT_EQ(tenth.tasks[0].title, u"精讀 刑法、civil-law 考點卡"_s);
    // The week's position counts from 0, the task from 1. Working out the first week again relies
    // on this position.
    EXPECT_EQ(tenth.tasks[3].id, u"obj-9-t4"_s);

    const StudyWeek& subjective = plan.weeks[30];
    EXPECT_EQ(subjective.phase, u"主觀衝刺"_s);
    EXPECT_EQ(subjective.tasks[0].title, u"主觀題案例：1 道（刑法）"_s);
    EXPECT_EQ(subjective.tasks[0].id, u"subj-2027-09-13-t1"_s);
    EXPECT_THAT(plan.weeks[31].subjects, ElementsAre(u"civil-law"_s));
}

TEST(StudyPlanGenerator, PhasesShareOutTheObjectiveWeeks) {
    const QStringList phases{u"基礎建構"_s, u"真題強化"_s, u"主客融合"_s, u"客觀衝刺"_s};
    // 21 and 51 weeks put a week exactly on each boundary.
    const std::pair<int, QList<int>> cases[] = {
        {1, {1, 0, 0, 0}}, {2, {1, 0, 0, 1}}, {20, {7, 6, 4, 3}}, {21, {7, 6, 5, 3}}, {51, {18, 15, 10, 8}}};
    // A lone week goes to the first phase, and of two weeks the second goes straight to the last.
    for (const auto& [total, lengths] : cases) {
        QStringList expected, actual;
        for (int phase = 0; phase < 4; ++phase)
            expected += QStringList(lengths[phase], phases[phase]);
        for (const StudyWeek& week : planWithObjectiveWeeks(total).weeks.mid(0, total))
            actual.append(week.phase);
        EXPECT_EQ(actual, expected) << total;
    }
}

TEST(StudyPlanGenerator, WeeksKeepToMondayAndSundayAcrossChangesOfTheClocks) {
    // In 2021 this zone had no midnight on Monday 22 March.
    const Calendar tehran{QTimeZone("Asia/Tehran")};
    const Instant exam = at(u"2021-04-04 12:00"_s, tehran);
    QStringList spans;
    // The plan starts on Sunday 21 March, so its second week begins at the missing midnight, at
    // 01:00. Adding 7 * 86400 seconds to that would start the third week at 01:00 too, instead of
    // at midnight.
    for (const StudyWeek& week : StudyPlanGenerator::make(exam, exam, {}, exam - 2 * oneWeek, tehran).weeks) {
        spans.append(tehran.format(week.startDate, u"d HH:mm-") + tehran.format(week.endDate, u"d HH:mm"));
        // endDate is the start of Sunday, so the last second of that day lies 86399 later.
        EXPECT_EQ(StudyPlanGenerator::weekStart(week.endDate + 86399, tehran), week.startDate);
    }
    EXPECT_THAT(spans, ElementsAre(u"15 00:00-21 00:00"_s, u"22 01:00-28 00:00"_s, u"29 00:00-4 00:00"_s));
}

TEST(StudyPlanGenerator, EachListStopsAtAThousandWeeks) {
    const Calendar calendar{QTimeZone("America/Havana")};
    const StudyPlan plan = StudyPlanGenerator::make({Instant::limit / 2}, {Instant::limit}, {}, {}, calendar);
    // The exams are so far off that both lists reach their limit of 1000 weeks; index 1010 below
    // is the eleventh subjective week.
    ASSERT_EQ(plan.weeks.size(), 2000);
    EXPECT_EQ(objectiveWeeks(plan), 1000);
    EXPECT_THAT(plan.weeks[1010].subjects, ElementsAre(u"criminal-law"_s));
}

TEST(StudyPlanGenerator, OneTickKeepsThePlanAsItWasInLaterWeeks) {
    const Instant began = at(u"2027-01-06 10:00"_s);
    const StudyPlan original = planAt(began);
    for (const StudyWeek& ticked : {original.weeks[0], original.weeks[12], original.weeks[30]}) {
        const Instant later = began + 20 * oneWeek;
        // The ticked id holds the position of its week, so position 12 means that the plan began
        // 12 weeks before that week. Position 30 is still ahead of the current week, 20, and must
        // lead to the same start.
        const StudyPlan plan =
            planAt(later, StudyPlanGenerator::firstWeek({{ticked.id, {ticked.tasks[1].id}}}, exams().objectiveDate,
                                                        exams().objectiveDate, later, Fixtures::beijing()));
        EXPECT_TRUE(plan.weeks == original.weeks);
        EXPECT_EQ(plan.currentWeekID, original.weeks[20].id);
    }
}

TEST(StudyPlanGenerator, TheFirstWeekComesFromTheLatestObjectiveTick) {
    // The latest week with a tick decides. 2027-02-22 goes back 10 weeks by obj-10, not 2 by
    // obj-2, and so gives 2026-12-14. A week with an empty list is passed over, which is why the
    // third row falls back to 2027-02-01.
    const std::pair<QMap<QString, QStringList>, QString> cases[] = {
        {{}, {}},
        {{{u"obj-2027-02-01"_s, {u"obj-0-t1"_s}}, {u"obj-2027-02-22"_s, {u"obj-1-t4"_s}}}, u"2027-02-15"_s},
        {{{u"obj-2027-02-01"_s, {u"obj-0-t1"_s}}, {u"obj-2027-02-22"_s, {}}}, u"2027-02-01"_s},
        {{{u"obj-2027-02-22"_s, {u"obj-10-t1"_s, u"obj-2-t1"_s}}}, u"2026-12-14"_s},
        {{{u"subj-2027-02-22"_s, {u"subj-2027-02-22-t1"_s}}}, {}},
        // Not after the current week, and not ticked in or before the week of the objective exam on 2026-09-11,
        // though a plan ticked later may have begun then.
        {{{u"obj-2027-03-08"_s, {u"obj-1-t1"_s}}}, u"2027-03-01"_s},
        {{{u"obj-2027-03-08"_s, {u"obj-0-t1"_s}}}, {}},
        {{{u"obj-2027-03-01"_s, {u"obj-25-t1"_s}}}, u"2026-09-07"_s},
        {{{u"obj-2026-09-07"_s, {u"obj-0-t1"_s}}}, {}},
        {{{u"obj-2026-09-07"_s, {u"obj-16-t1"_s}}}, {}},
        {{{u"obj-2025-06-02"_s, {u"obj-3-t1"_s, u"obj-3-t2"_s}}}, {}},
        // Ids that no plan makes.
        {{{u"obj-2027-02-23"_s, {u"obj-0-t1"_s}}, {u"obj-"_s, {u"obj-0-t1"_s}}}, {}},
        {{{u"obj-2027-02-22"_s, {u"obj--1-t1"_s, u"obj-99999999999999999999-t1"_s, u"obj-1"_s}}}, {}},
    };
    for (const auto& row : cases) {
        const auto expected = row.second.isEmpty() ? std::nullopt : std::optional(at(row.second + u" 00:00"_s));
        EXPECT_EQ(StudyPlanGenerator::firstWeek(row.first, exams().objectiveDate, exams().objectiveDate,
                                                at(u"2027-03-03 09:00"_s), Fixtures::beijing()),
                  expected)
            << &row - cases;
    }
}

TEST(StudyPlanGenerator, APlanStartsAfterTheWeekOfThePreviousSittingsObjectiveExam) {
    // The standard exam falls on Saturday 2027-09-11; in earlier years on the same day.
    const struct {
        // The field anchors tells whether a tick in that week may fix the start. The tick must
        // come after the week of the last objective exam that was held before the planned one: in
        // June 2027 a plan toward 2028 may reach back to 2026-09-14, but on 22 September 2027 only
        // to 2027-09-13. Exams in years after the standard one set no bound, as the last row
        // shows.
        const char* name;
        QString now, objective, ticked;
        bool anchors;
    } cases[] = {
        {"the week of last year's exam", u"2027-03-03"_s, u"2027-09-11"_s, u"2026-09-07"_s, false},
        {"the week after it", u"2027-03-03"_s, u"2027-09-11"_s, u"2026-09-14"_s, true},
        {"on the day of this year's exam", u"2027-09-11"_s, u"2027-09-11"_s, u"2026-09-14"_s, true},
        {"an exam more than a year ahead", u"2027-06-09"_s, u"2028-09-16"_s, u"2027-05-31"_s, true},
        {"and a plan of two years toward it", u"2027-06-09"_s, u"2028-09-16"_s, u"2026-09-14"_s, true},
        {"this sitting's subjective weeks", u"2027-09-22"_s, u"2027-09-11"_s, u"2027-03-01"_s, true},
        {"the next sitting, after this one's exam", u"2027-09-22"_s, u"2028-09-16"_s, u"2027-09-06"_s, false},
        {"the next sitting, ticked after it", u"2027-09-22"_s, u"2028-09-16"_s, u"2027-09-13"_s, true},
        {"a sitting two years back", u"2027-03-03"_s, u"2026-09-11"_s, u"2025-09-15"_s, true},
        {"and the one before it", u"2027-03-03"_s, u"2026-09-11"_s, u"2025-09-08"_s, false},
        {"no later year than the standard one", u"2029-03-07"_s, u"2029-09-15"_s, u"2027-09-13"_s, true},
    };
    for (const auto& row : cases) {
        // Position 0 in the task id makes the ticked week itself the first one.
        const Instant first = at(row.ticked + u" 00:00"_s);
        const auto found =
            StudyPlanGenerator::firstWeek({{u"obj-"_s + row.ticked, {u"obj-0-t2"_s}}}, at(row.objective + u" 12:00"_s),
                                          exams().objectiveDate, at(row.now + u" 09:00"_s), Fixtures::beijing());
        EXPECT_EQ(found, row.anchors ? std::optional(first) : std::nullopt) << row.name;
    }

    // A plan toward 2028 that began before the exam of 2027 and was ticked after it goes on.
    const QMap<QString, QStringList> goingOn{{u"obj-2027-05-31"_s, {u"obj-0-t1"_s}},
                                             {u"obj-2027-09-13"_s, {u"obj-15-t1"_s}}};
    // The tick of 2027-09-13 lies after the exam's week and goes back 15 weeks to 2027-05-31. The
    // exam's week bounds the tick, not the start it leads to.
    EXPECT_EQ(StudyPlanGenerator::firstWeek(goingOn, at(u"2028-09-16 12:00"_s), exams().objectiveDate,
                                            at(u"2027-09-20 09:00"_s), Fixtures::beijing()),
              at(u"2027-05-31 00:00"_s));
}
