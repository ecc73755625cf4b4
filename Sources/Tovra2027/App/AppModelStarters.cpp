/*
 * Starts every kind of practice the same way: pick questions from the joined list, make a title,
 * and let startSession() put a new session in place. Where there is nothing to practise, a toast
 * appears instead and the active quiz stays as it was. Exam answers take a path of their own at
 * the end, when finishExam() writes them to the store together.
 */
#include "Tovra2027/App/AppModel.h"

#include "TovraCore/Services/QuestionSelector.h"

using Kind = ToastMessage::Kind;

void AppModel::startSession(PracticeMode mode, const QString& title, const QList<Question>& questions,
                            std::optional<qint64> timeLimitSeconds) {
    if (questions.isEmpty())
        showToast(u"目前沒有符合條件的題目"_s, Kind::warning);
    else
        setActiveQuiz(std::make_shared<QuizSession>(mode, title, questions, timeLimitSeconds, now()));
}

// An unknown subject only changes the title to a general word; the selection still runs with the
// id as given.
void AppModel::startSubjectPractice(const QString& subjectID, qint64 count) {
    const Subject* known = subject(subjectID);
    startSession(PracticeMode::practice, u"%1 · 專項練習"_s.arg(known ? known->shortName : u"專項"_s),
                 QuestionSelector::practice(questions(), subjectID, count));
}

void AppModel::startRandomPractice(qint64 count) {
    // The title gives the number asked for, not the number drawn.
    startSession(PracticeMode::practice, u"隨機真題 · %1 題"_s.arg(count),
                 QuestionSelector::random(questions(), count));
}

void AppModel::startTodayPractice() {
    startRandomPractice(settings().dailyQuestionGoal);
}

void AppModel::startMock(ExamPaper paper, bool half) {
    // Checked here, ahead of the check in startSession(), so that the message can name the paper.
    const QList<Question> drawn = QuestionSelector::mockExam(questions(), paper, half);
    if (drawn.isEmpty())
        showToast(u"試卷 %1 暫無可用題目"_s.arg(displayName(paper)), Kind::warning);
    else
        startSession(PracticeMode::exam, u"真題模考 · %1 · %2"_s.arg(displayName(paper), half ? u"半程"_s : u"全卷"_s),
                     drawn, half ? 5400 : 10800);
}

void AppModel::startWrongReview() {
    if (m_store->wrongQuestionIDs().isEmpty())
        showToast(u"目前沒有錯題，先完成一組練習吧"_s, Kind::info);
    else
        startReview(PracticeMode::wrongReview, u"錯題重做 · %1 題"_s, wrongQuestions());
}

void AppModel::startFavoriteReview() {
    // Only a lack of ids is caught here. If the ids lead to no question, startSession() shows its
    // own message.
    if (const QStringList ids = m_store->favoriteQuestionIDs(); ids.isEmpty())
        showToast(u"尚未收藏題目；在練習頁點星號即可收藏"_s, Kind::info);
    else
        startReview(PracticeMode::favorite, u"收藏題重做 · %1 題"_s, QuestionSelector::byIDs(ids, questions()));
}

void AppModel::startDueReview() {
    if (const QStringList ids = m_store->dueQuestionIDs(); ids.isEmpty())
        showToast(u"目前沒有到期的複習題"_s, Kind::info);
    else
        startReview(PracticeMode::dueReview, u"到期複習 · %1 題"_s, QuestionSelector::byIDs(ids, questions()));
}

// Fills the count into the title from the questions found, which can be fewer than the ids stored.
void AppModel::startReview(PracticeMode mode, const QString& titleWithCount, const QList<Question>& questions) {
    startSession(mode, titleWithCount.arg(questions.size()), questions);
}

void AppModel::startRelatedPractice(const KnowledgePoint& point) {
    QList<Question> linked = questions();
    // `linked` is a copy, so removing from it leaves the model's joined list untouched.
    linked.removeIf([&](const Question& question) { return !question.knowledgeIDs.contains(point.id); });
    if (linked.isEmpty())
        showToast(u"這張考點卡目前沒有直接關聯題目，可先做同科目真題"_s, Kind::info);
    else
        startSession(PracticeMode::practice, u"關聯考點 · "_s + point.title, QuestionSelector::random(linked, 15));
}

void AppModel::finishExam(QuizSession& session) {
    // Without this check, finishing the same exam twice would record every attempt twice.
    if (session.isFinished())
        return;
    for (const QuizAnswerResult& result : session.results())
        m_store->recordAttempt(result.question, result.selected, 0, PracticeMode::exam);
    session.finish(now());
}
