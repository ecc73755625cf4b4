/*
 * Offers QML the updates page: exam facts and timeline, laws filtered by status, fetched updates,
 * refresh logs and sources. Fetch state and times are read straight from the app, while the
 * filter, the timeline switch and the expanded updates are kept here. The lists are constant
 * pointers to members whose rows are assigned in start() or update(). The invokable methods take
 * input from the page, either changing this state or passing the request on to the app or the
 * browser.
 */
#pragma once

#include "Tovra2027/Platform/Links.h"
#include "Tovra2027/Views/Model/ViewModel.h"

#include <QSet>

class UpdatesViewModel : public ViewModel {
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(bool isRefreshing READ isRefreshing NOTIFY changed FINAL)
    Q_PROPERTY(QString lastRefresh READ lastRefresh NOTIFY changed FINAL)
    Q_PROPERTY(bool hasExamFile READ hasExamFile CONSTANT FINAL)
    Q_PROPERTY(QString objectiveSummary READ objectiveSummary CONSTANT FINAL)
    Q_PROPERTY(QString subjectiveSummary READ subjectiveSummary CONSTANT FINAL)
    Q_PROPERTY(bool showTimeline READ showTimeline NOTIFY changed FINAL)
    Q_PROPERTY(QStringList statusChips READ statusChips CONSTANT FINAL)
    Q_PROPERTY(int statusFilter READ statusFilter NOTIFY changed FINAL)
    Q_PROPERTY(QString sourceCount READ sourceCount CONSTANT FINAL)
    Q_PROPERTY(Rows* facts READ facts CONSTANT FINAL)
    Q_PROPERTY(Rows* timeline READ timeline CONSTANT FINAL)
    Q_PROPERTY(Rows* filteredLaws READ filteredLaws CONSTANT FINAL)
    Q_PROPERTY(Rows* updates READ updates CONSTANT FINAL)
    Q_PROPERTY(Rows* refreshLogs READ refreshLogs CONSTANT FINAL)
    Q_PROPERTY(Rows* sources READ sources CONSTANT FINAL)

public:
    UpdatesViewModel();

    bool isRefreshing() const { return app().isRefreshing(); }
    QString lastRefresh() const { return u"上次抓取："_s + app().lastRefreshText(); }
    // Declared constant, like the summaries and the source count, so QML does not watch it for
    // changes.
    bool hasExamFile() const { return app().pack().has_value(); }
    QString objectiveSummary() const { return app().content().exam.objectiveSummary; }
    QString subjectiveSummary() const { return app().content().exam.subjectiveSummary; }
    bool showTimeline() const { return m_showTimeline; }
    /// The first stands for every status.
    static QStringList statusChips();
    int statusFilter() const { return m_statusFilter; }
    // Counts the same list that start() puts into m_sources, so the number and the rows agree.
    QString sourceCount() const { return u"%1 個來源"_s.arg(app().content().sources.size()); }
    Rows* facts() { return &m_facts; }
    Rows* timeline() { return &m_timeline; }
    Rows* filteredLaws() { return &m_filteredLaws; }
    Rows* updates() { return &m_updates; }
    Rows* refreshLogs() { return &m_refreshLogs; }
    Rows* sources() { return &m_sources; }

    Q_INVOKABLE void refreshNow() { app().refreshContent(false); }
    // Flips only the switch; the timeline rows stay assigned while it is off.
    Q_INVOKABLE void toggleTimeline() { change(m_showTimeline, !m_showTimeline); }
    // The chip is a position in statusChips(), and 0 lifts the filter.
    Q_INVOKABLE void filterByStatus(int chip) { change(m_statusFilter, chip); }
    Q_INVOKABLE void toggleExpanded(const QString& updateID);
    Q_INVOKABLE static void open(const QString& link) { Links::open(link); }

private:
    void start() override;
    void update() override;
    // Returns a copy, so callers may read its members without checking for a missing subject.
    Subject subjectOf(const LegalUpdate& law) const;

    int m_statusFilter = 0;
    // Holds ids rather than row numbers, so an expanded update stays expanded when new ones arrive
    // and the rows move.
    QSet<QString> m_expandedUpdateIDs;
    bool m_showTimeline = false;

    RowModel<ExamFact> m_facts;
    RowModel<ExamMilestone> m_timeline;
    RowModel<LegalUpdate> m_filteredLaws;
    RowModel<ExamUpdate> m_updates;
    RowModel<CrawlLog> m_refreshLogs;
    RowModel<InfoSource> m_sources;
};
