/*
 * Gives each store test a temporary folder, a clock it can set and a list of the save failures
 * reported. The store is opened with the fixture and can be opened again to see what a new run
 * would load. Saved data is read from the files themselves, not through the store.
 */
#pragma once

#include "Tests/Support/Fixtures.h"
#include "TovraCore/Platform/Files.h"
#include "TovraCore/Services/StudyStore.h"

#include <QTemporaryDir>

#include <gmock/gmock.h>

/// A store in a folder of its own, on a clock that the test sets.
class StoreTest : public testing::Test {
protected:
    StoreTest() { open(); }

    /// Starts afresh on the file, as the next run of the program would.
    void open(const QString& name = u"study.json"_s) {
        store.emplace(path(name), Fixtures::beijing(), [this] { return now; });
        QObject::connect(&*store, &StudyStore::saveFailed, [this](const QString& text) { failures.append(text); });
    }

    void openWith(const UserData& data) {
        Files::writeAtomically(path(), Json::encode(data));
        open();
    }

    bool answer(const QString& id, bool correct = true, std::optional<Instant> at = {}) {
        return store->recordAttempt(Fixtures::question(id), {correct ? u"A"_s : u"B"_s}, 0, PracticeMode::practice, at);
    }

    QString path(const QString& name = u"study.json"_s) const { return folder.filePath(name); }
    QByteArray bytes(const QString& name = u"study.json"_s) const { return Files::read(path(name)); }
    UserData saved(const QString& name = u"study.json"_s) const { return Json::decode<UserData>(bytes(name)); }
    QStringList files(const QString& pattern = u"*"_s) const {
        // Hidden files are listed so that leftovers of a save, whose names start with a dot, show
        // up.
        return QDir(folder.path()).entryList({pattern}, QDir::Files | QDir::Hidden, QDir::Name);
    }

    QTemporaryDir folder;
    Instant now = Fixtures::at(u"2027-03-01 21:00"_s);
    QStringList failures;
    // Declared last, so it is destroyed first, while the members its callbacks use still exist.
    std::optional<StudyStore> store;
};
