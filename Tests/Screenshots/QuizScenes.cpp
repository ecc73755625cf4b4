/*
 * Scenes of a running quiz and of its results. `practise` and `sitExam` start a session, `answer`
 * then works on the active one, and some scenes finish it or click on from there.
 */
#include "Tests/Support/Screens/Scene.h"

namespace {

/// Answers the first `count` questions of the running session, every third one wrongly.
void answer(Screen& screen, int count) {
    // Dereferenced at once, so a session must have been started. `count` must not exceed its
    // questions.
    QuizSession& session = *screen.app().activeQuiz();
    for (int index = 0; index < count; ++index) {
        session.jump(index);
        // The wrong choice is A, or B when A alone is correct. For the answers A and C, A alone is
        // incomplete and so wrong too.
        const QStringList correct = session.currentQuestion()->answer;
        for (const QString& label :
             index % 3 == 2 ? QStringList{correct == QStringList{u"A"_s} ? u"B"_s : u"A"_s} : correct)
            session.select(label);
        session.submitCurrent();
    }
    screen.settle();
}

void practise(Screen& screen, int count) {
    screen.app().startSession(PracticeMode::practice, u"刑法 · 專項練習"_s, screen.app().questions().first(count));
    screen.settle();
}

void sitExam(Screen& screen) {
    screen.app().startSession(PracticeMode::exam, u"真題模考 · 試卷一 · 全卷"_s, Fixtures::bank(100), 10800);
    screen.settle();
    // Of these 18 answers, those at the indices 2, 5, 8, 11, 14 and 17 are wrong; 82 questions
    // stay open.
    answer(screen, 18);
}

const Scene practice("quiz-practice", [](Screen& screen) { practise(screen, 10); });

const Scene wrong("quiz-wrong", [](Screen& screen) {
    practise(screen, 10);
    // The third answer, at index 2, is the first wrong one, so the run ends on it.
    answer(screen, 3);
});

const Scene longest("quiz-longest", [](Screen& screen) {
    Question question = Fixtures::bank(2).last();
    question.stem = question.stem.repeated(6);
    // Lengthens option B, which is not among the correct answers A and C.
    question.options[1].text = question.options[1].text.repeated(8);
    screen.app().startSession(PracticeMode::practice, u"關聯考點 · "_s + question.stem, {question});
    screen.settle();
    answer(screen, 1);
});

const Scene exam("quiz-exam", sitExam);

const Scene leave("quiz-exam-leave", [](Screen& screen) {
    sitExam(screen);
    screen.click(u"退出"_s);
});

const Scene handIn("quiz-exam-hand-in", [](Screen& screen) {
    sitExam(screen);
    // Leaves 100 of the 10800 allowed. The announcement that follows lets the app notice the moved
    // clock.
    screen.now = screen.now + 10700;
    screen.app().announceChange();
    screen.click(u"交卷"_s);
});

const Scene examResult("quiz-result-exam", [](Screen& screen) {
    sitExam(screen);
    screen.app().activeQuiz()->finish(screen.now);
});

const Scene practiceResult("quiz-result-practice", [](Screen& screen) {
    practise(screen, 6);
    // Four right and two wrong, at the indices 2 and 5.
    answer(screen, 6);
    screen.click(u"查看結果"_s);
});

const Scene perfect("quiz-result-perfect", [](Screen& screen) {
    practise(screen, 2);
    // Two questions stop short of index 2, so both are right.
    answer(screen, 2);
    screen.click(u"查看結果"_s);
});

} // namespace
