/*
 * Chooses the window's screen by rank: a quiz, then a case, then the load error, then the
 * sections. update() remembers the quiz and the case ID and announces a new stage only when one of
 * them differs.
 */
#include "Tovra2027/Views/Root/RootViewModel.h"

#include "Tovra2027/Platform/ScreenEngine.h"

QUrl RootViewModel::stage() const {
    if (m_quiz)
        return ScreenEngine::component(u"QuizView"_s);
    if (m_caseID)
        return ScreenEngine::component(u"CasePracticeView"_s);
    return ScreenEngine::component(app().loadError() ? u"LoadErrorView"_s : u"SectionsView"_s);
}

void RootViewModel::update() {
    const auto& quiz = app().activeQuiz();
    const auto& item = app().activeCasePractice();
    // A running quiz hides the case, so its ID is kept only without one.
    const auto caseID = item && !quiz ? std::optional(item->id) : std::nullopt;
    if (quiz == m_quiz && caseID == m_caseID)
        return;
    m_quiz = quiz;
    m_caseID = caseID;
    emit stageChanged();
}
