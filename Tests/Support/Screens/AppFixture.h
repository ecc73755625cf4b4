#pragma once

#include "Tests/Support/Fixtures.h"
#include "Tests/Support/LoopbackServer.h"
#include "Tovra2027/App/AppEnvironment.h"
#include "TovraCore/Platform/Files.h"
#include "TovraCore/Platform/Json.h"

#include <QNetworkAccessManager>
#include <QTemporaryDir>

/// A world for the application to run in: a temporary folder, a clock that the test sets,
/// and the shipped content with every crawlable source and both mirrors pointed at `server`.
class AppFixture {
public:
    AppFixture();

    /// A Wednesday morning in Beijing.
    Instant now = Fixtures::at(u"2027-03-10 09:30"_s);
    /// A crawlable source is fetched from "/source/<id>".
    LoopbackServer server;
    /// Both are `server` unless the test points them elsewhere.
    BankMirrors mirrors = server.mirrors();

    AppEnvironment environment();

    QString path(const QString& name) const { return m_folder.filePath(name); }
    QString storePath() const { return path(u"data/study.json"_s); }
    QString contentPath(const QString& name) const { return path(u"content/%1.json"_s.arg(name)); }

    /// Replaces the study file. At first it holds empty data with the automatic refresh off.
    void store(const UserData& data) const;
    /// What the study file holds now.
    UserData stored() const;
    /// Makes every save fail, until called with false.
    void blockSaving(bool blocked = true) const;

    /// Edits one content file, for the next start: `editContent<CaseFile>(u"cases"_s, [](CaseFile& file) {...})`.
    template <class File>
    void editContent(const QString& name, const std::function<void(File&)>& edit) const {
        auto file = Json::decode<File>(Files::read(contentPath(name)));
        edit(file);
        Files::writeAtomically(contentPath(name), Json::encode(file));
    }

private:
    QTemporaryDir m_folder;
    QNetworkAccessManager m_network;
};
