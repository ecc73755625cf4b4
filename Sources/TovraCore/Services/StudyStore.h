#pragma once

#include "TovraCore/Models/StudyModels.h"
#include "TovraCore/Services/StudyFile.h"

#include <QObject>

/// The single owner of the user's study data. Every changing operation has saved the whole file by the time it
/// returns. None of them fails: a change that could not be saved stays in memory and goes out with the next save.
/// Where a moment is optional, the store's clock supplies it. For the main thread only.
class StudyStore : public QObject {
    Q_OBJECT

public:
    /// Of fetched questions: far more than the bank has, and few enough to keep every save quick.
    static constexpr qsizetype mostRemoteQuestions = 20000;
    /// Of the fetched questions' stems and options together, in code points, so that it bounds their bytes too.
    /// The real bank has about 200,000.
    static constexpr qsizetype mostRemoteQuestionText = 8'000'000;

    /// Loads the file at once and writes nothing to it. Without a path it uses `defaultFileURL()`.
    explicit StudyStore(const std::optional<QString>& fileURL = {}, Calendar calendar = Calendar::current(),
                        Clock now = Instant::now);

    /// `TOVRA_STORE_PATH`, or else "Tovra2027/study.json" in the user's application-data folder.
    static QString defaultFileURL();

    const UserData& data() const { return m_data; }
    /// Where the file that could not be read on creation is safe, as `StudyFile::unreadable`.
    const std::optional<StudyFile::SetAside>& unreadableFile() const { return m_file.unreadable(); }
    const QString& fileURL() const { return m_file.path(); }
    const Calendar& calendar() const { return m_calendar; }
    Instant currentDate() const { return m_now(); }
    QString todayKey(std::optional<Instant> date = {}) const;

    void resetAll();
    /// The study data, indented and with sorted keys.
    QByteArray exportData() const;
    /// Saves once more if the last save failed.
    void saveUnsavedChanges();

    // Recording

    /// Returns whether the answer was correct.
    bool recordAttempt(const Question& question, const QStringList& selected, qint64 elapsed, PracticeMode mode,
                       std::optional<Instant> at = {});
    void toggleFavorite(const QString& questionID);
    /// An empty `checkedPoints` leaves the stored ticks alone.
    void recordCaseSubmission(const QString& caseID, const QString& answer, qint64 elapsed,
                              const QStringList& checkedPoints, std::optional<Instant> at = {});
    void updateCaseChecks(const QString& caseID, const QStringList& checkedPoints);
    /// Only the first reading of a card counts, or saves.
    void markKnowledgeRead(const QString& id, std::optional<Instant> at = {});
    void toggleKnowledgeBookmark(const QString& id);
    void togglePlanTask(const QString& weekID, const QString& taskID);
    void toggleDailyCheck(const QString& dateKey, const QString& taskID);
    /// An update replaces the stored one of the same id, in its place.
    void addRemoteUpdates(const QList<ExamUpdate>& updates);
    /// Questions whose id is already stored are left out, and so are all from the first that would pass
    /// `mostRemoteQuestions` or `mostRemoteQuestionText`.
    void addRemoteQuestions(const QList<Question>& questions);

    // Settings

    void markRefresh(Instant at);
    void updateDates(Instant objective, Instant subjective);
    /// Kept within 5 to 120.
    void updateDailyGoal(qint64 goal);
    void updateAutoRefresh(bool enabled);
    void updateSettings(const std::function<void(AppSettings&)>& change);

    // Queries

    DailyActivity activity(std::optional<Instant> on = {}) const;
    qint64 totalAttempts() const;
    qint64 totalCorrect() const;
    qint64 answeredUnique() const;
    double accuracy() const;
    /// Questions whose last answer was wrong.
    QStringList wrongQuestionIDs() const;
    QStringList favoriteQuestionIDs() const;
    QStringList dueQuestionIDs(std::optional<Instant> at = {}) const;
    qint64 dueCount(std::optional<Instant> at = {}) const;
    /// Days in a row with an answer. A day on which nothing is answered yet does not end the run.
    qint64 streak(std::optional<Instant> asOf = {}) const;
    bool isFavorite(const QString& questionID) const;
    std::optional<CaseSubmission> caseSubmission(const QString& caseID) const;
    bool isKnowledgeBookmarked(const QString& id) const;
    bool isPlanTaskDone(const QString& weekID, const QString& taskID) const;
    bool isDailyCheckDone(const QString& dateKey, const QString& taskID) const;
    qint64 planDoneCount() const;

signals:
    void dataChanged();
    void saveFailed(const QString& description);

private:
    Instant moment(std::optional<Instant> given) const { return given ? *given : m_now(); }
    UserData emptyData() const;
    /// Ends every changing operation.
    void commit();
    void save();

    const Calendar m_calendar;
    const Clock m_now;
    StudyFile m_file;
    UserData m_data;
    bool m_hasUnsavedChanges = false;
};
