/*
 * Scenes of the subjective section: its top, its end, and the sheet of the first template, which
 * the content must provide.
 */
#include "Tests/Support/Screens/Scene.h"

namespace {

const Scene top("subjective", [](Screen& screen) { screen.show(AppSection::subjective); });

const Scene bottom("subjective-bottom", [](Screen& screen) {
    screen.show(AppSection::subjective);
    screen.scroll(20);
});

const Scene sheet("subjective-template", [](Screen& screen) {
    screen.show(AppSection::subjective);
    screen.click(screen.app().content().templates.first().title);
});

} // namespace
