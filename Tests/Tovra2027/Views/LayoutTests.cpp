/*
 * Plays each scene on a screen of its own and checks it for layout faults twice, the second time
 * in dark mode at 1920 by 1080.
 */
#include "Tests/Support/Screens/Scene.h"

#include <gmock/gmock.h>

namespace {

using Layout = testing::TestWithParam<const Scene*>;

TEST_P(Layout, NothingSpillsOrOverlapsAndEveryControlHasAName) {
    Screen screen;
    GetParam()->play(screen);
    EXPECT_EQ(screen.layoutFaults(), QStringList()) << "at the minimum size";
    screen.setDark(true);
    screen.resize({1920, 1080});
    EXPECT_EQ(screen.layoutFaults(), QStringList()) << "maximised";
}

INSTANTIATE_TEST_SUITE_P(Scenes, Layout, testing::ValuesIn(Scene::all()), [](const auto& test) {
    // GoogleTest allows only letters, digits and underscores here.
    return QByteArray(test.param->name()).replace('-', '_').toStdString();
});

} // namespace
