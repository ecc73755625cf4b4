/*
 * Declares what the dashboard binds to and the actions it can call. The texts and plan figures
 * share the one signal `changed`, so a single emission has their bindings read again. The row
 * properties are constant since the pointers stay the same; `update()` replaces what the models
 * hold. The actions go straight to the application model and leave nothing behind here.
 */
#pragma once

#include "Tovra2027/Views/Model/StatRows.h"
#include "Tovra2027/Views/Model/ViewModel.h"

class DashboardViewModel : public ViewModel {
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(QString todayString READ todayString NOTIFY changed FINAL)
    Q_PROPERTY(QString greeting READ greeting NOTIFY changed FINAL)
    Q_PROPERTY(QString countdownTitle READ countdownTitle NOTIFY changed FINAL)
    Q_PROPERTY(QString countdownDays READ countdownDays NOTIFY changed FINAL)
    Q_PROPERTY(QString countdownDate READ countdownDate NOTIFY changed FINAL)
    Q_PROPERTY(QString countdownNote READ countdownNote NOTIFY changed FINAL)
    Q_PROPERTY(QString startTitle READ startTitle NOTIFY changed FINAL)
    Q_PROPERTY(double planProgress READ planProgress NOTIFY changed FINAL)
    Q_PROPERTY(QString planPercent READ planPercent NOTIFY changed FINAL)
    Q_PROPERTY(QString planCount READ planCount NOTIFY changed FINAL)
    Q_PROPERTY(QString completedTasks READ completedTasks NOTIFY changed FINAL)
    Q_PROPERTY(Rows* stats READ stats CONSTANT FINAL)
    Q_PROPERTY(Rows* tasks READ tasks CONSTANT FINAL)
    Q_PROPERTY(Rows* subjects READ subjects CONSTANT FINAL)
    Q_PROPERTY(Rows* updates READ updates CONSTANT FINAL)

public:
    DashboardViewModel();

    QString todayString() const;
    QString greeting() const;
    QString countdownTitle() const { return app().countdown().title; }
    QString countdownDays() const { return QString::number(app().countdown().days); }
    QString countdownDate() const { return app().countdownDateText(); }
    QString countdownNote() const { return app().countdown().note; }
    QString startTitle() const;
    double planProgress() const;
    QString planPercent() const;
    QString planCount() const;
    /* Depends on the rows in `m_tasks`, unlike the getters above, which ask the application model. */
    QString completedTasks() const;
    Rows* stats() { return &m_stats; }
    Rows* tasks() { return &m_tasks; }
    Rows* subjects() { return &m_subjects; }
    Rows* updates() { return &m_updates; }

    Q_INVOKABLE void startTodayPractice() { app().startTodayPractice(); }
    /* Takes the `taskID` of a row in `tasks()`. */
    Q_INVOKABLE void handle(const QString& taskID);
    Q_INVOKABLE void showPlan() { app().setSection(AppSection::plan); }
    Q_INVOKABLE void showKnowledge() { app().setSection(AppSection::knowledge); }
    Q_INVOKABLE void showUpdates() { app().setSection(AppSection::updates); }

private:
    /* Fills all four row models, so a new one has to be assigned here too. */
    void update() override;

    /* Takes finished values in `update()`; the three models below it map the fields of their
       records to roles in the constructor. */
    StatRows m_stats;
    RowModel<DailyTask> m_tasks;
    RowModel<SubjectStat> m_subjects;
    RowModel<ExamUpdate> m_updates;
};
