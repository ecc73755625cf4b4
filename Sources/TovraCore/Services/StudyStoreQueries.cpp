/*
 * Answers questions about the study data without changing it. The results are worked out from
 * `m_data` on each call, so there is no cache to refresh after a change. Most go through two
 * helpers, one that collects the ids of matching progress records and one that adds up a counter.
 * Lookups use `value` or `find` rather than `[]`, so asking about an unknown id adds no record.
 */
#include "TovraCore/Services/StudyStore.h"

#include "TovraCore/Models/DateKey.h"
#include "TovraCore/Platform/Counting.h"

namespace {

// In days, about ten years; it bounds the loop in `streak`.
constexpr qint64 longestStreak = 3660;

// The test may also be a pointer to a bool member, as `favoriteQuestionIDs` passes, since
// std::function can call one on a record.
QStringList idsWhere(const UserData& data, const std::function<bool(const QuestionProgress&)>& test) {
    QStringList ids;
    for (auto entry = data.progress.begin(); entry != data.progress.end(); ++entry) {
        if (test(entry.value()))
            ids.append(entry.key());
    }
    return ids;
}

qint64 sum(const UserData& data, qint64 QuestionProgress::*counter) {
    qint64 total = 0;
    for (const QuestionProgress& progress : data.progress)
        increase(total, progress.*counter);
    return total;
}

} // namespace

DailyActivity StudyStore::activity(std::optional<Instant> on) const {
    // A day without a record yields a default DailyActivity.
    return m_data.daily.value(todayKey(on));
}

qint64 StudyStore::totalAttempts() const {
    return sum(m_data, &QuestionProgress::attempts);
}

qint64 StudyStore::totalCorrect() const {
    return sum(m_data, &QuestionProgress::correctCount);
}

qint64 StudyStore::answeredUnique() const {
    // A record alone does not mean an answer: `toggleFavorite` creates one for a question never
    // tried. Hence the test of `attempts` here and in the queries for wrong and due questions.
    return idsWhere(m_data, [](const QuestionProgress& progress) { return progress.attempts > 0; }).size();
}

double StudyStore::accuracy() const {
    // Counts attempts, not questions: one question answered three times, twice correctly, gives 2
    // of 3.
    return fraction(totalCorrect(), totalAttempts());
}

QStringList StudyStore::wrongQuestionIDs() const {
    return idsWhere(m_data,
                    [](const QuestionProgress& progress) { return progress.attempts > 0 && !progress.lastCorrect; });
}

QStringList StudyStore::favoriteQuestionIDs() const {
    return idsWhere(m_data, &QuestionProgress::favorite);
}

QStringList StudyStore::dueQuestionIDs(std::optional<Instant> at) const {
    // The moment is taken once, so that all records are compared with the same instant. A review
    // due exactly then is included.
    return idsWhere(m_data, [now = moment(at)](const QuestionProgress& progress) {
        return progress.attempts > 0 && progress.nextReview && *progress.nextReview <= now;
    });
}

qint64 StudyStore::dueCount(std::optional<Instant> at) const {
    return dueQuestionIDs(at).size();
}

qint64 StudyStore::streak(std::optional<Instant> asOf) const {
    const auto attempts = [this](QDate day) { return m_data.daily.value(DateKey::string(day)).attempts; };
    const QDate today = m_calendar.date(moment(asOf));
    // If today has no answer yet, counting starts from yesterday. With answers on the 8th and 9th
    // but none on the 7th, the streak on the 10th is 2, and it becomes 3 with the first answer
    // that day.
    const QDate last = attempts(today) != 0 ? today : today.addDays(-1);
    qint64 days = 0;
    while (days < longestStreak && attempts(last.addDays(-days)) > 0)
        ++days;
    return days;
}

bool StudyStore::isFavorite(const QString& questionID) const {
    return m_data.progress.value(questionID).favorite;
}

std::optional<CaseSubmission> StudyStore::caseSubmission(const QString& caseID) const {
    // Uses `find` so that a case never submitted can be told from one stored with empty fields.
    const auto found = m_data.caseSubmissions.find(caseID);
    return found == m_data.caseSubmissions.end() ? std::nullopt : std::optional(*found);
}

bool StudyStore::isKnowledgeBookmarked(const QString& id) const {
    return m_data.bookmarkedKnowledge.contains(id);
}

bool StudyStore::isPlanTaskDone(const QString& weekID, const QString& taskID) const {
    return m_data.planChecks.value(weekID).contains(taskID);
}

bool StudyStore::isDailyCheckDone(const QString& dateKey, const QString& taskID) const {
    return m_data.dailyChecks.value(dateKey).contains(taskID);
}

qint64 StudyStore::planDoneCount() const {
    qint64 count = 0;
    // Counts the ticks of all stored weeks, whether or not the current plan still has those weeks.
    for (const QStringList& ticks : m_data.planChecks)
        count += ticks.size();
    return count;
}
