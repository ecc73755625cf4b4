/*
 * Checks that one copy of the program at a time gets the lock for a study file, and that a lock
 * which cannot be made does not keep the program from starting. The lock is a file beside the
 * study file with ".lock" added to its name, and it is held for the life of the InstanceLock
 * object. What counts is whether a running copy holds it, not whether the file exists or what is
 * in it.
 */
#include "Tovra2027/Platform/InstanceLock.h"

#include "Tests/Support/DiskFaults.h"
#include "TovraCore/Platform/Files.h"
#include "TovraCore/Platform/Text.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gmock/gmock.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

TEST(InstanceLock, KeepsASecondCopyFromTheSameFileOnly) {
    const QTemporaryDir folder;
    // The folder "new" does not exist yet, so acquire() has to make it before there can be a lock
    // for the second copy to meet.
    const QString file = folder.filePath(u"new/study.json"_s);
    {
        InstanceLock first(file);
        ASSERT_TRUE(first.acquire());
        EXPECT_FALSE(InstanceLock(file).acquire());
        EXPECT_TRUE(InstanceLock(folder.filePath(u"new/other.json"_s)).acquire());

        // The file must exist for the link to lead to it; a copy started through the link then has
        // to find the lock of the real file.
        Files::writeAtomically(file, "{}");
        QFile::link(file, folder.filePath(u"link.json"_s));
        EXPECT_FALSE(InstanceLock(folder.filePath(u"link.json"_s)).acquire());
    }
    EXPECT_TRUE(InstanceLock(file).acquire());
}

TEST(InstanceLock, RefusesASecondCopyWhoeverMadeTheLockFile) {
    if (::geteuid() != 0)
        GTEST_SKIP() << "switching to a second user id needs root";
    QTemporaryDir folder;
    // A temporary folder is open to its owner alone; the other account must be able to enter it,
    // yet still cannot create files there.
    QFile::setPermissions(folder.path(), QFile::permissions(folder.path()) | QFile::ReadOther | QFile::ExeOther);
    const QString file = folder.filePath(u"study.json"_s);
    /// A copy run by an account that may read the lock file but not write it, until it goes out of scope.
    struct Copy {
        // Waits for the probe's first line, so its attempt at the lock is over once the
        // constructor returns.
        explicit Copy(const QString& file) {
            process.start(u"setpriv"_s, {u"--reuid=65534"_s, u"--regid=65534"_s, u"--clear-groups"_s,
                                         QString::fromUtf8(TOVRA_LOCK_PROBE), file});
            process.waitForReadyRead();
            said = process.readLine().trimmed();
        }
        ~Copy() {
            // Closing its input tells the probe to end, and waiting makes sure that its lock is
            // gone before the test goes on.
            process.closeWriteChannel();
            process.waitForFinished();
        }
        QProcess process;
        QByteArray said;
    };
    {
        InstanceLock root(file);
        ASSERT_TRUE(root.acquire());
        ASSERT_EQ(QFileInfo(file + u".lock"_s).ownerId(), 0u);
        EXPECT_EQ(Copy(file).said, "refused") << "root's copy runs";
    }
    // Root's run has ended, and left its lock file behind.
    {
        const Copy first(file);
        // Root's lock file can be read but not written by this account, and that has to be enough
        // to take the lock.
        EXPECT_EQ(first.said, "alone");
        EXPECT_EQ(Copy(file).said, "refused") << "the same user's first copy runs";
        EXPECT_FALSE(InstanceLock(file).acquire()) << "another user's copy runs";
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
        // Both rounds use the same name, and a link is not made over an existing one.
        QFile::remove(link);
        QFile::link(target, link);
        InstanceLock lock(link);
        EXPECT_TRUE(lock.acquire());
        EXPECT_FALSE(InstanceLock(link).acquire());
        EXPECT_TRUE(QFile::exists(link + u".lock"_s));
        // No lock file may appear beside the pipe. The System filter is needed because the pipe is
        // not a regular file and would not be listed otherwise.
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
        // Shows that the lock was really taken and not merely waved through, as it is in a folder
        // that takes none.
        EXPECT_FALSE(InstanceLock(file).acquire()) << leftover;
    }
}

TEST(InstanceLock, AFolderThatTakesNoLockDoesNotBlockTheStart) {
    const QTemporaryDir folder;
    Files::writeAtomically(folder.filePath(u"file"_s), {});
    // A regular file stands where the folder should be, so no lock file can be made, and acquire()
    // still lets the copy start.
    EXPECT_TRUE(InstanceLock(folder.filePath(u"file/study.json"_s)).acquire());

    // Written before the folder becomes read-only, to cover both a lock file that cannot be
    // created and one that is already there.
    Files::writeAtomically(folder.filePath(u"left.json.lock"_s), "garbage");
    const RestrictedPath readOnly(folder.path(), RestrictedPath::readOnly);
    EXPECT_TRUE(InstanceLock(folder.filePath(u"study.json"_s)).acquire());
    EXPECT_TRUE(InstanceLock(folder.filePath(u"left.json"_s)).acquire());
}

} // namespace
