#include "Tovra2027/Platform/InstanceLock.h"

#include "Tests/Support/DiskFaults.h"
#include "TovraCore/Platform/Files.h"
#include "TovraCore/Platform/Text.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gmock/gmock.h>
#include <sys/stat.h>

namespace {

TEST(InstanceLock, KeepsASecondCopyFromTheSameFileOnly) {
    const QTemporaryDir folder;
    const QString file = folder.filePath(u"new/study.json"_s);
    {
        InstanceLock first(file);
        ASSERT_TRUE(first.acquire());
        EXPECT_FALSE(InstanceLock(file).acquire());
        EXPECT_TRUE(InstanceLock(folder.filePath(u"new/other.json"_s)).acquire());

        Files::writeAtomically(file, "{}");
        QFile::link(file, folder.filePath(u"link.json"_s));
        EXPECT_FALSE(InstanceLock(folder.filePath(u"link.json"_s)).acquire());
    }
    EXPECT_TRUE(InstanceLock(file).acquire());
}

TEST(InstanceLock, ALinkToSomethingElseThanAFileLocksBesideTheLink) {
    const QTemporaryDir folder;
    const QTemporaryDir devices;
    const QString fifo = devices.filePath(u"fifo"_s);
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    for (const QString& target : {fifo, devices.path()}) {
        const QString link = folder.filePath(u"study.json"_s);
        QFile::remove(link);
        QFile::link(target, link);
        InstanceLock lock(link);
        EXPECT_TRUE(lock.acquire());
        EXPECT_FALSE(InstanceLock(link).acquire());
        EXPECT_TRUE(QFile::exists(link + u".lock"_s));
        EXPECT_EQ(QDir(devices.path()).entryList(QDir::Files | QDir::Hidden | QDir::System), QStringList{u"fifo"_s});
    }
}

TEST(InstanceLock, WhatACrashLeftBehindIsTakenOver) {
    const QTemporaryDir folder;
    const QString file = folder.filePath(u"study.json"_s);
    for (const char* leftover : {"", "garbage", "1\nTovra2027\nanother-host\n"}) {
        Files::writeAtomically(file + u".lock"_s, leftover);
        InstanceLock lock(file);
        EXPECT_TRUE(lock.acquire()) << leftover;
        EXPECT_FALSE(InstanceLock(file).acquire()) << leftover;
    }
}

TEST(InstanceLock, AFolderThatTakesNoLockDoesNotBlockTheStart) {
    const QTemporaryDir folder;
    Files::writeAtomically(folder.filePath(u"file"_s), {});
    EXPECT_TRUE(InstanceLock(folder.filePath(u"file/study.json"_s)).acquire());

    Files::writeAtomically(folder.filePath(u"left.json.lock"_s), "garbage");
    const RestrictedPath readOnly(folder.path(), RestrictedPath::readOnly);
    EXPECT_TRUE(InstanceLock(folder.filePath(u"study.json"_s)).acquire());
    EXPECT_TRUE(InstanceLock(folder.filePath(u"left.json"_s)).acquire());
}

} // namespace
