#pragma once

#include "Tovra2027/App/AppData.h"
#include "Tovra2027/App/AppRecords.h"
#include "Tovra2027/App/AppSection.h"
#include "TovraCore/Models/StudyPlan.h"
#include "TovraCore/Services/QuizSession.h"
#include "TovraCore/Services/StudyStore.h"

#include <QTimer>

#include <memory>

/// The state that all screens share, for the main thread only. Whatever changes, here or in the store,
/// `changed` follows once in the next turn of the event loop, and the screens read everything afresh.
class AppModel : public QObject {
    Q_OBJECT

public:
    /// Never fails: content that cannot be loaded leaves `loadError` instead of `pack`.
    AppModel(const AppEnvironment& environment, AppData data);
    explicit AppModel(const AppEnvironment& environment) : AppModel(environment, AppData(environment)) {}
    ~AppModel() override;

    StudyStore& store() { return *m_store; }
    const StudyStore& store() const { return *m_store; }
    const AppSettings& settings() const { return m_store->data().settings; }
    const Calendar& calendar() const { return m_store->calendar(); }
    Instant now() const { return m_store->currentDate(); }

    const std::optional<ContentPack>& pack() const { return m_pack; }
    /// The pack, or one with empty lists when loading failed.
    const ContentPack& content() const;
    const std::optional<QString>& loadError() const { return m_loadError; }
    const StudyPlan& plan() const { return m_plan; }

    AppSection section() const { return m_section; }
    void setSection(AppSection section);
    /// A session or a case fills the whole window while it is set.
    const std::shared_ptr<QuizSession>& activeQuiz() const { return m_activeQuiz; }
    void setActiveQuiz(std::shared_ptr<QuizSession> session);
    const std::optional<SubjectiveCase>& activeCasePractice() const { return m_activeCasePractice; }
    void setActiveCasePractice(std::optional<SubjectiveCase> item);
    /// A card for the knowledge screen to open; that screen clears it.
    const std::optional<QString>& knowledgeSelection() const { return m_knowledgeSelection; }
    void setKnowledgeSelection(std::optional<QString> id);

    const std::optional<ToastMessage>& toast() const { return m_toast; }
    /// Replaces the toast on show, unless that is this very action's warning that it could not be saved.
    /// Without a lifetime it stays for the environment's `toastLifetime`.
    void showToast(const QString& text, ToastMessage::Kind kind,
                   std::optional<std::chrono::milliseconds> lifetime = std::nullopt);

    /// Runs `action` a moment later, whether or not the screen that asked is still there.
    void defer(const std::function<void(AppModel&)>& action);
    /// Makes the screens read again, for what changes with the time alone.
    void announceChange();

    // Figures, worked out on every read

    /// The built-in questions, then the fetched ones.
    QList<Question> questions() const;
    /// As many as `questions()` has, without joining the two lists.
    qsizetype questionCount() const;
    /// Built-in and fetched news, newest first.
    QList<ExamUpdate> updates() const;
    QList<ExamUpdate> recentUpdates() const;
    QMap<QString, QString> subjectNames() const;
    /// Null for an unknown id.
    const Subject* subject(const QString& id) const;
    const KnowledgePoint* knowledgePoint(const QString& id) const;
    /// The question's cards in its own order, without those that no longer exist.
    QList<KnowledgePoint> linkedKnowledge(const Question& question) const;
    std::optional<Question> question(const QString& id) const;
    /// The questions whose last answer was wrong, the most recently answered first.
    QList<Question> wrongQuestions() const;
    /// An exam has passed from the day after its date.
    bool objectivePassed() const;
    bool subjectivePassed() const;
    qint64 daysUntilObjective() const;
    qint64 daysUntilSubjective() const;
    Countdown countdown() const;
    QString countdownDateText() const;
    QList<DailyTask> todayTasks() const;
    QList<SubjectStat> subjectStats() const;
    QList<SubjectStat> coreSubjectStats() const;
    /// The ticked tasks of one week.
    qint64 weekDone(const StudyWeek& week) const;
    /// Both count only the weeks that have begun.
    qint64 planTaskTotal() const;
    qint64 planTaskDone() const;
    QString lastRefreshText() const;

    // Starters. One that finds no questions says so in a toast and changes nothing else.

    void startSession(PracticeMode mode, const QString& title, const QList<Question>& questions,
                      std::optional<qint64> timeLimitSeconds = {});
    void startSubjectPractice(const QString& subjectID, qint64 count);
    void startRandomPractice(qint64 count);
    /// Random practice of as many questions as the daily goal.
    void startTodayPractice();
    void startMock(ExamPaper paper, bool half);
    void startWrongReview();
    void startFavoriteReview();
    void startDueReview();
    void startRelatedPractice(const KnowledgePoint& point);
    /// Records every question of the paper, the unanswered ones as wrong, and finishes the session.
    void finishExam(QuizSession& session);

    // Navigation and plan

    void openKnowledge(const QString& id);
    void rebuildPlan();
    /// Stores the exam dates, rebuilds the plan and says so.
    void applyDates(Instant objective, Instant subjective);
    /// Applies the dates that the built-in exam information estimates.
    void resetDates();

    // Refresh

    bool isRefreshing() const { return m_isRefreshing; }
    /// The lines of the last refresh that finished.
    const QList<CrawlLog>& refreshLogs() const { return m_refreshLogs; }
    /// Refreshes silently if that is switched on and a day has passed.
    void autoRefreshIfNeeded();
    /// Does nothing while a refresh runs.
    void refreshContent(bool silent);

signals:
    void changed();

private:
    Instant standardObjectiveDate() const;
    StudyPlan makePlan() const;
    qint64 daysUntil(Instant date) const;
    void startReview(PracticeMode mode, const QString& titleWithCount, const QList<Question>& questions);

    /// Fetches the crawlable sources from `sourceIndex` on, one after the other, and then the question bank.
    void performRefresh(bool silent, qsizetype sourceIndex, const QList<CrawlLog>& logs);
    CrawlLog mergeArticle(const InfoSource& source, const Fetched<CrawledArticle>& fetched);
    /// Classifies in the background, and hands `done` the log line once the new questions are stored.
    void mergeQuestionBank(const Fetched<QList<ParsedQuestionRow>>& fetched,
                           const std::function<void(const CrawlLog&)>& done);
    void finishRefresh(bool silent, const QList<CrawlLog>& logs);

    const std::unique_ptr<StudyStore> m_store;
    CrawlService m_crawler;
    std::optional<ContentPack> m_pack;
    std::optional<SubjectClassifier> m_classifier;
    std::optional<QString> m_loadError;
    StudyPlan m_plan;

    AppSection m_section = AppSection::dashboard;
    std::shared_ptr<QuizSession> m_activeQuiz;
    std::optional<SubjectiveCase> m_activeCasePractice;
    std::optional<QString> m_knowledgeSelection;
    bool m_isRefreshing = false;
    QList<CrawlLog> m_refreshLogs;

    std::optional<ToastMessage> m_toast;
    QTimer m_toastTimer;
    const std::chrono::milliseconds m_toastLifetime;
    const std::chrono::milliseconds m_deferral;
    bool m_changePending = false;
    bool m_saveFailedThisTurn = false;

    /// `questions()` and the fetched questions it was joined from.
    mutable QList<Question> m_questions;
    mutable std::optional<QList<Question>> m_joinedRemoteQuestions;
};
