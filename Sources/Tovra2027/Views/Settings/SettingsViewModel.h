/*
 * Holds the state behind the settings screen, most of which is read from the app at each call.
 * Only the drafts, the two flags and the rows live here. Goal and refresh choices go straight to
 * the app or its store, while dates wait in the drafts until `applyDates`.
 */
#pragma once

#include "Tovra2027/Views/Model/ViewModel.h"
#include "Tovra2027/Views/Settings/DateDraft.h"

class SettingsViewModel : public ViewModel {
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(QString subtitle READ subtitle CONSTANT FINAL)
    Q_PROPERTY(DateDraft* objectiveDraft READ objectiveDraft CONSTANT FINAL)
    Q_PROPERTY(DateDraft* subjectiveDraft READ subjectiveDraft CONSTANT FINAL)
    Q_PROPERTY(bool canApplyDates READ canApplyDates NOTIFY changed FINAL)
    Q_PROPERTY(bool objectivePassed READ objectivePassed NOTIFY changed FINAL)
    Q_PROPERTY(QString currentGoal READ currentGoal NOTIFY changed FINAL)
    Q_PROPERTY(Rows* goals READ goals CONSTANT FINAL)
    Q_PROPERTY(bool autoRefresh READ autoRefresh NOTIFY changed FINAL)
    Q_PROPERTY(QString lastRefreshText READ lastRefreshText NOTIFY changed FINAL)
    Q_PROPERTY(bool isRefreshing READ isRefreshing NOTIFY changed FINAL)
    Q_PROPERTY(QString dataLocation READ dataLocation CONSTANT FINAL)
    Q_PROPERTY(bool showSavePanel READ showSavePanel NOTIFY changed FINAL)
    Q_PROPERTY(bool showResetAlert READ showResetAlert NOTIFY changed FINAL)
    Q_PROPERTY(Rows* infoRows READ infoRows CONSTANT FINAL)

public:
    SettingsViewModel();

    static QString subtitle();
    /* The draft is a member, so the pointer never changes and the property can be CONSTANT; edits
       to its text are announced by the draft's own signal. */
    DateDraft* objectiveDraft() { return &m_objectiveDraft; }
    DateDraft* subjectiveDraft() { return &m_subjectiveDraft; }
    /* Parses both texts anew. One invalid field holds back both dates, and `applyDates` relies on
       this test before it uses either day. */
    bool canApplyDates() const { return m_objectiveDraft.isValid() && m_subjectiveDraft.isValid(); }
    bool objectivePassed() const { return app().objectivePassed(); }
    QString currentGoal() const { return u"目前：每日 %1 題"_s.arg(app().settings().dailyQuestionGoal); }
    Rows* goals() { return &m_goals; }
    bool autoRefresh() const { return app().settings().autoRefresh; }
    QString lastRefreshText() const { return app().lastRefreshText(); }
    bool isRefreshing() const { return app().isRefreshing(); }
    static QString dataLocation();
    bool showSavePanel() const { return m_showSavePanel; }
    bool showResetAlert() const { return m_showResetAlert; }
    Rows* infoRows() { return &m_infoRows; }

    Q_INVOKABLE void applyDates();
    Q_INVOKABLE void resetDates();
    Q_INVOKABLE void chooseGoal(int goal) { app().store().updateDailyGoal(goal); }
    Q_INVOKABLE void toggleAutoRefresh() { app().store().updateAutoRefresh(!autoRefresh()); }
    Q_INVOKABLE void refreshNow() { app().refreshContent(false); }
    /* `exportData` lowers this flag itself before it writes, whether or not the write then
       succeeds. */
    Q_INVOKABLE void setShowSavePanel(bool show) { change(m_showSavePanel, show); }
    Q_INVOKABLE void exportData(const QString& path);
    /* Only shows or hides the question; `resetAll` does the erasing and lowers the flag itself. */
    Q_INVOKABLE void setShowResetAlert(bool show) { change(m_showResetAlert, show); }
    Q_INVOKABLE void resetAll();
    Q_INVOKABLE void showSources() { app().setSection(AppSection::updates); }

private:
    /* Both texts are finished in `update`, and the row model reads them through member pointers. */
    struct InfoRow {
        QString label;
        QString value;
    };

    /* The drafts are loaded here and not in `update`, which would otherwise overwrite a date still
       being typed. */
    void start() override { loadDates(); }
    void update() override;
    void loadDates();

    DateDraft m_objectiveDraft;
    DateDraft m_subjectiveDraft;
    bool m_showSavePanel = false;
    bool m_showResetAlert = false;

    /* `update` replaces the rows while the model objects stay the same, so their properties can be
       CONSTANT. */
    RowModel<int> m_goals;
    RowModel<InfoRow> m_infoRows;
};
