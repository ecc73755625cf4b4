/*
 * Checks the study plan: which week is current and open, how ticks change the counts, and what is
 * left once the exams are over. The fixture opens the section in its constructor, and calling
 * visit() again serves as a restart. Titles of tasks and weeks are read from the plan or given as
 * captions, and the screen is then searched for them. The last test sets up stored data and clock
 * by itself for each case, because both must be in place before the app starts.
 */
#include "Tests/Support/Screens/Screen.h"
#include "Tovra2027/Views/Style/Palette.h"

#include <QAccessible>

#include <gmock/gmock.h>

using testing::ElementsAre;
using testing::IsSupersetOf;

namespace {

const QString thisWeek = u"第 1 週 3.8 – 3.14"_s;
const QString nextWeek = u"第 2 週 3.15 – 3.21"_s;
const QString outsideThePlan = u"目前不在計劃週次內"_s;

class Plan : public testing::Test {
protected:
    Plan() { visit(); }

    void visit() {
        screen.start();
        screen.show(AppSection::plan);
    }

    void setDates(const QString& objective, const QString& subjective) {
        screen.app().applyDates(Fixtures::at(objective + u" 12:00"_s), Fixtures::at(subjective + u" 12:00"_s));
        screen.settle();
    }

    QString task(int week, int index) { return screen.app().plan().weeks[week].tasks[index].title; }
    // The tasks of a week are on the screen only while its card is open, so the title of the first
    // one tells. The card must also be in view, as the list builds no others.
    bool isOpen(int week) { return screen.has(task(week, 0)); }
    bool isTicked(const QString& name) {
        return QAccessible::queryAccessibleInterface(&screen.find(name))->state().checked;
    }

    Screen screen;
};

TEST_F(Plan, TheCurrentWeekIsSummedUpAndStartsTodaysPractice) {
    // The fixture's clock stands in the first week of the plan, which makes that week the current
    // one.
    const StudyWeek week = screen.app().plan().weeks.first();
    EXPECT_THAT(screen.textsAfter(u"本週"_s, 8),
                ElementsAre(u"基礎建構"_s, u"第 1 週"_s, week.phaseTheme, u"3.8 – 3.14"_s, week.outcome, u"8 小時"_s,
                            u"刑法 · 民法"_s, u"0%"_s));
    EXPECT_THAT(screen.texts(), IsSupersetOf({u"刑法、民法"_s, u"90 分鐘"_s}));
    EXPECT_EQ(screen.findAll(u"本週"_s).size(), 2) << "the summary and one card";

    screen.app().store().updateDailyGoal(12);
    screen.click(u"開始今日練習"_s);
    // The daily goal set above decides how many questions the session draws.
    EXPECT_TRUE(screen.has(u"隨機真題 · 12 題"_s));
}

TEST_F(Plan, EveryCountFollowsATickAndTheTicksSurviveARestart) {
    for (int index = 0; index < 4; ++index)
        screen.click(task(0, index));
    // The same four ticks show in the summary, on the card and in the total of the plan, which so
    // far counts only the week that has begun.
    EXPECT_THAT(screen.texts(), IsSupersetOf({u"4 / 4 項"_s, u"100%"_s, u"4 / 4"_s, u"計劃 4 / 4 項"_s}));
    EXPECT_EQ(screen.find(u"4 / 4"_s).property("color"), Palette::green);
    screen.click(task(0, 1));

    // The second week has to be opened first, or its task would not be there to click.
    screen.click(nextWeek);
    screen.click(task(1, 0));
    // The first round reads the counts as they stand, the second after a restart. With one of four
    // ticks taken back, the week has 3 / 4 and 75%.
    for (const bool restarted : {false, true}) {
        if (restarted)
            visit();
        EXPECT_THAT(screen.texts(), IsSupersetOf({u"3 / 4 項"_s, u"75%"_s, u"3 / 4"_s, u"1 / 4"_s}))
            << "a week that has not begun counts only on its own card";
        EXPECT_TRUE(isTicked(task(0, 0)));
        EXPECT_FALSE(isTicked(task(0, 1)));
    }
}

TEST_F(Plan, ATickFarDownTheListKeepsTheScrollPositionAndTheFocus) {
    screen.scroll(100);
    EXPECT_FALSE(screen.has(thisWeek)) << "only the weeks in view are built";
    screen.click(u"第 28 週 9.13 – 9.19"_s);
    EXPECT_EQ(screen.find(u"主觀衝刺"_s, 1).property("color"), Palette::gold);
    // Moves the focus from the header of the week to its first task, which Space then ticks and
    // unticks.
    screen.press(Qt::Key_Tab);
    const QString first = task(27, 0);
    const QRectF place = Screen::place(screen.find(first));

    for (const bool ticked : {true, false}) {
        screen.press(Qt::Key_Space);
        EXPECT_EQ(isTicked(first), ticked);
        EXPECT_EQ(screen.focusedName(), first);
        EXPECT_EQ(Screen::place(screen.find(first)), place);
    }
}

TEST_F(Plan, TheCurrentWeekOpensByItselfOnlyOnAVisitOrWhenItChanges) {
    EXPECT_TRUE(isOpen(0) && !isOpen(1));
    screen.click(thisWeek);
    screen.click(nextWeek);
    // A tick changes the store and refreshes the screen, which must not open the current week
    // again after the user closed it.
    screen.click(task(1, 0));
    EXPECT_TRUE(!isOpen(0) && isOpen(1));

    screen.show(AppSection::dashboard);
    screen.show(AppSection::plan);
    EXPECT_TRUE(isOpen(0) && !isOpen(1));

    // A week later the second week becomes current and opens by itself, while the first stays as
    // the user has it.
    screen.now = screen.now + 7 * 86400;
    screen.app().rebuildPlan();
    screen.settle();
    EXPECT_TRUE(isOpen(0) && isOpen(1));
    // The tick from above gives 1 of 4 in the new current week, 25%, and 1 of 8 over the two weeks
    // that have begun.
    EXPECT_THAT(screen.texts(), IsSupersetOf({u"第 2 週"_s, u"25%"_s, u"1 / 8 項"_s}));
}

TEST_F(Plan, PastExamsLeaveNoCurrentWeekAndAtLastNoWeeks) {
    // Both exams are past, but the span between them still gives weeks to list. None of them is
    // the current one.
    setDates(u"2026-12-26"_s, u"2027-01-02"_s);
    EXPECT_THAT(screen.texts(), IsSupersetOf({outsideThePlan, u"12.28 – 1.3"_s}));
    EXPECT_FALSE(screen.has(u"開始今日練習"_s) || screen.has(u"前往設定"_s) || screen.has(u"本週"_s));

    // With a single day between the exams no week is left, and only now does the way to the
    // settings appear.
    setDates(u"2026-12-26"_s, u"2026-12-27"_s);
    EXPECT_THAT(screen.texts(), IsSupersetOf({outsideThePlan, u"目前沒有可排的週次"_s, u"0 / 0 項"_s}));
    screen.click(u"前往設定"_s);
    EXPECT_EQ(screen.app().section(), AppSection::settings);
}

} // namespace

