/*
 * Scenes of the settings, including the panels and questions that they open. The export scenes
 * share `openSavePanel`, which prepares a folder on disk first.
 */
#include "Tests/Support/Screens/Scene.h"

namespace {

/// The save panel, in a folder that holds an earlier export.
void openSavePanel(Screen& screen) {
    Files::createFolder(screen.path(u"文件/法考筆記"_s));
    Files::writeAtomically(screen.path(u"文件/晨帆2027-學習資料.json"_s), "{}");
    screen.show(AppSection::settings);
    screen.click(u"匯出學習資料（JSON）"_s);
    // Selects the text in the focused field, so that the typed path replaces it; Return then goes
    // to that folder.
    screen.press(Qt::Key_A, Qt::ControlModifier);
    screen.type(screen.path(u"文件"_s));
    screen.press(Qt::Key_Return);
}

const Scene top("settings", [](Screen& screen) { screen.show(AppSection::settings); });

const Scene bottom("settings-bottom", [](Screen& screen) {
    screen.show(AppSection::settings);
    screen.scroll(20);
});

const Scene calendar("settings-calendar", [](Screen& screen) {
    screen.show(AppSection::settings);
    screen.click(u"主觀題日期"_s);
    // An "x" is no date, so the picture shows a spoiled subjective date beside the open calendar
    // of the objective one.
    screen.type(u"x"_s);
    screen.click(u"從月曆選擇客觀題日期"_s);
});

const Scene savePanel("settings-export", openSavePanel);

const Scene replace("settings-replace", [](Screen& screen) {
    openSavePanel(screen);
    // The folder already holds an earlier export, so saving leads to the question whether to
    // replace it.
    screen.click(u"儲存"_s);
});

const Scene reset("settings-reset", [](Screen& screen) {
    screen.show(AppSection::settings);
    screen.click(u"清除所有學習資料"_s);
});

} // namespace
