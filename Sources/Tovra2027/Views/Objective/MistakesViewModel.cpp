/*
 * Fills two lists from the application model on each refresh: three totals, and the first few
 * wrongly answered questions. The texts of a row are worked out when the view reads it, so a
 * subject's name is looked up only then.
 */
#include "Tovra2027/Views/Objective/MistakesViewModel.h"

#include "Tovra2027/Views/Style/Palette.h"

MistakesViewModel::MistakesViewModel()
    : m_recentWrong{
          {"subject", [this](const Question& question) { return subjectName(question); }},
          {"year", [](const Question& question) { return QString::number(question.year); }},
          {"kind", [](const Question& question) { return displayName(question.kind); }},
          {"stem", &Question::stem},
      } {}

QString MistakesViewModel::wrongTotal() const {
    return u"共 %1 題"_s.arg(app().store().wrongQuestionIDs().size());
}

void MistakesViewModel::redo(int row) {
    // The row counts within the shortened list on show, not within all wrong questions, and must
    // exist there.
    app().startSession(PracticeMode::wrongReview, u"錯題重做 · 1 題"_s, {m_recentWrong.records().at(row)});
}

void MistakesViewModel::update() {
    const StudyStore& store = app().store();
    m_stats.assign({
        {u"exclamationmark.triangle.fill"_s, u"錯題"_s, QString::number(store.wrongQuestionIDs().size()),
         u"最近一次答錯"_s, Palette::crimson},
        {u"star.fill"_s, u"收藏"_s, QString::number(store.favoriteQuestionIDs().size()), u"手動標記"_s, Palette::gold},
        {u"clock.arrow.circlepath"_s, u"到期複習"_s, QString::number(store.dueCount()), u"按連續答對安排"_s,
         Palette::blue},
    });
    // With 3 wrong questions this gives 3 rows, with 14 the first 10.
    m_recentWrong.assign(app().wrongQuestions().mid(0, 10));
}

QString MistakesViewModel::subjectName(const Question& question) const {
    const Subject* subject = app().subject(question.subjectID);
    return subject ? subject->shortName : u"題目"_s;
}
