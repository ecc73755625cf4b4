#pragma once

#include "TovraCore/Models/Question.h"

/// The lines about a question that the quiz and the bank word alike.
namespace QuestionText {

inline QString correctAnswer(const Question& question) {
    return u"正確答案："_s + question.answer.join(u'、');
}

inline QString yourAnswer(const QStringList& selected) {
    return u"你的答案："_s + (selected.isEmpty() ? u"未作答"_s : selected.join(u'、'));
}

inline QString source(const Question& question) {
    return u"來源：%1 · %2"_s.arg(question.source, question.sourceNote);
}

} // namespace QuestionText
