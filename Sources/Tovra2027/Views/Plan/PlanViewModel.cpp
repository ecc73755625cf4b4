/*
 * Lists the plan's weeks and remembers which are unfolded, while the legend of phases is filled
 * once on construction.
 */
#include "Tovra2027/Views/Plan/PlanViewModel.h"

#include "Tovra2027/Views/Style/Format.h"

PlanViewModel::PlanViewModel()
    : m_phases{
          {"name", [](const PlanPhases::Phase& phase) { return phase.name.toString(); }},
          {"tint", &PlanPhases::Phase::color},
      },
      m_weeks{
          {"weekID", &StudyWeek::id},
          {"isOpen", [this](const StudyWeek& week) { return m_expanded.contains(week.id); }},
      } {
    m_phases.assign({PlanPhases::legend.begin(), PlanPhases::legend.end()});
}

QString PlanViewModel::planCount() const {
    return Format::outOf(app().planTaskDone(), app().planTaskTotal()) + u" 項"_s;
}

void PlanViewModel::toggleWeek(const QString& weekID) {
    // `remove` returns false when the week wasn't open, and only then is it added.
    if (!m_expanded.remove(weekID))
        m_expanded.insert(weekID);
    refresh();
}

void PlanViewModel::update() {
    // Must precede `assign`, as the `isOpen` column reads `m_expanded`.
    syncExpanded();
    m_weeks.assign(app().plan().weeks);
}

void PlanViewModel::syncExpanded() {
    const std::optional<QString>& current = app().plan().currentWeekID;
    // Unfolds a week only when it becomes current, so one folded by hand stays folded through
    // later updates.
    if (current && current != m_currentWeekID)
        m_expanded.insert(*current);
    m_currentWeekID = current;
}
