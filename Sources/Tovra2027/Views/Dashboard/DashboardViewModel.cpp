/*
 * Turns the application model's figures into the texts and rows of the dashboard. Texts are worked
 * out at each read, while `update()` refills the row models as a whole. `completedTasks()` stands
 * between the two: it counts the rows in `m_tasks`, and so follows the last `update()`. `handle()`
 * leads from a task's id to the practice or section it belongs to.
 */
#include "Tovra2027/Views/Dashboard/DashboardViewModel.h"

#include "Tovra2027/Views/Style/Format.h"
#include "Tovra2027/Views/Style/Palette.h"
#include "TovraCore/Platform/Counting.h"

namespace {

// A target of 0 counts as done whatever `current` is. With a target of 10, 9 is not done, while 10
// and 12 are.
bool isDone(const DailyTask& task) {
    return task.target == 0 || task.current >= task.target;
}

/// Empty for a task without a target.
QString progressText(const DailyTask& task) {
    // Capped at the target: 12 towards a target of 10 is told as 10 out of 10.
    return task.target > 0 ? Format::outOf(std::min(task.current, task.target), task.target) : QString();
}

} // namespace

DashboardViewModel::DashboardViewModel()
    : m_tasks{
          {"taskID", &DailyTask::id},
          {"title", &DailyTask::title},
          {"subtitle", &DailyTask::subtitle},
          {"symbol", &DailyTask::icon},
          {"isDone", &isDone},
          {"progress", [](const DailyTask& task) { return fraction(task.current, task.target); }},
          {"progressText", &progressText},
      },
      m_subjects{
          {"name", &SubjectStat::name},
          {"symbol", &SubjectStat::icon},
          {"tint", [](const SubjectStat& stat) { return Color::fromHex(stat.colorHex); }},
          {"progress", [](const SubjectStat& stat) { return fraction(stat.answered, stat.total); }},
          {"progressText", [](const SubjectStat& stat) { return Format::outOf(stat.answered, stat.total); }},
          {"accuracy", [](const SubjectStat& stat) { return Format::percent(stat.accuracy); }},
      },
      m_updates{
          {"date", &ExamUpdate::date},
          {"title", &ExamUpdate::title},
          {"category", &ExamUpdate::category},
          {"summary", &ExamUpdate::summary},
      } {}

QString DashboardViewModel::todayString() const {
    return app().calendar().format(app().now(), u"yyyy 年 M 月 d 日 · dddd");
}

QString DashboardViewModel::greeting() const {
    // Hours 5 to 11 get the morning greeting and 12 to 17 the afternoon one; the rest, 18 to 23
    // and 0 to 4, get the evening one.
    const int hour = app().calendar().time(app().now()).hour();
    if (hour >= 5 && hour < 12)
        return u"早安，今天也向前一步"_s;
    return hour >= 12 && hour < 18 ? u"午安，把今天的題做完"_s : u"晚安，留一點時間給錯題"_s;
}

QString DashboardViewModel::startTitle() const {
    return u"開始今日 %1 題"_s.arg(app().settings().dailyQuestionGoal);
}

double DashboardViewModel::planProgress() const {
    // The same two counts feed `planPercent()` and `planCount()`, so the three have to change
    // together to agree.
    return fraction(app().planTaskDone(), app().planTaskTotal());
}

QString DashboardViewModel::planPercent() const {
    return Format::percentDone(app().planTaskDone(), app().planTaskTotal());
}

QString DashboardViewModel::planCount() const {
    return Format::outOf(app().planTaskDone(), app().planTaskTotal()) + u" 項"_s;
}

QString DashboardViewModel::completedTasks() const {
    // Counts with the `isDone` that the rows use, so the number agrees with them; a task whose
    // target is 0 adds to both the count and the total.
    return Format::outOf(std::ranges::count_if(m_tasks.records(), isDone), m_tasks.rowCount()) + u" 完成"_s;
}

void DashboardViewModel::handle(const QString& taskID) {
    // An id other than these four does nothing.
    if (taskID == u"objective")
        app().startTodayPractice();
    else if (taskID == u"wrong")
        app().startWrongReview();
    else if (taskID == u"knowledge")
        app().setSection(AppSection::knowledge);
    else if (taskID == u"subjective")
        app().setSection(AppSection::subjective);
}

void DashboardViewModel::update() {
    const StudyStore& store = app().store();
    m_stats.assign({
        {u"checkmark.circle.fill"_s, u"已答題"_s, Format::outOf(store.answeredUnique(), app().questionCount()),
         u"不重複題數"_s, Palette::blue},
        {u"target"_s, u"正確率"_s, Format::percent(store.accuracy()), u"累計作答 %1 次"_s.arg(store.totalAttempts()),
         Palette::green},
        {u"flame.fill"_s, u"連續學習"_s, u"%1 天"_s.arg(store.streak()), u"今天也保持節奏"_s, Palette::orange},
        {u"arrow.triangle.2.circlepath"_s, u"錯題"_s, QString::number(store.wrongQuestionIDs().size()),
         u"待重做與鞏固"_s, Palette::crimson},
    });
    m_tasks.assign(app().todayTasks());
    m_subjects.assign(app().coreSubjectStats());
    m_updates.assign(app().recentUpdates());
}
