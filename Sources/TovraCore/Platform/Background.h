#pragma once

#include <QFutureWatcher>
#include <QPromise>

#include <functional>
#include <future>
#include <memory>
#include <system_error>
#include <thread>

/// Runs `work` on a thread of its own, or on this one where no thread can start, and then `done` with its result on
/// `owner`'s thread, in a later turn of its event loop, so that `done` is free to destroy `owner`. Destroying `owner`
/// first drops the call, once `work` has ended. `work` may outlive the call, so it must hold copies of all it needs.
/// Not the shared pool: it drops a task whose thread cannot start, and nothing would ever deliver it.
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
    const auto task = [promise, work = std::move(work)] {
        promise->addResult(work());
        promise->finish();
    };
    // The thread is joined when the watcher goes, which is after the result has been delivered, or with `owner`.
    struct Worker : QObject {
        Worker(QObject* parent, const decltype(task)& task) : QObject(parent), thread(task) {}
        std::jthread thread;
    };
    try {
        new Worker(watcher, task);
    } catch (const std::system_error&) {
        task();
    }
}

/// Runs `work` on a thread of its own, or at once on this one where no thread can start (a limit on threads or on
/// memory): nothing that is done on a helper thread needs that thread.
template <class Work>
auto runOnThread(Work work) -> std::future<decltype(work())> {
    try {
        return std::async(std::launch::async, work);
    } catch (const std::system_error&) {
        std::promise<decltype(work())> result;
        try {
            if constexpr (std::is_void_v<decltype(work())>) {
                work();
                result.set_value();
            } else {
                result.set_value(work());
            }
        } catch (...) {
            result.set_exception(std::current_exception());
        }
        return result.get_future();
    }
}
