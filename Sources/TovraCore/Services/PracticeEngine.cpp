/*
 * Grades an answer as all or nothing, and picks the day of the next review from a table of
 * intervals by the run of correct answers.
 */
#include "TovraCore/Services/PracticeEngine.h"

#include <algorithm>

namespace QuestionGrader {

bool isCorrect(const Question& question, const QStringList& selected) {
    const auto within = [](const QStringList& some, const QStringList& all) {
        return std::ranges::all_of(some, [&](const QString& label) { return all.contains(label); });
    };
    // Checking both directions ignores order and repeats: "B", "A", "A" matches "A", "B", but "A"
    // alone does not.
    return within(selected, question.answer) && within(question.answer, selected);
}

qint64 maxScore(const Question& question) {
    return ::maxScore(question.kind);
}

qint64 earnedScore(const Question& question, const QStringList& selected) {
    return isCorrect(question, selected) ? maxScore(question) : 0;
}

} // namespace QuestionGrader

namespace ReviewScheduler {

Instant nextReview(qint64 consecutiveCorrect, bool correct, Instant from, const Calendar& calendar) {
    // A wrong answer goes back to the first interval. A run of 0 counts as 1, and one longer than
    // the table stays at its last entry, which keeps the index in range.
    const qint64 run = correct ? std::clamp<qint64>(consecutiveCorrect, 1, intervals.size()) : 1;
    return calendar.startOfDay(calendar.date(from).addDays(intervals[run - 1]));
}

} // namespace ReviewScheduler
