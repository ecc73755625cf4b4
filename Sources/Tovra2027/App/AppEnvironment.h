#pragma once

#include "Tovra2027/App/ContentRepository.h"
#include "TovraCore/Platform/Calendar.h"
#include "TovraCore/Services/CrawlService.h"

#include <chrono>

/// Everything the application takes from the world outside it. The defaults are the real thing.
struct AppEnvironment {
    NetworkSource network;
    std::optional<QString> storePath;
    QString contentFolder = ContentRepository::defaultFolder();
    Calendar calendar = Calendar::current();
    Clock now = Instant::now;
    BankMirrors mirrors = BankMirrors::fromEnvironment();
    std::chrono::milliseconds toastLifetime{3000};
    /// Of the warning at start that the study data could not be read, which takes longer to read.
    std::chrono::milliseconds noticeLifetime{8000};
    /// Long enough for a sheet or a result screen to be seen closing before what it started opens.
    std::chrono::milliseconds deferral{150};
};
