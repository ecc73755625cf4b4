/*
 * Derives the figures and lists that the screens show from the loaded content, the store, the
 * study plan and the settings. Apart from the joined question list, which questions() keeps in two
 * members until the fetched questions change, results are worked out again on each call, so they
 * follow the store without any notice. Lookups by id all go through one linear search, and the
 * question statistics are tallied in one pass and then read out per subject.
 */
#include "Tovra2027/App/AppModel.h"

#include "TovraCore/Platform/Counting.h"
#include "TovraCore/Services/QuestionSelector.h"

#include <algorithm>

namespace {

// Returns a pointer into `records` itself, so it holds only while that list lives unchanged. Null
// means no match; of records with the same id, the first is found.
template <class Record>
const Record* withID(const QList<Record>& records, const QString& id) {
    const auto found = std::ranges::find(records, id, &Record::id);
    return found == records.end() ? nullptr : &*found;
}

} // namespace

// Only a change in the fetched list rebuilds the join. While the two lists compare equal, as two
// empty ones do, m_questions is returned as it stands, so it has to hold the content's own
// questions before anything is fetched.
QList<Question> AppModel::questions() const {
    // Comparing lists that still share their storage costs nothing, so they are joined only after a change.
    const QList<Question>& fetched = m_store->data().remoteQuestions;
    if (m_joinedRemoteQuestions != fetched)
        m_questions = content().questions + fetched;
    // Assigned even when the lists were equal: afterwards both share storage again, which keeps
    // the next comparison cheap.
    m_joinedRemoteQuestions = fetched;
    return m_questions;
}

// Adds the two sizes, so that a mere count never causes the lists to be joined.
qsizetype AppModel::questionCount() const {
    return content().questions.size() + m_store->data().remoteQuestions.size();
}

// The content's entries come first in the concatenation and a later entry with a known id is
// dropped, so they win over fetched ones with the same id.
QList<ExamUpdate> AppModel::updates() const {
    QList<ExamUpdate> merged;
    for (const ExamUpdate& update : content().updates + m_store->data().remoteUpdates) {
        if (!withID(merged, update.id))
            merged.append(update);
    }
    // Newest first; on the same date curated entries come before the others. Being stable, the
    // sort leaves the remaining ties in merged order.
    std::stable_sort(merged.begin(), merged.end(), [](const ExamUpdate& a, const ExamUpdate& b) {
        return a.date == b.date ? a.isCurated && !b.isCurated : a.date > b.date;
    });
    return merged;
}

QList<ExamUpdate> AppModel::recentUpdates() const {
    return updates().mid(0, 3);
}

QMap<QString, QString> AppModel::subjectNames() const {
    QMap<QString, QString> names;
    // Each id comes from the list that subject() searches, so the result is never null; for a
    // repeated id, the first subject's name is used.
    for (const Subject& each : content().subjects)
        names.insert(each.id, subject(each.id)->name);
    return names;
}

const Subject* AppModel::subject(const QString& id) const {
    return withID(content().subjects, id);
}

const KnowledgePoint* AppModel::knowledgePoint(const QString& id) const {
    return withID(content().knowledge, id);
}

// Keeps the order of the question's ids and skips those that no knowledge point has.
QList<KnowledgePoint> AppModel::linkedKnowledge(const Question& question) const {
    QList<KnowledgePoint> points;
    for (const QString& id : question.knowledgeIDs) {
        if (const KnowledgePoint* point = knowledgePoint(id))
            points.append(*point);
    }
    return points;
}

// Returns a copy, because the pointer from withID leads into a list that may be replaced at the
// next join.
std::optional<Question> AppModel::question(const QString& id) const {
    const QList<Question> all = questions();
    const Question* found = withID(all, id);
    return found ? std::optional(*found) : std::nullopt;
}

QList<Question> AppModel::wrongQuestions() const {
    QStringList ids = m_store->wrongQuestionIDs();
    // Dereferenced without a check: each id from wrongQuestionIDs() must have a progress entry.
    const auto lastDate = [this](const QString& id) { return m_store->data().progress.constFind(id)->lastDate; };
    std::stable_sort(ids.begin(), ids.end(),
                     [&](const QString& a, const QString& b) { return lastDate(a) > lastDate(b); });
    return QuestionSelector::byIDs(ids, questions());
}

// Counts calendar days, not spans of 24 hours: from 23:59 to 00:01 the next morning is 1. Past
// dates give negative numbers.
qint64 AppModel::daysUntil(Instant date) const {
    return calendar().date(now()).daysTo(calendar().date(date));
}

// On the day of the exam the difference is 0, so it counts as passed only from the following day.
bool AppModel::objectivePassed() const {
    return daysUntil(settings().objectiveDate) < 0;
}

bool AppModel::subjectivePassed() const {
    return daysUntil(settings().subjectiveDate) < 0;
}

qint64 AppModel::daysUntilObjective() const {
    return std::max<qint64>(daysUntil(settings().objectiveDate), 0);
}

