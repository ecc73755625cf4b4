#pragma once

#include "Tovra2027/App/AppEnvironment.h"
#include "TovraCore/Services/StudyStore.h"

#include <future>
#include <memory>

/// What the application reads from the disk when it starts. Both parts load in the background from the moment
/// this is made, so that the caller can ready the window meanwhile.
struct AppData {
    explicit AppData(const AppEnvironment& environment);
    /// With both already being read: by `readStore` with the same place, calendar and clock, and by `readContent`
    /// from the same folder.
    AppData(std::future<std::unique_ptr<StudyStore>> store, std::future<ContentBootstrap> content);

    /// Begins to read the study data. It needs no application object, and the store belongs to the calling thread.
    static std::future<std::unique_ptr<StudyStore>> readStore(const std::optional<QString>& path,
                                                              const Calendar& calendar, const Clock& now);
    /// Begins to read the content. It needs no application object either.
    static std::future<ContentBootstrap> readContent(const QString& folder);

    /// Whether both parts have been read, or have failed.
    bool isReady() const;

    /// The store belongs to the thread that made this.
    std::future<std::unique_ptr<StudyStore>> store;
    /// Throws `Error` when the content cannot be loaded.
    std::future<ContentBootstrap> content;
};
