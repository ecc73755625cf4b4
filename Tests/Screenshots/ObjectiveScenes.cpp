/*
 * Scenes of the objective section, one for each tab and one without any mistakes.
 */
#include "Tests/Support/Screens/Scene.h"

namespace {

void showTab(Screen& screen, const QString& title) {
    screen.show(AppSection::objective);
    screen.click(title);
}

const Scene practice("objective", [](Screen& screen) { screen.show(AppSection::objective); });
const Scene mock("objective-mock", [](Screen& screen) { showTab(screen, u"真題模考"_s); });
const Scene mistakes("objective-mistakes", [](Screen& screen) { showTab(screen, u"錯題與收藏"_s); });
const Scene noMistakes("objective-mistakes-empty", [](Screen& screen) {
    // The store is emptied before the tab opens, so the tab is built without mistakes or
    // favourites.
    screen.app().store().resetAll();
    showTab(screen, u"錯題與收藏"_s);
});

} // namespace
