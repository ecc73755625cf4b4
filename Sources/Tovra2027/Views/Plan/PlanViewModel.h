#pragma once

#include "Tovra2027/Views/Model/ViewModel.h"
#include "Tovra2027/Views/Plan/PlanPhases.h"

#include <QSet>

class PlanViewModel : public ViewModel {
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(QString planCount READ planCount NOTIFY changed FINAL)
    Q_PROPERTY(QString currentWeekID READ currentWeekID NOTIFY changed FINAL)
    Q_PROPERTY(Rows* phases READ phases CONSTANT FINAL)
    Q_PROPERTY(Rows* weeks READ weeks CONSTANT FINAL)

public:
    PlanViewModel();

    QString planCount() const;
    /// Empty when today lies outside the plan.
    QString currentWeekID() const { return m_currentWeekID.value_or(QString()); }
    Rows* phases() { return &m_phases; }
    Rows* weeks() { return &m_weeks; }

    Q_INVOKABLE void toggleWeek(const QString& weekID);
    Q_INVOKABLE void startTodayPractice() { app().startTodayPractice(); }
    Q_INVOKABLE void showSettings() { app().setSection(AppSection::settings); }

private:
    void update() override;
    /// Opens a week when it becomes the current one, and only then, so that the user can close it.
    void syncExpanded();

    QSet<QString> m_expanded;
    std::optional<QString> m_currentWeekID;

    RowModel<PlanPhases::Phase> m_phases;
    RowModel<StudyWeek> m_weeks;
};
