#pragma once

/// While it lives, a thread fails to start, as under a limit on threads or on memory, when a library whose file name
/// contains one of the comma-separated `libraries` asks for it: "libstdc++" for `std::thread` and `std::async`,
/// "libQt6Core" for `QThread` and `QThreadPool`. The same source, preloaded into a program, reads the list from
/// `TOVRA_FAILING_THREADS`.
class FailingThreads {
public:
    explicit FailingThreads(const char* libraries);
    ~FailingThreads();
    FailingThreads(const FailingThreads&) = delete;
    FailingThreads& operator=(const FailingThreads&) = delete;
};
