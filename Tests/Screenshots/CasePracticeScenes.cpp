/*
 * Scenes of the case practice: untouched, with a long answer, with the reference opened early, and
 * after handing in.
 */
#include "Tests/Support/Screens/Scene.h"

namespace {

void open(Screen& screen, const SubjectiveCase& item) {
    screen.app().setActiveCasePractice(item);
    screen.settle();
}

const Scene empty("case-empty", [](Screen& screen) { open(screen, screen.app().content().cases[1]); });

const Scene writing("case-writing", [](Screen& screen) {
    SubjectiveCase item = screen.app().content().cases[2];
    // `item` is a copy, so the long title stays out of the app's content.
    item.title = item.title.repeated(8);
    open(screen, item);
    // Every reference answer is typed twice. Nothing is clicked first, so the text goes wherever
    // the focus is after opening.
    for (const SubQuestion& question : item.questions + item.questions)
        screen.type(question.referenceAnswer + u"\n\n"_s);
});

const Scene readingAhead("case-reading-ahead", [](Screen& screen) {
    open(screen, screen.app().content().cases[1]);
    screen.click(u"直接看參考"_s);
});

const Scene handedIn("case-handed-in", [](Screen& screen) {
    const SubjectiveCase item = screen.app().content().cases[3];
    // Recorded before the practice opens, which then finds a submission for this id.
    screen.app().store().recordCaseSubmission(item.id, u"甲构成贪污罪。"_s, 1530, {});
    open(screen, item);
    screen.click(item.questions.first().scoringPoints.first());
});

} // namespace
