#include "Tovra2027/Views/Quiz/QuizSessionViewModel.h"

QString QuizSessionViewModel::yourAnswerText(const QStringList& selected) {
    return u"你的答案："_s + (selected.isEmpty() ? u"未作答"_s : selected.join(u'、'));
}

QString QuizSessionViewModel::correctAnswerText(const Question& question) {
    return u"正確答案："_s + question.answer.join(u'、');
}

void QuizSessionViewModel::start() {
    m_session = app().activeQuiz();
    connect(m_session.get(), &QuizSession::changed, this, &QuizSessionViewModel::refresh);
}
