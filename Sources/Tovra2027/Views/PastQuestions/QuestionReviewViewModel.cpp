/*
 * Fills the badges, options and linked knowledge of one question from `m_question`, and hands
 * actions that lead elsewhere to the app before announcing that the sheet is leaving.
 */
#include "Tovra2027/Views/PastQuestions/QuestionReviewViewModel.h"

#include "Tovra2027/Views/Style/Palette.h"

QuestionReviewViewModel::QuestionReviewViewModel()
    : m_badges{{"title", &Badge::title}, {"tint", &Badge::tint}},
      m_options{
          {"label", &QuestionOption::label},
          {"text", &QuestionOption::text},
          {"isCorrect", [this](const QuestionOption& option) { return m_question.answer.contains(option.label); }},
      },
      m_knowledge{{"knowledgeID", &KnowledgePoint::id}, {"title", &KnowledgePoint::title}} {}

QString QuestionReviewViewModel::eyebrow() const {
    // The year goes first because each `arg` call fills the lowest place left; the two names then
    // go in together, so neither is searched for places.
    return u"%1 · %2 · %3"_s.arg(m_question.year).arg(displayName(m_question.paper), displayName(m_question.kind));
}

void QuestionReviewViewModel::practise() {
    // The question is copied into the task, which therefore doesn't depend on this view model
    // still being there when it runs.
    app().defer([question = m_question](AppModel& model) {
        model.startSession(PracticeMode::practice, u"單題練習"_s, {question});
    });
    emit leaving();
}

void QuestionReviewViewModel::openKnowledge(const QString& id) {
    app().defer([id](AppModel& model) { model.openKnowledge(id); });
    emit leaving();
}

void QuestionReviewViewModel::update() {
    QList<Badge> badges;
    // An unknown subject just gets no badge; the answer's badge is always added.
    if (const Subject* subject = app().subject(m_question.subjectID))
        badges.append({subject->name, Color::fromHex(subject->color)});
    badges.append({QuestionText::correctAnswer(m_question), Palette::green});
    if (hasKnowledge())
        badges.append({u"關聯 %1 張考點"_s.arg(m_question.knowledgeIDs.size()), Palette::gold});
    m_badges.assign(badges);

    m_options.assign(m_question.options);
    m_knowledge.assign(app().linkedKnowledge(m_question));
}
