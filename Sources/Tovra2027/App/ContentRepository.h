#pragma once

#include "TovraCore/Models/ContentModels.h"
#include "TovraCore/Platform/Error.h"
#include "TovraCore/Services/SubjectClassifier.h"

struct ContentBootstrap {
    ContentPack pack;
    SubjectClassifier classifier;
};

class ContentRepositoryError : public Error {
public:
    using Error::Error;

    static ContentRepositoryError missingResource(const QString& name) {
        return ContentRepositoryError(u"缺少內容資源：%1.json"_s.arg(name));
    }
};

namespace ContentRepository {

/// "Resources/Content" beside the program, or else where the program's package installs it.
QString defaultFolder();

/// All five content files or nothing: the first that is missing, unreadable or malformed throws an `Error`.
ContentBootstrap load(const QString& folder);

} // namespace ContentRepository
