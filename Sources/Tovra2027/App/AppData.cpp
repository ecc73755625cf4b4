/*
 * Starts reading the study data and the content at the same time and keeps a future for each. A
 * caller can poll `isReady` and take the results later, or take them at once and wait.
 */
#include "Tovra2027/App/AppData.h"

#include "TovraCore/Platform/Background.h"

#include <QThread>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace {

template <class Load>
auto inBackground(Load load) {
    return runOnThread([load] {
        auto result = load();
#ifdef __GLIBC__
        // What the reading parsed its file into is gone by now. Its pages go back at once, rather than
        // staying in this thread's heap until the program ends.
        malloc_trim(0);
#endif
        return result;
    });
}

template <class Result>
bool isReady(const std::future<Result>& future) {
    // A wait of zero only polls. The future must still hold its result, so this may not be asked
    // once `get` has been called.
    return future.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

} // namespace

AppData::AppData(const AppEnvironment& environment)
    : AppData(readStore(environment.storePath, environment.calendar, environment.now),
              readContent(environment.contentFolder)) {}

AppData::AppData(std::future<std::unique_ptr<StudyStore>> store, std::future<ContentBootstrap> content)
    : store(std::move(store)), content(std::move(content)) {}

std::future<std::unique_ptr<StudyStore>> AppData::readStore(const std::optional<QString>& path,
                                                            const Calendar& calendar, const Clock& now) {
    // The capture is evaluated in the caller, so it names the calling thread; inside the body the
    // current thread would be the background one.
    return inBackground([=, owner = QThread::currentThread()] {
        auto store = std::make_unique<StudyStore>(path, calendar, now);
        // Qt lets an object be pushed to another thread only from the one it lives in, so the move
        // has to happen here, before the store is handed over.
        store->moveToThread(owner);
        return store;
    });
}

std::future<ContentBootstrap> AppData::readContent(const QString& folder) {
    return inBackground([folder] { return ContentRepository::load(folder); });
}

bool AppData::isReady() const {
    return ::isReady(store) && ::isReady(content);
}
