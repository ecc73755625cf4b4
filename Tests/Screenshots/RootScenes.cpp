/*
 * Pictures a start without the cases file, which is removed before `start()` looks for it, with a
 * warning toast on top.
 */
#include "Tests/Support/Screens/Scene.h"

namespace {

const Scene loadError("load-error", [](Screen& screen) {
    QFile::remove(screen.contentPath(u"cases"_s));
    screen.start();
    screen.app().showToast(u"暫時無法連網；已沿用本地備考資料"_s, ToastMessage::Kind::warning);
});

} // namespace
