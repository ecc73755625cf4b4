#pragma once

#include <QFutureWatcher>
#include <QPromise>
#include <QThreadPool>

#include <functional>
#include <memory>

/// Runs `work` on the shared thread pool, and then `done` with its result on `owner`'s thread, in a later turn of
/// its event loop, so that `done` is free to destroy `owner`. Destroying `owner` first drops the call.
/// `work` may outlive `owner`, so it must hold copies of all that it needs.
template <class T>
void runInBackground(QObject& owner, std::function<T()> work, std::function<void(T)> done) {
    const auto promise = std::make_shared<QPromise<T>>();
    auto* watcher = new QFutureWatcher<T>(&owner);
    const auto deliver = [watcher, done = std::move(done)] {
        watcher->deleteLater();
        done(watcher->result());
    };
    QObject::connect(watcher, &QFutureWatcherBase::finished, &owner, deliver, Qt::QueuedConnection);
    watcher->setFuture(promise->future());

    promise->start();
    QThreadPool::globalInstance()->start([promise, work = std::move(work)] {
        promise->addResult(work());
        promise->finish();
    });
}
