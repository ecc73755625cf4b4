/*
 * Lays out a study plan in weeks that start on Monday: objective weeks up to and including the
 * week of the objective exam, then subjective weeks through that of the second exam. `make` builds
 * the plan, and `firstWeek` works out from saved ticks where an earlier plan began, for `make` to
 * start there again. That matters because the task ids of objective weeks contain the week's
 * position in the plan. Were the start to move, saved ticks would belong to other positions. The
 * two functions therefore have to agree on the form of week and task ids.
 */
#include "TovraCore/Services/StudyPlanGenerator.h"

#include "TovraCore/Models/DateKey.h"
#include "TovraCore/Platform/Text.h"
#include "TovraCore/Services/StudyPlanPhases.h"

#include <QRegularExpression>

namespace StudyPlanGenerator {

namespace {

using StudyPlanPhases::Phase;

// Bounds each of the two loops in `make` when an exam date lies absurdly far ahead; 1000 weeks are
// about 19 years.
constexpr qint64 mostWeeks = 1000;

constexpr std::array<QStringView, 10> subjectiveRotation{
    u"criminal-law",   u"civil-law", u"criminal-procedure", u"civil-procedure", u"administrative-law",
    u"commercial-law", u"cheling",   u"jurisprudence",      u"constitution",    u"judicial-ethics"};

QDate monday(QDate day) {
    // Qt numbers the days from Monday = 1 to Sunday = 7, so a Sunday goes back six days and a
    // Monday stays.
    return day.addDays(Qt::Monday - day.dayOfWeek());
}

QDate monday(Instant date, const Calendar& calendar) {
    return monday(calendar.date(date));
}

/// The number of Mondays from `first` to `last`, both included.
qint64 weekCount(QDate first, QDate last) {
    // Both ends count: Mondays 14 days apart give 14 / 7 + 1 = 3 weeks.
    return first > last ? 0 : std::min(first.daysTo(last) / 7 + 1, mostWeeks);
}

QString names(const QStringList& subjectIDs, const QMap<QString, QString>& subjectNames) {
    QStringList names;
    for (const QString& id : subjectIDs)
        names.append(subjectNames.value(id, id));
    return names.join(u'、');
}

QList<PlanTask> tasks(const Phase& phase, const QString& idPrefix, const QString& subjectNames) {
    QList<PlanTask> tasks;
    for (const auto& task : phase.tasks) {
        // Numbered from 1, as the list's size is read before the task is appended.
        // `tickedPosition` accepts only the suffixes t1 to t4, so a phase with more tasks needs a
        // wider pattern there.
        tasks.append({.id = idPrefix + u"-t"_s + QString::number(tasks.size() + 1),
                      .title = task.title.toString().replace(u"%1"_s, subjectNames),
                      .detail = task.detail.toString(),
                      .minutes = task.minutes,
                      .kind = task.kind.toString()});
    }
    return tasks;
}

/// The week position that a tick such as "obj-3-t1" records.
std::optional<int> tickedPosition(const QStringList& ticks) {
    // Six digits at most keep `toInt` within range. The anchors reject an id that merely contains
    // such a part, and subjective ids do not match at all.
    static const QRegularExpression objectiveTask(uR"(\Aobj-([0-9]{1,6})-t[1-4]\z)"_s);
    // A week ticked under two numberings keeps the one from the plan that had got further.
    std::optional<int> position;
    for (const QString& tick : ticks) {
        // Ticks "obj-3-t1" and "obj-5-t2" in one week give 5.
        if (const auto match = objectiveTask.match(tick); match.hasMatch())
            position = std::max(position.value_or(0), match.captured(1).toInt());
    }
    return position;
}

} // namespace

StudyPlan make(Instant objectiveDate, Instant subjectiveDate, const QMap<QString, QString>& subjectNames, Instant now,
               const Calendar& calendar, std::optional<Instant> firstWeek) {
    StudyPlan plan{.objectiveDate = objectiveDate, .subjectiveDate = subjectiveDate, .generatedAt = now};
    const QDate currentMonday = monday(now, calendar);

    const auto addWeek = [&](QDate start, const Phase& phase, const QStringList& subjects, bool isSubjective) {
        const QString id = (isSubjective ? u"subj-"_s : u"obj-"_s) + DateKey::string(start);
        // The first objective week has tasks "obj-0-t1", "obj-0-t2" and so on, though its own id
        // carries its date. Subjective tasks use the dated week id and so do not depend on the
        // plan's start.
        const QString taskPrefix = isSubjective ? id : u"obj-%1"_s.arg(plan.weeks.size());
        plan.weeks.append({.id = id,
                           .number = plan.weeks.size() + 1,
                           .startDate = calendar.startOfDay(start),
                           .endDate = calendar.startOfDay(start.addDays(6)),
                           .phase = phase.name.toString(),
                           .phaseTheme = phase.theme.toString(),
                           .subjects = subjects,
                           .tasks = tasks(phase, taskPrefix, names(subjects, subjectNames)),
                           .outcome = phase.outcome.toString(),
                           .plannedHours = phase.plannedHours,
                           .isSubjectivePhase = isSubjective});
        // With no week starting on this Monday, say before the plan begins or after it ends, the
        // id keeps its default.
        if (start == currentMonday)
            plan.currentWeekID = id;
    };

    // A given first week may lie in the past. The weeks since then are built again, so that the
    // current one keeps its position.
    const QDate firstMonday = monday(firstWeek.value_or(now), calendar);
    const QDate objectiveMonday = monday(objectiveDate, calendar);
    const qint64 objectiveWeeks = weekCount(firstMonday, objectiveMonday);
    for (qint64 index = 0; index < objectiveWeeks; ++index) {
        const auto& [first, second] = corePairs[index % corePairs.size()];
        addWeek(firstMonday.addDays(7 * index), StudyPlanPhases::objectivePhase(index, objectiveWeeks),
                {first.toString(), second.toString()}, false);
    }

    // Counted from the exam, not from today. If the objective exam is over, there may be no
    // objective weeks, and the subjective ones still start in the week after it.
    const QDate firstSubjectiveMonday = objectiveMonday.addDays(7);
    const qint64 subjectiveWeeks = weekCount(firstSubjectiveMonday, monday(subjectiveDate, calendar));
    for (qint64 index = 0; index < subjectiveWeeks; ++index) {
        addWeek(firstSubjectiveMonday.addDays(7 * index), StudyPlanPhases::subjectivePhase(),
                {subjectiveRotation[index % subjectiveRotation.size()].toString()}, true);
    }
    return plan;
}

std::optional<Instant> firstWeek(const QMap<QString, QStringList>& planChecks, Instant objectiveDate,
                                 Instant standardObjectiveDate, Instant now, const Calendar& calendar) {
    // Week ids sort by date, so the last one that qualifies is the latest.
    QDate ticked;
    QDate first;
    for (auto week = planChecks.begin(); week != planChecks.end(); ++week) {
        // Keys of another form become an invalid date, whose day of the week is 0, so the Monday
        // test below drops them.
        const QDate start = week.key().startsWith(u"obj-") ? DateKey::date(week.key().sliced(4)) : QDate();
        const std::optional<int> position = tickedPosition(week.value());
        if (position && start.dayOfWeek() == Qt::Monday) {
            ticked = start;
            // Position 3 means that three weeks came before, so the plan began 21 days before this
            // Monday.
            first = start.addDays(qint64{-7} * *position);
        }
    }
    // A start later than this week cannot be the beginning of a plan already under way.
    if (!first.isValid() || first > monday(now, calendar))
        return std::nullopt;

    // The exam of this plan's own sitting may lie behind today already, while its subjective weeks run.
    const QDate bound = std::min(calendar.date(now), monday(objectiveDate, calendar));
    const QDate standard = calendar.date(standardObjectiveDate);
    if (bound.isValid() && standard.isValid()) {
        // Looks for the latest standard exam day before `bound`. With a standard day in September
        // and a bound in March of the same year, no years are taken off here, September is not
        // before March, and the step below gives last September. With a bound in October, this
        // September stands.
        QDate previous = standard.addYears(-std::max(standard.year() - bound.year(), 0));
        if (previous >= bound)
            previous = previous.addYears(-1);
        // What counts is when the tick was made: a plan that began before that exam and went on after it is one
        // toward a later sitting.
        if (previous.isValid() && ticked <= monday(previous))
            return std::nullopt;
    }
    return calendar.startOfDay(first);
}

// Uses the same `monday` as `make`, so for a date within a planned week the result equals that
// week's `startDate`.
Instant weekStart(Instant date, const Calendar& calendar) {
    return calendar.startOfDay(monday(date, calendar));
}

} // namespace StudyPlanGenerator
