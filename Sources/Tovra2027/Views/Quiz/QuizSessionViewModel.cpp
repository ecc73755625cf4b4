/*
 * Takes over the application's active session, which must exist when start() runs, and refreshes
 * on its changes.
 */
#include "Tovra2027/Views/Quiz/QuizSessionViewModel.h"

void QuizSessionViewModel::start() {
    m_session = app().activeQuiz();
    connect(m_session.get(), &QuizSession::changed, this, &QuizSessionViewModel::refresh);
}
