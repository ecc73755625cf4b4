/*
 * Turns a week ID into the texts, figures and task rows of that week. update() copies the matching
 * week out of the application's plan, and the methods that build texts and figures work on that
 * copy. Whether a task is done is not part of it: the store is asked, by week ID and task ID
 * together.
 */
#include "Tovra2027/Views/Plan/PlanWeekViewModel.h"

#include "Tovra2027/Views/Style/Format.h"
#include "TovraCore/Platform/Counting.h"

PlanWeekViewModel::PlanWeekViewModel()
    : m_tasks{
          {"taskID", &PlanTask::id},
          {"title", &PlanTask::title},
          {"detail", &PlanTask::detail},
          {"minutes", [](const PlanTask& task) { return u"%1 分鐘"_s.arg(task.minutes); }},
          {"isDone", [this](const PlanTask& task) { return app().store().isPlanTaskDone(m_weekID, task.id); }},
      } {}

QString PlanWeekViewModel::title() const {
    return u"第 %1 週"_s.arg(m_week.number);
}

QString PlanWeekViewModel::dateRange() const {
    const Calendar& calendar = app().calendar();
    return calendar.format(m_week.startDate, u"M.d") + u" – "_s + calendar.format(m_week.endDate, u"M.d");
}

QString PlanWeekViewModel::hours() const {
    return u"%1 小時"_s.arg(m_week.plannedHours);
}

double PlanWeekViewModel::progress() const {
    return fraction(weekDone(), m_week.tasks.size());
}

QString PlanWeekViewModel::progressText() const {
    return Format::outOf(weekDone(), m_week.tasks.size());
}

QString PlanWeekViewModel::percent() const {
    return Format::percentDone(weekDone(), m_week.tasks.size());
}

void PlanWeekViewModel::update() {
    const QList<StudyWeek>& weeks = app().plan().weeks;
    const auto found = std::ranges::find(weeks, m_weekID, &StudyWeek::id);
    // An ID that the plan does not have gives a default StudyWeek, so the getters still have a
    // record to read.
    m_week = found == weeks.end() ? StudyWeek() : *found;
    m_tasks.assign(m_week.tasks);
}

QStringList PlanWeekViewModel::subjectNames() const {
    QStringList names;
    for (const QString& id : m_week.subjects) {
        const Subject* subject = app().subject(id);
        // An unknown subject is listed by its ID, so the names keep one entry for each of the
        // week's subjects, in the same order.
        names.append(subject ? subject->name : id);
    }
    return names;
}
