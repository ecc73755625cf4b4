/*
 * Scenes of the study plan: its start, a week near its end, and no plan.
 */
#include "Tests/Support/Screens/Scene.h"

namespace {

const Scene top("plan", [](Screen& screen) { screen.show(AppSection::plan); });
const Scene bottom("plan-bottom", [](Screen& screen) {
    screen.show(AppSection::plan);
    screen.scroll(100);
    // The click needs this exact title, so it depends on the week's number and dates in the plan.
    screen.click(u"第 31 週 9.27 – 10.3"_s);
});
const Scene empty("plan-empty", [](Screen& screen) {
    const Instant longAgo = Fixtures::at(u"2026-09-12 12:00"_s);
    screen.app().store().updateDates(longAgo, longAgo);
    // The new dates must reach the plan before the section shows it.
    screen.app().rebuildPlan();
    screen.show(AppSection::plan);
});

} // namespace