// A tick of this sitting fixes where week 1 lies. In the third row it lies on 2026-09-14, so
// 2027-01-01 falls in week 16 and 16 * 4 = 64 tasks have come up. The tick a week earlier, in the
// second row, belongs to the previous sitting, and the plan begins today with 4 tasks. From
// 2027-03-01 to 2027-09-22 the count reaches week 30 and 120 tasks.
TEST(PlanSitting, TicksOfThisSittingAnchorThePlanAndThoseOfThePreviousOneDoNot) {
    // Each row: today, the two exam dates, the Monday of a week whose first task was ticked, and what shows.
    const std::array<QString, 6> cases[] = {
        {u"2027-01-01"_s, u"2027-09-11"_s, u"2027-10-17"_s, {}, u"第 1 週"_s, u"計劃 0 / 4 項"_s},
        {u"2027-01-01"_s, u"2027-09-11"_s, u"2027-10-17"_s, u"2026-09-07"_s, u"第 1 週"_s, u"計劃 0 / 4 項"_s},
        {u"2027-01-01"_s, u"2027-09-11"_s, u"2027-10-17"_s, u"2026-09-14"_s, u"第 16 週"_s, u"計劃 1 / 64 項"_s},
        {u"2027-06-09"_s, u"2028-09-16"_s, u"2028-10-21"_s, u"2027-05-31"_s, u"第 2 週"_s, u"計劃 1 / 8 項"_s},
        // The subjective weeks of a plan begun in the spring.
        {u"2027-09-22"_s, u"2027-09-11"_s, u"2027-10-17"_s, u"2027-03-01"_s, u"第 30 週"_s, u"計劃 1 / 120 項"_s},
    };
    for (const auto& [today, objective, subjective, ticked, week, count] : cases) {
        SCOPED_TRACE((today + u' ' + ticked).toStdString());
        Screen screen;
        screen.now = Fixtures::at(today + u" 10:00"_s);
        // The stored data is changed and written back before the start, so that the app builds its
        // first plan from it.
        UserData data = screen.stored();
        data.settings.objectiveDate = Fixtures::at(objective + u" 12:00"_s);
        data.settings.subjectiveDate = Fixtures::at(subjective + u" 12:00"_s);
        if (!ticked.isEmpty())
            data.planChecks = {{u"obj-"_s + ticked, {u"obj-0-t1"_s}}};
        screen.store(data);
        screen.start();
        screen.show(AppSection::plan);
        EXPECT_TRUE(screen.has(week) && screen.has(count));
        // This holds for a tick the plan ignores as well: it is left out of the count and not
        // deleted.
        EXPECT_EQ(screen.stored().planChecks, data.planChecks) << "the ticks stay in the file";
    }
}
