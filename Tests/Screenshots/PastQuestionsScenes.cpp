/*
 * Scenes of the past questions: the list, its search and subject menu, and the sheet of one
 * question.
 */
#include "Tests/Support/Screens/Scene.h"

namespace {

void search(Screen& screen, const QString& text) {
    screen.show(AppSection::past);
    screen.click(u"搜尋題幹、選項或考點…"_s);
    screen.type(text);
}

void review(Screen& screen, const Question& question) {
    // The whole stem is the search text, which narrows the list to this question before its stem
    // is clicked.
    search(screen, question.stem);
    screen.click(question.stem);
}

const Scene bank("past", [](Screen& screen) { screen.show(AppSection::past); });
const Scene noMatch("past-empty", [](Screen& screen) { search(screen, u"不存在的題目"_s); });
const Scene menu("past-menu", [](Screen& screen) {
    screen.show(AppSection::past);
    screen.click(u"全部科目"_s);
});
const Scene sheet("past-sheet", [](Screen& screen) { review(screen, screen.app().questions().constFirst()); });
const Scene longSheet("past-sheet-long", [](Screen& screen) {
    // The last of two made-up questions has the index 1 and so the two answers A and C.
    Question question = Fixtures::bank(2).constLast();
    question.stem = question.stem.repeated(5);
    question.options[0].text = question.options[0].text.repeated(6);
    // Has to come before `review`, which finds the question through the search.
    screen.app().store().addRemoteQuestions({question});
    review(screen, question);
});

} // namespace
