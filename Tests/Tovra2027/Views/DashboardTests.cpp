/*
 * Drives the dashboard with a small question bank and compares its figures, daily tasks, greeting,
 * countdown and links with what was done. Tests either practise through the window or record
 * straight into the store, then let the screen settle and read the texts in the order in which
 * they appear. The date and time come from the screen's own clock, which tests move to cross
 * midnight or reach an exam period.
 */
#include "Tests/Support/Screens/Screen.h"

#include <QAccessible>

#include <gmock/gmock.h>

using testing::ElementsAre;
using testing::IsSupersetOf;

namespace {

// These titles serve both to click a task and to find the texts that follow it.
const QString wrongTask = u"回顧錯題"_s;
const QString knowledgeTask = u"精讀考點卡"_s;
const QString subjectiveTask = u"完成 1 個主觀題設問"_s;

/// Four criminal-law questions whose answer is A, and a goal of five a day.
class Dashboard : public testing::Test {
protected:
    // The questions are replaced before the start, which loads them. The goal is set afterwards,
    // through the store of the running application.
    Dashboard() {
        screen.editContent<QuestionFile>(u"questions"_s, [](QuestionFile& file) {
            file.questions.clear();
            for (const QString& id : {u"q1"_s, u"q2"_s, u"q3"_s, u"q4"_s})
                file.questions.append(Fixtures::question(id));
        });
        screen.start();
        store().updateDailyGoal(5);
        screen.settle();
    }

    StudyStore& store() { return screen.app().store(); }

    /// Answers one question of the running practice for each letter, and comes back.
    void answer(std::string_view letters) {
        // A letter is also the code of its key, so it must be a capital. The next question is
        // asked for only while letters remain; an empty text answers nothing and just leaves the
        // practice.
        for (qsizetype left = std::ssize(letters); const char letter : letters) {
            screen.press(static_cast<Qt::Key>(letter));
            screen.click(u"提交答案"_s);
            if (--left > 0)
                screen.click(u"下一題"_s);
        }
        screen.app().setActiveQuiz(nullptr);
        screen.settle();
    }

    // The announcement makes the page take up the new time.
    void moveClock(const QString& wallClock) {
        screen.now = Fixtures::at(wallClock);
        screen.app().announceChange();
        screen.settle();
    }

    /// Answered, accuracy, streak and wrong.
    QStringList statistics() {
        return screen.textsAfter(u"已答題"_s, 1) + screen.textsAfter(u"正確率"_s, 1) +
               screen.textsAfter(u"連續學習"_s, 1) + screen.textsAfter(u"錯題"_s, 1);
    }
    // The second text after the title is the count. A task without a count gives the title of the
    // next task instead, which the first test uses to show that there is none.
    QString progress(const QString& task) { return screen.textsAfter(task, 2).value(1); }

