/*
 * Holds the state of one quiz run: the position, the chosen labels, the submitted ids and the
 * finish time. Choices are stored by question id, so they survive moving around, and scores are
 * worked out from them on demand. Each change of state ends in `changed`, emitted after the member
 * is updated so that a listener reads the new value. Finishing closes `select` and
 * `submitCurrent`, while moving between questions still works.
 */
#include "TovraCore/Services/QuizSession.h"

#include "TovraCore/Platform/Counting.h"
#include "TovraCore/Services/PracticeEngine.h"

#include <algorithm>

QuizSession::QuizSession(PracticeMode mode, QString title, QList<Question> questions,
                         std::optional<qint64> timeLimitSeconds, Instant startedAt)
    : m_mode(mode), m_title(std::move(title)), m_questions(std::move(questions)), m_timeLimitSeconds(timeLimitSeconds),
      m_startedAt(startedAt) {}

void QuizSession::setCurrentIndex(qint64 index) {
    m_currentIndex = index;
    emit changed();
}

void QuizSession::setSelections(QMap<QString, QStringList> selections) {
    m_selections = std::move(selections);
    emit changed();
}

// The pointer leads into `m_questions`, which is const, so it holds as long as the session does.
const Question* QuizSession::currentQuestion() const {
    return m_currentIndex >= 0 && m_currentIndex < totalCount() ? &m_questions[m_currentIndex] : nullptr;
}

QStringList QuizSession::currentSelected() const {
    const Question* question = currentQuestion();
    return question ? selected(question->id) : QStringList();
}

bool QuizSession::currentSubmitted() const {
    const Question* question = currentQuestion();
    return question && m_submittedIDs.contains(question->id);
}

bool QuizSession::isLastQuestion() const {
    // The bound is kept at 0 or above, so an empty run at index 0 counts as being at its end.
    return m_currentIndex >= std::max<qint64>(totalCount() - 1, 0);
}

qint64 QuizSession::currentNumber() const {
    // Counts from 1 and stops at the total; an empty run shows 1. The addition saturates because
    // `setCurrentIndex` accepts any index, even the largest.
    return std::min(saturatingAdd(m_currentIndex, 1), std::max<qint64>(totalCount(), 1));
}

qint64 QuizSession::answeredCount() const {
    if (!isExam())
        return m_submittedIDs.size();
    // Taking back the last choice leaves an empty list in the map, so the entries alone cannot be
    // counted.
    return std::ranges::count_if(m_selections, [](const QStringList& labels) { return !labels.isEmpty(); });
}

std::optional<qint64> QuizSession::remainingSeconds(Instant at) const {
    if (!m_timeLimitSeconds)
        return std::nullopt;
    // Dropping the fraction of the elapsed time is what rounds the remainder up: of 60 seconds, 1
    // is left after 59.9 and 0 after 60. A clock set back before the start counts as no time
    // elapsed.
    const auto wholeSecondsElapsed = static_cast<qint64>(std::clamp(at - m_startedAt, 0.0, Instant::limit));
    return std::max<qint64>(saturatingAdd(*m_timeLimitSeconds, -wholeSecondsElapsed), 0);
}

void QuizSession::select(const QString& label) {
    const Question* question = currentQuestion();
    if (!question || isFinished() || currentRevealed())
        return;
    QStringList& labels = m_selections[question->id];
    // A single choice replaces the earlier one, and choosing it again keeps it. For other kinds, a
    // second choice of the same label removes it. Sorting then makes the stored list independent
    // of the order of the clicks.
    if (question->kind == QuestionKind::single)
        labels = {label};
    else if (!labels.removeOne(label))
        labels.append(label);
    labels.sort();
    emit changed();
}

void QuizSession::submitCurrent() {
    const Question* question = currentQuestion();
    if (!question || isExam() || isFinished())
        return;
    // No selection is required, so a question can be submitted blank, which locks it as well.
    m_submittedIDs.insert(question->id);
    emit changed();
}

void QuizSession::next() {
    if (m_currentIndex < totalCount() - 1)
        setCurrentIndex(m_currentIndex + 1);
}

void QuizSession::previous() {
    if (m_currentIndex >= 1)
        setCurrentIndex(m_currentIndex - 1);
}

void QuizSession::jump(qint64 index) {
    if (index >= 0 && index < totalCount())
        setCurrentIndex(index);
}

void QuizSession::finish(Instant at) {
    // The first finish time stands; later calls neither move it nor emit.
    if (isFinished())
        return;
    m_finishedAt = at;
    emit changed();
}

QList<QuizAnswerResult> QuizSession::results() const {
    QList<QuizAnswerResult> results;
    for (const Question& question : m_questions) {
        const QStringList labels = selected(question.id);
        results.append({question, labels, QuestionGrader::isCorrect(question, labels),
                        QuestionGrader::earnedScore(question, labels), QuestionGrader::maxScore(question)});
    }
    return results;
}

qint64 QuizSession::correctCount() const {
    // Grades the whole run and copies its questions on each call, so a caller that needs the
    // results too can count them itself.
    return std::ranges::count_if(results(), &QuizAnswerResult::isCorrect);
}

qint64 QuizSession::totalScore() const {
    qint64 score = 0;
    for (const Question& question : m_questions)
        score += QuestionGrader::earnedScore(question, selected(question.id));
    return score;
}

qint64 QuizSession::maxTotalScore() const {
    qint64 score = 0;
    for (const Question& question : m_questions)
        score += QuestionGrader::maxScore(question);
    return score;
}

double QuizSession::accuracy() const {
    return fraction(correctCount(), totalCount());
}
