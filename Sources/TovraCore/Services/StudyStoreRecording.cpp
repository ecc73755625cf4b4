/*
 * Carries out the changes to the study data. Each method edits `m_data` in place and ends with one
 * `commit`, which saves the file and emits `dataChanged`, so a change of several parts is never
 * saved or announced half done. Access through `[]` creates a missing record, which is how first
 * attempts, new days and new weeks come into being. Moments left out are filled in from the
 * store's clock.
 */
#include "TovraCore/Services/StudyStore.h"

#include "TovraCore/Platform/Counting.h"
#include "TovraCore/Platform/Text.h"
#include "TovraCore/Services/PracticeEngine.h"

#include <QSet>

#include <algorithm>

namespace {

/// `ticks` is a set, stored as a sorted list.
void toggle(QStringList& ticks, const QString& id) {
    // Removing nothing means that the id was not ticked, so it is added. Toggling "b" in b, a, b
    // leaves a; toggling "c" there leaves a, b, c, because the next steps also clear duplicates of
    // other ids.
    if (ticks.removeAll(id) == 0)
        ticks.append(id);
    ticks.removeDuplicates();
    ticks.sort();
}

} // namespace

bool StudyStore::recordAttempt(const Question& question, const QStringList& selected, qint64 elapsed, PracticeMode mode,
                               std::optional<Instant> at) {
    // Read once, so that the progress record, the next review and the day's entry agree even if
    // midnight passes during the call.
    const Instant now = moment(at);
    const bool correct = QuestionGrader::isCorrect(question, selected);

    QuestionProgress& progress = m_data.progress[question.id];
    increase(progress.attempts);
    increase(progress.correctCount, correct ? 1 : 0);
    // A wrong answer ends the run. This must come before `nextReview` below, which is given the
    // new length of the run.
    progress.consecutiveCorrect = correct ? saturatingAdd(progress.consecutiveCorrect, 1) : 0;
    progress.lastSelected = selected;
    // Sorted, so that the order in which the options were picked leaves no trace.
    progress.lastSelected.sort();
    progress.lastCorrect = correct;
    progress.lastDate = now;
    progress.nextReview = ReviewScheduler::nextReview(progress.consecutiveCorrect, correct, now, m_calendar);

    DailyActivity& day = m_data.daily[todayKey(now)];
    increase(day.attempts);
    increase(day.correct, correct ? 1 : 0);
    // A negative duration counts as zero and cannot lower the day's total.
    increase(day.seconds, std::max<qint64>(elapsed, 0));
    increase(day.wrongReviews, mode == PracticeMode::wrongReview ? 1 : 0);

    commit();
    return correct;
}

void StudyStore::toggleFavorite(const QString& questionID) {
    // For a question not yet answered this creates a record with no attempts, which the queries
    // have to allow for.
    bool& favorite = m_data.progress[questionID].favorite;
    favorite = !favorite;
    commit();
}

void StudyStore::recordCaseSubmission(const QString& caseID, const QString& answer, qint64 elapsed,
                                      const QStringList& checkedPoints, std::optional<Instant> at) {
    const Instant now = moment(at);
    // A repeated submission overwrites the earlier answer, yet still adds one to the day's cases.
    CaseSubmission& submission = m_data.caseSubmissions[caseID];
    submission.answer = answer;
    submission.elapsedSeconds = elapsed;
    submission.submittedAt = now;
    if (!checkedPoints.isEmpty())
        submission.checkedPoints = checkedPoints;
    increase(m_data.daily[todayKey(now)].cases);
    commit();
}

void StudyStore::updateCaseChecks(const QString& caseID, const QStringList& checkedPoints) {
    // Unlike `recordCaseSubmission`, this stores an empty list too, so the last tick can be
    // removed.
    m_data.caseSubmissions[caseID].checkedPoints = checkedPoints;
    commit();
}

void StudyStore::markKnowledgeRead(const QString& id, std::optional<Instant> at) {
    // Returns before the day's counter and the commit, so reading a card again changes nothing.
    if (m_data.readKnowledge.contains(id))
        return;
    m_data.readKnowledge.append(id);
    increase(m_data.daily[todayKey(at)].knowledgeRead);
    commit();
}

void StudyStore::toggleKnowledgeBookmark(const QString& id) {
    if (!m_data.bookmarkedKnowledge.removeOne(id))
        m_data.bookmarkedKnowledge.append(id);
    commit();
}

void StudyStore::togglePlanTask(const QString& weekID, const QString& taskID) {
    // Removing a week's last tick leaves an empty list under its id.
    toggle(m_data.planChecks[weekID], taskID);
    commit();
}

void StudyStore::toggleDailyCheck(const QString& dateKey, const QString& taskID) {
    toggle(m_data.dailyChecks[dateKey], taskID);
    commit();
}

void StudyStore::addRemoteUpdates(const QList<ExamUpdate>& updates) {
    for (const ExamUpdate& update : updates) {
        // Searches the list as it grows, so if `updates` holds an id twice, the later entry wins.
        const auto stored = std::ranges::find(m_data.remoteUpdates, update.id, &ExamUpdate::id);
        if (stored == m_data.remoteUpdates.end())
            m_data.remoteUpdates.append(update);
        else
            *stored = update;
    }
    commit();
}

void StudyStore::addRemoteQuestions(const QList<Question>& questions) {
    const auto weight = [](const Question& question) {
        qsizetype sum = Text::codePoints(question.stem);
        for (const QuestionOption& option : question.options)
            sum += Text::codePoints(option.text);
        return sum;
    };
    // Ids and text size are gathered from the stored questions first, because the limits apply to
    // old and new ones together.
    QSet<QString> stored;
    qsizetype text = 0;
    for (const Question& question : std::as_const(m_data.remoteQuestions)) {
        stored.insert(question.id);
        text += weight(question);
    }
    for (const Question& question : questions) {
        if (m_data.remoteQuestions.size() >= mostRemoteQuestions)
            break;
        // Skipped before its text is counted, so a duplicate uses up none of the allowance. Ids
        // are added to the set as questions are accepted, which also catches duplicates within
        // `questions`.
        if (stored.contains(question.id))
            continue;
        text += weight(question);
        // Reaching the limit exactly is allowed. With 7,999,000 code points stored, a question of
        // 1,500 would make 8,000,500 and ends the loop, so shorter ones after it are left out as
        // well.
        if (text > mostRemoteQuestionText)
            break;
        stored.insert(question.id);
        m_data.remoteQuestions.append(question);
    }
    commit();
}

void StudyStore::markRefresh(Instant at) {
    m_data.settings.lastRefreshAt = at;
    commit();
}

void StudyStore::updateDates(Instant objective, Instant subjective) {
    m_data.settings.objectiveDate = objective;
    m_data.settings.subjectiveDate = subjective;
    commit();
}

void StudyStore::updateDailyGoal(qint64 goal) {
    // A goal of 3 becomes 5, and 200 becomes 120.
    m_data.settings.dailyQuestionGoal = std::clamp<qint64>(goal, 5, 120);
    commit();
}

void StudyStore::updateAutoRefresh(bool enabled) {
    m_data.settings.autoRefresh = enabled;
    commit();
}

void StudyStore::updateSettings(const std::function<void(AppSettings&)>& change) {
    // Edits the live settings directly; the range that `updateDailyGoal` keeps is not applied
    // here.
    change(m_data.settings);
    commit();
}
