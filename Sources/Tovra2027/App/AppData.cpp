#include "Tovra2027/App/AppData.h"

#include <QThread>

namespace {

std::unique_ptr<StudyStore> loadStore(const AppEnvironment& environment, QThread* owner) {
    auto store = std::make_unique<StudyStore>(environment.storePath, environment.calendar, environment.now);
    store->moveToThread(owner);
    return store;
}

} // namespace

AppData::AppData(const AppEnvironment& environment)
    : store(std::async(std::launch::async, loadStore, environment, QThread::currentThread())),
      content(std::async(std::launch::async, ContentRepository::load, environment.contentFolder)) {}
