#pragma once

#include "TovraCore/Models/StudyPlan.h"
#include "TovraCore/Platform/Calendar.h"

#include <QMap>

#include <array>

namespace StudyPlanGenerator {

/// The pairs of subjects through which the objective weeks rotate.
inline constexpr std::array<std::array<QStringView, 2>, 9> corePairs{{
    {u"criminal-law", u"civil-law"},
    {u"criminal-procedure", u"civil-procedure"},
    {u"administrative-law", u"commercial-law"},
    {u"cheling", u"jurisprudence"},
    {u"constitution", u"legal-history"},
    {u"international-law", u"judicial-ethics"},
    {u"private-international-law", u"international-economic-law"},
    {u"ip-law", u"economic-law"},
    {u"environmental-law", u"labor-law"},
}};

/// The objective weeks run from `firstWeek`, by default the week of `now`, to the week of the objective exam;
/// the subjective weeks follow, up to the week of the subjective exam. Each list stops at 1,000 weeks.
StudyPlan make(Instant objectiveDate, Instant subjectiveDate, const QMap<QString, QString>& subjectNames, Instant now,
               const Calendar& calendar, std::optional<Instant> firstWeek = {});

/// The week in which the user's plan began. An objective task's id holds its week's position in the plan,
/// so the latest week with a tick tells. None without a tick, when the answer lies after the current week, or
/// when that tick lies in or before the week of the previous sitting's objective exam: such ticks belong to that
/// sitting, and a plan for this one starts afresh. The previous sitting's exam fell on the day of
/// `standardObjectiveDate`, or on the same day of an earlier year: the latest of these before today that lies before
/// the week of `objectiveDate`. Any later tick counts, however far ahead the exam.
std::optional<Instant> firstWeek(const QMap<QString, QStringList>& planChecks, Instant objectiveDate,
                                 Instant standardObjectiveDate, Instant now, const Calendar& calendar);

/// The start of the Monday of the week that contains `date`.
Instant weekStart(Instant date, const Calendar& calendar);

} // namespace StudyPlanGenerator
