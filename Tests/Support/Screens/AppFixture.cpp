/*
 * Builds the folders, files and environment that a test's application runs on. The constructor
 * copies the shipped content and then edits the copy, so the originals stay as they are.
 * `environment` hands out lambdas that read the fixture's clock and network through `this`, so the
 * fixture must outlive whatever runs on them.
 */
#include "Tests/Support/Screens/AppFixture.h"

#include <QDir>

using namespace std::chrono_literals;

AppFixture::AppFixture() {
    Files::createFolder(path(u"data"_s));
    Files::createFolder(path(u"content"_s));
    // `baseName` stops at the first dot and `contentPath` adds ".json" again, so questions.json
    // keeps its name.
    for (const QFileInfo& file : QDir(QString::fromUtf8(TOVRA_CONTENT_DIR)).entryInfoList(QDir::Files))
        QFile::copy(file.filePath(), contentPath(file.baseName()));
    editContent<ExamFile>(u"exam"_s, [this](ExamFile& file) {
        for (InfoSource& source : file.sources) {
            if (source.crawlable)
                source.url = server.origin() + u"/source/"_s + source.id;
        }
    });

    UserData data{.settings = AppSettings::standard(Fixtures::beijing())};
    data.settings.autoRefresh = false;
    store(data);
}

AppEnvironment AppFixture::environment() {
    return {.network = [this]() -> QNetworkAccessManager& { return m_network; },
            .storePath = storePath(),
            .contentFolder = path(u"content"_s),
            .calendar = Fixtures::beijing(),
            .now = [this] { return now; },
            .mirrors = mirrors,
            .toastLifetime = 1h,
            .deferral = 0ms};
}

void AppFixture::store(const UserData& data) const {
    Files::writeAtomically(storePath(), Json::encode(data));
}

UserData AppFixture::stored() const {
    return Json::decode<UserData>(Files::read(storePath()));
}

void AppFixture::blockSaving(bool blocked) const {
    // A file in the folder's place stops root too, whom permissions would not.
    const QString folder = path(u"data"_s);
    const QString aside = path(u"data-aside"_s);
    if (blocked) {
        // The folder is moved, not deleted, so the study file in it comes back unchanged once
        // saving is allowed again.
        Files::replace(folder, aside);
        Files::writeAtomically(folder, {});
    } else {
        QFile::remove(folder);
        Files::replace(aside, folder);
    }
}
