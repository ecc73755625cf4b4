/*
 * Checks where the store's file lies by default and what saving, backing up, resetting and
 * reloading leave on disk. Apart from the lookup of the default path, the tests drive the
 * fixture's store through small changes and compare the files with the data in memory. Opening
 * again under the same name builds a store that has to get its data from the file.
 */
#include "Tests/TovraCore/Services/StoreTest.h"

#include <QScopeGuard>

using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

using StudyStoreFile = StoreTest;

TEST_F(StudyStoreFile, DefaultLocationFollowsTheEnvironment) {
    // The captures read both variables before the first change, and the guard puts them back on
    // leaving the test, since the environment is shared by the whole process.
    const auto restore = qScopeGuard([path = qgetenv("TOVRA_STORE_PATH"), home = qgetenv("XDG_DATA_HOME")] {
        qputenv("TOVRA_STORE_PATH", path);
        qputenv("XDG_DATA_HOME", home);
    });
    // A tilde is not expanded and a single blank is a name like any other, so both resolve against
    // the current directory. An empty value falls through to the next source, down to the home
    // folder.
    const std::tuple<const char*, const char*, QString> cases[] = {
        {"/a/b.json", "/data", u"/a/b.json"_s},
        {"~/b.json", "/data", QDir::currentPath() + u"/~/b.json"_s},
        {" ", "/data", QDir::currentPath() + u"/ "_s},
        {"", "/data", u"/data/Tovra2027/study.json"_s},
        {"", "", QDir::homePath() + u"/.local/share/Tovra2027/study.json"_s},
    };
    for (const auto& [storePath, dataHome, expected] : cases) {
        qputenv("TOVRA_STORE_PATH", storePath);
        qputenv("XDG_DATA_HOME", dataHome);
        EXPECT_EQ(StudyStore::defaultFileURL(), QDir::cleanPath(expected));
    }
}

TEST_F(StudyStoreFile, NothingIsWrittenUntilTheFirstChange) {
    open(u"新的/folder/study.json"_s);
    EXPECT_TRUE(QDir(folder.path()).isEmpty());

    answer(u"q"_s);
    EXPECT_EQ(saved(u"新的/folder/study.json"_s), store->data());
}

TEST_F(StudyStoreFile, TheBackupIsTheFileBeforeTheLastSave) {
    // The backup replaces the last extension only. A leading dot starts no extension, and own.bak
    // gets a second one because its backup would otherwise be the file itself.
    const std::pair<QString, QString> names[] = {
        {u"study.json"_s, u"study.bak"_s}, {u"my.study.json"_s, u"my.study.bak"_s}, {u"a.b/data"_s, u"a.b/data.bak"_s},
        {u".study"_s, u".study.bak"_s},    {u"own.bak"_s, u"own.bak.bak"_s},
    };
    for (const auto& [name, backup] : names) {
        open(name);
        answer(u"q"_s);
        EXPECT_FALSE(QFile::exists(path(backup)));
        for (int round = 0; round < 2; ++round) {
            const QByteArray before = bytes(name);
            answer(u"q"_s);
            EXPECT_EQ(bytes(backup), before);
            EXPECT_EQ(saved(name), store->data());
        }
    }
    // Five names make ten files with their backups, so the listing leaves two out; a stray
    // temporary file among the listed ones would raise the number.
    EXPECT_EQ(files().size(), 8);
}

TEST_F(StudyStoreFile, ABackupThatCannotBeMadeDoesNotStopTheSave) {
    Files::createFolder(path(u"study.bak"_s));
    answer(u"q"_s);
    // The first answer finds no file to back up, so only this second one runs into the folder that
    // blocks the backup.
    answer(u"q"_s);
    EXPECT_THAT(failures, IsEmpty());
    EXPECT_EQ(saved(), store->data());
    EXPECT_THAT(files(), ElementsAre(u"study.json"_s));
}

TEST_F(StudyStoreFile, SavingKeepsASymbolicLinkAndPrivatePermissions) {
    Files::writeAtomically(path(u"synced.json"_s), "{}");
    QFile::setPermissions(path(u"synced.json"_s), QFile::ReadOwner | QFile::WriteOwner);
    // The link has a relative target. Renaming a new file over the link would replace it and leave
    // synced.json at its old contents.
    QFile::link(u"synced.json"_s, path());
    open();
    answer(u"q"_s);

    EXPECT_TRUE(QFileInfo(path()).isSymLink());
    EXPECT_EQ(saved(u"synced.json"_s), store->data());
    for (const QString& name : files())
        EXPECT_FALSE(QFile::permissions(path(name)).testFlag(QFile::ReadOther)) << name.toStdString();
}

TEST_F(StudyStoreFile, ResetLeavesOneFreshFileAndTheCopiesOfUnreadableOnes) {
    Files::writeAtomically(path(u"study.corrupt-1.json"_s), "?");
    const UserData empty = store->data();
    answer(u"q"_s);
    // A second change is needed because only the second save leaves a backup for the reset to
    // remove.
    store->updateDailyGoal(60);

    store->resetAll();
    EXPECT_EQ(store->data(), empty);
    EXPECT_EQ(saved(), empty);
    EXPECT_THAT(files(), UnorderedElementsAre(u"study.json"_s, u"study.corrupt-1.json"_s));
}

TEST_F(StudyStoreFile, AYearOfStudySurvivesSavingAndExporting) {
    openWith(Fixtures::yearOfStudy(now));
    answer(u"q"_s);
    const UserData before = store->data();
    open();

    EXPECT_EQ(store->data().progress.size(), 1301);
    EXPECT_TRUE(store->data() == before);
    EXPECT_TRUE(Json::decode<UserData>(store->exportData()) == before);
    EXPECT_TRUE(store->exportData().startsWith("{\n    \"bookmarkedKnowledge\""));
}
