/*
 * Offers QML the texts, colour, progress and task rows of a week picked by the required weekID.
 * Some getters read m_week, the copy that update() takes, while isCurrent() and weekDone() ask the
 * application on each call. toggleTask() writes to the store alone and leaves the members here as
 * they are.
 */
#pragma once

#include "Tovra2027/Views/Model/ViewModel.h"
#include "Tovra2027/Views/Plan/PlanPhases.h"

/// One week of the plan, for its card in the list and for the current week's summary.
class PlanWeekViewModel : public ViewModel {
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(QString weekID READ weekID WRITE setWeekID NOTIFY changed REQUIRED FINAL)
    Q_PROPERTY(bool isCurrent READ isCurrent NOTIFY changed FINAL)
    Q_PROPERTY(QString number READ number NOTIFY changed FINAL)
    Q_PROPERTY(QString title READ title NOTIFY changed FINAL)
    Q_PROPERTY(QString dateRange READ dateRange NOTIFY changed FINAL)
    Q_PROPERTY(QString phase READ phase NOTIFY changed FINAL)
    Q_PROPERTY(QColor phaseColor READ phaseColor NOTIFY changed FINAL)
    Q_PROPERTY(QString phaseTheme READ phaseTheme NOTIFY changed FINAL)
    Q_PROPERTY(QString outcome READ outcome NOTIFY changed FINAL)
    Q_PROPERTY(QString hours READ hours NOTIFY changed FINAL)
    Q_PROPERTY(QString subjects READ subjects NOTIFY changed FINAL)
    Q_PROPERTY(QString spacedSubjects READ spacedSubjects NOTIFY changed FINAL)
    Q_PROPERTY(bool isComplete READ isComplete NOTIFY changed FINAL)
    Q_PROPERTY(double progress READ progress NOTIFY changed FINAL)
    Q_PROPERTY(QString progressText READ progressText NOTIFY changed FINAL)
    Q_PROPERTY(QString percent READ percent NOTIFY changed FINAL)
    Q_PROPERTY(Rows* tasks READ tasks CONSTANT FINAL)

public:
    PlanWeekViewModel();

    QString weekID() const { return m_weekID; }
    // Sets the ID only; m_week and the task rows follow in update(), which looks the ID up in the
    // plan.
    void setWeekID(const QString& weekID) { change(m_weekID, weekID); }

    // Compares the IDs themselves, so the answer does not depend on update() having found the
    // week.
    bool isCurrent() const { return app().plan().currentWeekID == m_weekID; }
    QString number() const { return QString::number(m_week.number); }
    QString title() const;
    QString dateRange() const;
    QString phase() const { return m_week.phase; }
    QColor phaseColor() const { return PlanPhases::phaseColor(m_week.phase); }
    QString phaseTheme() const { return m_week.phaseTheme; }
    QString outcome() const { return m_week.outcome; }
    QString hours() const;
    QString subjects() const { return subjectNames().join(u'、'); }
    QString spacedSubjects() const { return subjectNames().join(u" · "); }
    // Compares two counts: with 3 tasks it turns true when 3 are done.
    bool isComplete() const { return weekDone() == m_week.tasks.size(); }
    double progress() const;
    QString progressText() const;
    QString percent() const;
    // The pointer stays the same for the life of this object, hence CONSTANT; only the rows behind
    // it are replaced.
    Rows* tasks() { return &m_tasks; }

    Q_INVOKABLE void toggleTask(const QString& taskID) { app().store().togglePlanTask(m_weekID, taskID); }

private:
    void update() override;
    qint64 weekDone() const { return app().weekDone(m_week); }
    QStringList subjectNames() const;

    QString m_weekID;
    // A copy rather than a pointer into the plan, so it stays valid if the plan's list of weeks is
    // replaced.
    StudyWeek m_week;
    RowModel<PlanTask> m_tasks;
};
