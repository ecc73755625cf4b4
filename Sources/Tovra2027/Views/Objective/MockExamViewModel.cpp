/*
 * Shows one row for each exam paper, with its subjects and the number of questions available for
 * it. Those texts are computed from the application model when a row is read, and nothing is
 * stored here but the papers themselves.
 */
#include "Tovra2027/Views/Objective/MockExamViewModel.h"

#include "TovraCore/Services/QuestionSelector.h"

MockExamViewModel::MockExamViewModel()
    : m_papers{
          {"title", [](ExamPaper paper) { return displayName(paper); }},
          {"badge", [](ExamPaper paper) { return paper == ExamPaper::paper1 ? u"公法與理論"_s : u"私法與程序"_s; }},
          {"subjects", [this](ExamPaper paper) { return subjectList(paper); }},
          {"composition", [this](ExamPaper paper) { return composition(paper); }},
      } {}

void MockExamViewModel::update() {
    // Needed even when the papers are the same: assigning them emits dataChanged, which makes the
    // delegates read the counts again.
    m_papers.assign({allPapers.begin(), allPapers.end()});
}

QString MockExamViewModel::subjectList(ExamPaper paper) const {
    QStringList names;
    for (const Subject& subject : app().content().subjects) {
        if (subject.paper == paper)
            names.append(subject.shortName);
    }
    return names.join(u'、');
}

QString MockExamViewModel::composition(ExamPaper paper) const {
    const MockComposition counts = QuestionSelector::mockComposition(app().questions(), paper);
    return u"可用真題 %1 題（單選 %2 / 多選 %3）"_s.arg(counts.total).arg(counts.single).arg(counts.multiple);
}