qint64 AppModel::daysUntilSubjective() const {
    return std::max<qint64>(daysUntil(settings().subjectiveDate), 0);
}

Countdown AppModel::countdown() const {
    if (!objectivePassed())
        return {u"距離 2027 客觀題"_s, daysUntilObjective(), u"預計日期，以司法部公告為準"_s};
    if (!subjectivePassed())
        return {u"距離 2027 主觀題"_s, daysUntilSubjective(), u"主觀題衝刺階段；以司法部公告為準"_s};
    return {u"2027 考季已結束"_s, 0, u"休息一下，下一考季再出發"_s};
}

// Once both exams have passed, this keeps giving the date of the second.
QString AppModel::countdownDateText() const {
    return calendar().format(objectivePassed() ? settings().subjectiveDate : settings().objectiveDate, u"yyyy.MM.dd");
}

QList<DailyTask> AppModel::todayTasks() const {
    const DailyActivity today = m_store->activity();
    const qint64 goal = settings().dailyQuestionGoal;
    const qint64 wrong = m_store->wrongQuestionIDs().size();
    // The target for wrong questions follows how many there are, up to 5: with 3 the target is 3,
    // with 12 it is 5, with none it is 0.
    return {
        {u"objective"_s, u"完成 %1 道客觀題"_s.arg(goal), u"先做題，再回看錯題與考點卡"_s, today.attempts, goal,
         u"checklist"_s},
        {u"wrong"_s, u"回顧錯題"_s, wrong > 0 ? u"重做最近答錯的題目"_s : u"目前沒有錯題，先完成練習"_s,
         today.wrongReviews, std::min<qint64>(wrong, 5), u"arrow.triangle.2.circlepath"_s},
        {u"knowledge"_s, u"精讀考點卡"_s, u"優先本週科目與標記「新增」的卡片"_s, today.knowledgeRead, 2,
         u"books.vertical.fill"_s},
        {u"subjective"_s, u"完成 1 個主觀題設問"_s, u"先寫提綱，再對照參考要點"_s, today.cases, 1,
         u"square.and.pencil"_s},
    };
}

QList<SubjectStat> AppModel::subjectStats() const {
    struct Tally {
        qint64 total = 0, answered = 0, attempts = 0, correct = 0;
    };
    QHash<QString, Tally> tallies;
    const auto& progress = m_store->data().progress;
    // Both lists as they are: the dashboard, which shows these first, then needs no joined copy of them.
    for (const QList<Question>* list : {&content().questions, &m_store->data().remoteQuestions}) {
        for (const Question& question : *list) {
            Tally& tally = tallies[question.subjectID];
            ++tally.total;
            if (const auto entry = progress.find(question.id); entry != progress.end()) {
                // `answered` counts questions, while the other two count tries: a question tried 3
                // times with 2 right adds 1, 3 and 2.
                tally.answered += entry->attempts > 0 ? 1 : 0;
                increase(tally.attempts, entry->attempts);
                increase(tally.correct, entry->correctCount);
            }
        }
    }

    QList<SubjectStat> stats;
    for (const Subject& subject : content().subjects) {
        // A subject without questions gets an all-zero tally, and tallies whose subject is not in
        // the content are left out.
        const Tally tally = tallies.value(subject.id);
        stats.append({subject.id, subject.name, subject.shortName, subject.icon, subject.color, tally.total,
                      tally.answered, fraction(tally.correct, tally.attempts), subject.paper, subject.category});
    }
    return stats;
}

// The result keeps the order of the content's subjects, not that of this list.
QList<SubjectStat> AppModel::coreSubjectStats() const {
    static const QStringList core{u"criminal-law"_s,    u"civil-law"_s,          u"criminal-procedure"_s,
                                  u"civil-procedure"_s, u"administrative-law"_s, u"commercial-law"_s};
    QList<SubjectStat> stats = subjectStats();
    stats.removeIf([](const SubjectStat& stat) { return !core.contains(stat.id); });
    return stats;
}

// Counts over the plan's own tasks, so the result cannot exceed the size of the week's task list.
qint64 AppModel::weekDone(const StudyWeek& week) const {
    return std::ranges::count_if(week.tasks,
                                 [&](const PlanTask& task) { return m_store->isPlanTaskDone(week.id, task.id); });
}

qint64 AppModel::planTaskTotal() const {
    // Read once, so that all weeks are judged by the same moment. planTaskDone() uses the same
    // condition, which keeps its count within this total.
    const Instant moment = now();
    qint64 total = 0;
    for (const StudyWeek& week : m_plan.weeks)
        total += week.startDate <= moment ? week.tasks.size() : 0;
    return total;
}

qint64 AppModel::planTaskDone() const {
    const Instant moment = now();
    qint64 done = 0;
    for (const StudyWeek& week : m_plan.weeks)
        done += week.startDate <= moment ? weekDone(week) : 0;
    return done;
}

QString AppModel::lastRefreshText() const {
    const std::optional<Instant> last = settings().lastRefreshAt;
    return last ? calendar().format(*last, u"M月d日 HH:mm") : u"尚未抓取"_s;
}
