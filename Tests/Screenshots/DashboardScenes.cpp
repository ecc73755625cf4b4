/*
 * Pictures what a fresh `Screen` shows unasked, then scrolled down.
 */
#include "Tests/Support/Screens/Scene.h"

namespace {

const Scene top("dashboard", [](Screen&) {});
const Scene bottom("dashboard-bottom", [](Screen& screen) { screen.scroll(20); });

} // namespace
