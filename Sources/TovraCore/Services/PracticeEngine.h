#pragma once

#include "TovraCore/Models/Question.h"
#include "TovraCore/Platform/Calendar.h"

#include <array>

/// Grading is all or nothing: the chosen labels, as a set, must be the answer.
namespace QuestionGrader {

bool isCorrect(const Question& question, const QStringList& selected);
qint64 maxScore(const Question& question);
qint64 earnedScore(const Question& question, const QStringList& selected);

} // namespace QuestionGrader

namespace ReviewScheduler {

/// Days until the next review after one, two, ... correct answers in a row.
inline constexpr std::array<qint64, 5> intervals{1, 3, 7, 14, 30};

/// The start of the day on which a question answered at `from` falls due. The run includes that answer.
Instant nextReview(qint64 consecutiveCorrect, bool correct, Instant from, const Calendar& calendar);

} // namespace ReviewScheduler
