/*
 * Puts a session's results into words and lists the answers that were not correct. update() drops
 * the correct results and keeps the rest in m_wrongResults, which serves both as the list on
 * screen and as the basis of the counts. The wrong and unanswered figures therefore hold only
 * after update() has run.
 */
#include "Tovra2027/Views/Quiz/QuizResultViewModel.h"

#include "Tovra2027/Views/Model/QuestionText.h"
#include "Tovra2027/Views/Style/Format.h"
#include "Tovra2027/Views/Style/Palette.h"

namespace {

QString yearAndKind(const QuizAnswerResult& result) {
    return u"%1 · %2"_s.arg(result.question.year).arg(displayName(result.question.kind));
}

} // namespace

QuizResultViewModel::QuizResultViewModel()
    : m_wrongResults{
          {"subjectName", [this](const QuizAnswerResult& result) { return subjectOf(result).shortName; }},
          {"subjectColor", [this](const QuizAnswerResult& result) { return Color::fromHex(subjectOf(result).color); }},
          {"yearAndKind", &yearAndKind},
          {"stem", [](const QuizAnswerResult& result) { return result.question.stem; }},
          {"yourAnswer", [](const QuizAnswerResult& result) { return QuestionText::yourAnswer(result.selected); }},
          {"correctAnswer",
           [](const QuizAnswerResult& result) { return QuestionText::correctAnswer(result.question); }},
      } {}

QString QuizResultViewModel::percent() const {
    return Format::percent(accuracy());
}

QString QuizResultViewModel::summary() const {
    return u"答對 %1 題 · 得分 %2"_s.arg(Format::outOf(session().correctCount(), session().totalCount()), points());
}

QString QuizResultViewModel::spokenSummary() const {
    // All six texts go into one arg() call, which does not search inserted text for place markers,
    // so a percent sign in one of them does no harm.
    return u"%1：正確率 %2，%3，%4，%5，%6"_s.arg(isExam() ? u"本次模考"_s : u"本組練習"_s, percent(), summary(),
                                                  correctText(), wrongText(), unansweredText());
}

void QuizResultViewModel::redoWrong() {
    // The session is closed before the review is handed to defer(); startWrongReview is passed on
    // here, not called.
    close();
    app().defer(&AppModel::startWrongReview);
}

void QuizResultViewModel::update() {
    QList<QuizAnswerResult> results = session().results();
    // Works on a local copy, so the session keeps its full results. Unanswered questions stay in
    // along with the wrongly answered ones.
    results.removeIf([](const QuizAnswerResult& result) { return result.isCorrect; });
    m_wrongResults.assign(results);
}

QString QuizResultViewModel::points() const {
    return Format::outOf(session().totalScore(), session().maxTotalScore());
}

qint64 QuizResultViewModel::unansweredCount() const {
    // An empty selection marks a question as unanswered. With 5 rows, 2 of them empty, this gives
    // 2 and wrongText() shows 3.
    return std::ranges::count(m_wrongResults.records(), QStringList(), &QuizAnswerResult::selected);
}

Subject QuizResultViewModel::subjectOf(const QuizAnswerResult& result) const {
    const Subject* subject = app().subject(result.question.subjectID);
    // Returned by value, since the default Subject used for an unknown ID has no owner that would
    // outlive the call.
    return subject ? *subject : Subject();
}
