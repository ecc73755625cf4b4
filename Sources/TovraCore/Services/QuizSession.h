#pragma once

#include "TovraCore/Models/StudyModels.h"

#include <QObject>
#include <QSet>

struct QuizAnswerResult {
    Question question;
    QStringList selected;
    bool isCorrect = false;
    qint64 earned = 0;
    qint64 maxScore = 0;

    bool operator==(const QuizAnswerResult&) const = default;
};

/// One run through a fixed list of questions. In exam mode choices stay open and hidden until the run finishes;
/// in the other modes each question is submitted, which locks and reveals it. A session records nothing itself,
/// and an operation that does not apply does nothing.
class QuizSession : public QObject {
    Q_OBJECT

public:
    QuizSession(PracticeMode mode, QString title, QList<Question> questions, std::optional<qint64> timeLimitSeconds,
                Instant startedAt);

    PracticeMode mode() const { return m_mode; }
    bool isExam() const { return m_mode == PracticeMode::exam; }
    const QString& title() const { return m_title; }
    const QList<Question>& questions() const { return m_questions; }
    std::optional<qint64> timeLimitSeconds() const { return m_timeLimitSeconds; }
    Instant startedAt() const { return m_startedAt; }

    qint64 currentIndex() const { return m_currentIndex; }
    /// Unchecked, unlike `jump`.
    void setCurrentIndex(qint64 index);
    const QMap<QString, QStringList>& selections() const { return m_selections; }
    void setSelections(QMap<QString, QStringList> selections);
    const QSet<QString>& submittedIDs() const { return m_submittedIDs; }
    bool isFinished() const { return m_finishedAt.has_value(); }
    std::optional<Instant> finishedAt() const { return m_finishedAt; }

    /// Null when `currentIndex` is outside the list.
    const Question* currentQuestion() const;
    QStringList currentSelected() const;
    bool currentSubmitted() const;
    bool currentRevealed() const { return !isExam() && currentSubmitted(); }
    bool isLastQuestion() const;
    qint64 currentNumber() const;
    qint64 totalCount() const { return m_questions.size(); }
    /// Questions with a choice in exam mode, submitted questions otherwise.
    qint64 answeredCount() const;
    bool allSubmitted() const { return answeredCount() >= totalCount(); }
    QStringList selected(const QString& questionID) const { return m_selections.value(questionID); }
    /// Rounded up, so it reaches 0 only once the time has run out. None for an untimed run.
    std::optional<qint64> remainingSeconds(Instant at) const;

    void select(const QString& label);
    void submitCurrent();
    void next();
    void previous();
    void jump(qint64 index);
    void finish(Instant at);

    /// Graded from the selections alone, submitted or not.
    QList<QuizAnswerResult> results() const;
    qint64 correctCount() const;
    qint64 totalScore() const;
    qint64 maxTotalScore() const;
    double accuracy() const;

signals:
    void changed();

private:
    const PracticeMode m_mode;
    const QString m_title;
    const QList<Question> m_questions;
    const std::optional<qint64> m_timeLimitSeconds;
    const Instant m_startedAt;

    qint64 m_currentIndex = 0;
    QMap<QString, QStringList> m_selections;
    QSet<QString> m_submittedIDs;
    std::optional<Instant> m_finishedAt;
};
