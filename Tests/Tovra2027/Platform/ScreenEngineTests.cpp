#include "Tovra2027/Platform/ScreenEngine.h"

#include <gmock/gmock.h>

namespace {

// A name that loads nothing would only leave the loader thread its own loading.
TEST(ScreenEngine, FindsTheLibrariesOfTheModulesThatTheFirstScreenImports) {
    EXPECT_TRUE(ScreenEngine::loadModuleLibraries());
}

} // namespace
