#pragma once

#include "Tests/Support/Screens/Screen.h"

/// A state of the window worth looking at. `make screenshots` renders each one, and a test checks its layout.
/// A scene registers itself by being defined, in Tests/Screenshots:
///
///     const Scene plan("plan", [](Screen& screen) { screen.show(AppSection::plan); });
class Scene {
public:
    Scene(const char* name, std::function<void(Screen&)> steps);

    static const QList<const Scene*>& all() { return registry(); }

    const char* name() const { return m_name; }
    /// Starts the application on a few weeks of made-up study, and takes the scene's steps.
    void play(Screen& screen) const;

private:
    static QList<const Scene*>& registry();

    const char* m_name;
    std::function<void(Screen&)> m_steps;
};