    Screen screen;
};

TEST_F(Dashboard, FiguresFollowPracticeAndReviewAndSurviveARestart) {
    EXPECT_THAT(statistics(), ElementsAre(u"0 / 4"_s, u"0%"_s, u"0 天"_s, u"0"_s));
    EXPECT_TRUE(screen.has(u"1 / 4 完成"_s)) << "with nothing wrong there is nothing to review";
    EXPECT_EQ(progress(wrongTask), knowledgeTask) << "and so no count";

    screen.click(u"開始今日 5 題"_s);
    // Two of three are right, 66.7 percent, shown as 67. The wrong one brings the review task to
    // life, so its completion is taken back.
    answer("ABA");
    EXPECT_THAT(statistics(), ElementsAre(u"3 / 4"_s, u"67%"_s, u"1 天"_s, u"1"_s));
    EXPECT_THAT(screen.textsAfter(u"刑法"_s, 5), ElementsAre(u"3 / 4"_s, u"67%"_s, u"民法"_s, u"0 / 0"_s, u"0%"_s));
    EXPECT_EQ(progress(u"完成 5 道客觀題"_s), u"3 / 5"_s);
    EXPECT_EQ(progress(wrongTask), u"0 / 1"_s);
    EXPECT_TRUE(screen.has(u"0 / 4 完成"_s));

    screen.click(wrongTask);
    // Wrong again: two of four attempts are right, but still only three different questions are
    // answered. The review counts as done all the same.
    answer("B");
    // Starts again before looking, so the figures below come from what was stored.
    screen.start();
    EXPECT_THAT(statistics(), ElementsAre(u"3 / 4"_s, u"50%"_s, u"1 天"_s, u"1"_s));
    EXPECT_EQ(progress(wrongTask), u"1 / 1"_s);
    EXPECT_THAT(screen.texts(), IsSupersetOf({u"累計作答 4 次"_s, u"1 / 4 完成"_s}));
}

TEST_F(Dashboard, FetchedQuestionsCountWithTheBuiltInOnes) {
    Question civil = Fixtures::question(u"fetched-civil"_s);
    civil.subjectID = u"civil-law"_s;
    store().addRemoteQuestions({Fixtures::question(u"fetched-criminal"_s), civil});
    store().recordAttempt(civil, {u"A"_s}, 0, PracticeMode::practice);
    screen.settle();
    // Four built-in questions and two fetched ones, of which one is answered.
    EXPECT_EQ(statistics().value(0), u"1 / 6"_s);
    EXPECT_THAT(screen.textsAfter(u"刑法"_s, 5), ElementsAre(u"0 / 5"_s, u"0%"_s, u"民法"_s, u"1 / 1"_s, u"100%"_s));
}

TEST_F(Dashboard, TasksStopCountingAtTheirTargetsAndStartAgainAtMidnight) {
    const auto description = [this](const QString& task) {
        return QAccessible::queryAccessibleInterface(&screen.find(task))->text(QAccessible::Description);
    };
    // Seven attempts at a goal of five show as 5 / 5. One card read is only half of that task's
    // target.
    for (int attempt = 0; attempt < 7; ++attempt)
        store().recordAttempt(Fixtures::question(u"q1"_s), {u"A"_s}, 0, PracticeMode::practice);
    store().markKnowledgeRead(u"first"_s);
    store().recordCaseSubmission(u"case"_s, u"答"_s, 60, {});
    screen.settle();
    EXPECT_EQ(progress(u"完成 5 道客觀題"_s), u"5 / 5"_s);
    EXPECT_EQ(description(knowledgeTask), u"1 / 2"_s);
    EXPECT_EQ(description(subjectiveTask), u"已完成"_s);
    // The third is the review, which is complete as long as nothing was answered wrongly.
    EXPECT_TRUE(screen.has(u"3 / 4 完成"_s));

    // The day's counts start again and only the empty review is complete, but yesterday's study
    // still holds the streak at one day.
    moveClock(u"2027-03-11 00:00"_s);
    EXPECT_EQ(progress(subjectiveTask), u"0 / 1"_s);
    EXPECT_THAT(screen.texts(), IsSupersetOf({u"1 / 4 完成"_s, u"1 天"_s, u"2027 年 3 月 11 日 · 星期四"_s}));
}

TEST_F(Dashboard, PlanProgressRoundsDown) {
    const StudyWeek week = screen.app().plan().weeks.first();
    for (int index = 0; index < 2; ++index)
        store().togglePlanTask(week.id, week.tasks[index].id);
    moveClock(u"2027-03-22 09:00"_s);
    // 2 of 12 is 16.67 percent; rounded to the nearest it would be 17.
    EXPECT_THAT(screen.textsAfter(u"計劃進度"_s, 2), ElementsAre(u"16%"_s, u"2 / 12 項"_s));
}

TEST_F(Dashboard, TheGreetingFollowsTheHour) {
    const QString morning = u"早安，今天也向前一步"_s;
    const QString afternoon = u"午安，把今天的題做完"_s;
    const QString night = u"晚安，留一點時間給錯題"_s;
    // The minute before and the first minute of each change of greeting.
    const std::pair<QString, QString> cases[] = {
        {u"04:59"_s, night},     {u"05:00"_s, morning},   {u"11:59"_s, morning},
        {u"12:00"_s, afternoon}, {u"17:59"_s, afternoon}, {u"18:00"_s, night},
    };
    for (const auto& [time, greeting] : cases) {
        moveClock(u"2027-03-10 "_s + time);
        EXPECT_TRUE(screen.has(greeting)) << time.toStdString();
    }
}

TEST_F(Dashboard, TheCountdownTurnsToTheSecondExam) {
    // From 12 September to 17 October are 35 calendar days, although at eight in the morning fewer
    // than 35 full days remain.
    moveClock(u"2027-09-12 08:00"_s);
    EXPECT_THAT(screen.textsAfter(u"先完成今日任務，再回看錯題；穩定節奏比一次刷很多題更重要。"_s, 6),
                ElementsAre(u"距離 2027 主觀題"_s, u"預計"_s, u"35"_s, u"天"_s, u"2027.10.17"_s,
                            u"主觀題衝刺階段；以司法部公告為準"_s));
}

TEST_F(Dashboard, EveryButtonLeadsWhereItSays) {
    screen.app().store().addRemoteUpdates({{.id = u"news"_s, .date = u"2027-03-09"_s, .title = u"最新公告"_s}});
    screen.settle();
    const std::pair<QString, AppSection> links[] = {
        {u"查看學習計劃"_s, AppSection::plan},    {knowledgeTask, AppSection::knowledge},
        {subjectiveTask, AppSection::subjective}, {u"查看全部"_s, AppSection::knowledge},
        {u"全部考情"_s, AppSection::updates},     {u"最新公告"_s, AppSection::updates},
    };
    for (const auto& [button, section] : links) {
        screen.click(button);
        EXPECT_EQ(screen.app().section(), section) << button.toStdString();
        screen.show(AppSection::dashboard);
    }

    // With nothing to review, the click leaves the user on the dashboard with a notice instead of
    // opening an empty practice.
    screen.click(wrongTask);
    EXPECT_THAT(screen.texts(), IsSupersetOf({u"目前沒有錯題，先完成一組練習吧"_s, u"今日任務"_s}));

    store().updateDailyGoal(8);
    screen.settle();
    for (const QString& button : {u"開始今日 8 題"_s, u"完成 8 道客觀題"_s}) {
        screen.click(button);
        EXPECT_TRUE(screen.has(u"隨機真題 · 8 題"_s)) << button.toStdString();
        // Answers nothing, only closes the practice so that the next button can be reached.
        answer("");
    }
}

} // namespace
