/*
 * Fills the question pane from the session and puts the outcome into words. update() copies the
 * current question and its subject, then hands the options and the linked knowledge points to the
 * row models. What is selected and whether the answer is revealed stay in the session and are read
 * from there on each call.
 */
#include "Tovra2027/Views/Quiz/QuestionPaneViewModel.h"

#include "Tovra2027/Views/Style/Palette.h"
#include "TovraCore/Services/PracticeEngine.h"

QuestionPaneViewModel::QuestionPaneViewModel()
    : m_options{
          {"label", &QuestionOption::label},
          {"wording", &QuestionOption::text},
          {"selected", [this](const QuestionOption& option) { return session().currentSelected().contains(option.label); }},
          {"correct", [this](const QuestionOption& option) { return m_question.answer.contains(option.label); }},
      },
      m_links{
          {"knowledgeID", &KnowledgePoint::id},
          {"title", &KnowledgePoint::title},
      } {}

QColor QuestionPaneViewModel::subjectColor() const {
    return Color::fromHex(m_subject.color);
}

QString QuestionPaneViewModel::provenance() const {
    // The ID's prefix alone decides: "remote-12" is labelled as coming from the public question
    // bank, any other ID as a self-written exercise.
    return m_question.id.startsWith(u"remote-") ? u"公開題庫 · 非官方"_s : u"自編練習題 · 非官方"_s;
}

QString QuestionPaneViewModel::verdict() const {
    if (!isRevealed())
        return {};
    return isCorrect() ? u"答對了，%1"_s.arg(correctAnswer()) : u"答錯了，%1，%2"_s.arg(correctAnswer(), yourAnswer());
}

bool QuestionPaneViewModel::isCorrect() const {
    return QuestionGrader::isCorrect(m_question, session().currentSelected());
}

void QuestionPaneViewModel::pressKey(int key, int modifiers, bool isAutoRepeat) {
    // A key held down would flick a multiple-choice option on and off.
    if (modifiers != Qt::NoModifier || isAutoRepeat || isRevealed())
        return;
    // Selecting can change the session and so bring on update(), which replaces m_question; the
    // loop therefore walks its own copy of the options.
    const QList<QuestionOption> options = m_question.options;
    for (const QuestionOption& option : options) {
        // Qt's codes for the letter keys equal the uppercase characters, so the label "b" or "B"
        // matches Qt::Key_B, which is 66. The size test comes first because front() needs a label
        // that is not empty.
        if (option.label.size() == 1 && option.label.front().toUpper().unicode() == key) {
            select(option.label);
            emit selectedByKey();
        }
    }
}

void QuestionPaneViewModel::update() {
    const Question* question = session().currentQuestion();
    m_question = question ? *question : Question();
    const Subject* subject = app().subject(m_question.subjectID);
    m_subject = subject ? *subject : Subject();
    m_options.assign(m_question.options);
    m_links.assign(app().linkedKnowledge(m_question));
}
