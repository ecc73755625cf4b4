/*
 * Checks that a study file the store could not read is never lost. The store starts empty and sets
 * the file and its backup aside under study.corrupt names, by copying or, for a huge file, by
 * moving. As long as that fails, saves and resets are refused and reported, and the changes wait
 * in memory until a later save succeeds. The tests bring this about with damaged contents,
 * withdrawn permissions, a full disk, vanishing files, scarce memory and paths that hold no
 * regular file.
 */
#include "Tests/Support/DiskFaults.h"
#include "Tests/Support/VanishingFile.h"
#include "Tests/TovraCore/Services/StoreTest.h"

#include <cstring>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <unistd.h>

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// Puts a damaged study file and a sound backup in place. The base has already made its store by
// then, so that store is still empty and a test must call open to meet the files.
class UnreadableStudyFile : public StoreTest {
protected:
    UnreadableStudyFile() {
        Files::writeAtomically(path(), damaged);
        Files::writeAtomically(path(u"study.bak"_s), lastGood);
    }

    /// The contents of the copies set aside, oldest first.
    QByteArrayList copies(const QString& extension) const {
        QByteArrayList contents;
        for (const QString& name : files(u"study.corrupt-*."_s + extension))
            contents.append(bytes(name));
        return contents;
    }

    // Cut off in the middle of a string, as an interrupted write would leave it.
    const QByteArray damaged = R"({"readKnowledge": ["k1", "k)";
    const QByteArray lastGood = R"({"readKnowledge": ["k1"]})";
};

} // namespace

TEST_F(UnreadableStudyFile, IsCopiedAsideWithItsBackupAndTheStoreStartsEmpty) {
    const UserData empty = store->data();
    const qint64 start = QDateTime::currentSecsSinceEpoch();
    open();
    EXPECT_EQ(store->data(), empty);
    EXPECT_EQ(bytes(), damaged);

    answer(u"q"_s);
    // The save has turned the damaged file into the backup, so the last good data now exists only
    // in the copy set aside; the next save overwrites the damaged bytes too.
    EXPECT_EQ(bytes(u"study.bak"_s), damaged);
    answer(u"q"_s);
    EXPECT_EQ(saved(), store->data());
    EXPECT_THAT(copies(u"json"_s), ElementsAre(damaged));
    EXPECT_THAT(copies(u"bak"_s), ElementsAre(lastGood));

    // The stamp is what stands between the first hyphen and the next dot, in seconds since the
    // epoch.
    const qint64 stamp = files(u"study.corrupt-*"_s).value(0).section(u'-', 1).section(u'.', 0, 0).toLongLong();
    EXPECT_GE(stamp, start);
    EXPECT_LE(stamp, QDateTime::currentSecsSinceEpoch());
}

TEST_F(UnreadableStudyFile, NeverOverwritesAnEarlierCopy) {
    const UserData empty = store->data();
    // The last is sound up to its final key, and none of it may be kept.
    const QByteArrayList contents{"", "[]", "text", R"({"readKnowledge": ["k1"], "settings": {}})"};
    // The four openings can fall within one second, the unit of the stamp, so the names must
    // differ by more than that.
    for (const QByteArray& content : contents) {
        Files::writeAtomically(path(u"other.data"_s), content);
        open(u"other.data"_s);
        EXPECT_EQ(store->data(), empty);
    }
    EXPECT_EQ(copies(u"json"_s), contents);
}

TEST_F(UnreadableStudyFile, IsNotOverwrittenOrResetWhileNoCopyCanBeMade) {
    for (const QString& name : {u"study.json"_s, u"study.bak"_s}) {
        // Without the right to read, the file cannot be copied. One of the two being uncopyable is
        // enough to block every write, as the next save would replace both.
        const RestrictedPath restricted(path(name), QFile::WriteOwner);
        failures.clear();
        open();
        store->resetAll();
        answer(u"q"_s);
        // One failure each for the reset and the answer.
        EXPECT_EQ(failures.size(), 2);
    }
    EXPECT_EQ(bytes(), damaged);
    EXPECT_EQ(bytes(u"study.bak"_s), lastGood);

    // The permissions are back, and the refused answer is still in memory, so this save first
    // makes the copies and then writes it. A single copy of each shows that the earlier tries left
    // no duplicates.
    store->saveUnsavedChanges();
    EXPECT_THAT(saved().progress.keys(), ElementsAre(u"q"_s));
    EXPECT_THAT(copies(u"json"_s), ElementsAre(damaged));
    EXPECT_THAT(copies(u"bak"_s), ElementsAre(lastGood));
}

TEST_F(UnreadableStudyFile, IsCopiedByTheFirstSaveAfterTheFaultsAreGone) {
    {
        const FullDisk full(4);
        open();
    }
    {
        const RestrictedPath closed(folder.path(), {});
        answer(u"q"_s);
    }
    // Neither failed attempt may leave a partial copy behind.
    EXPECT_THAT(files(u"study.corrupt-*"_s), IsEmpty());

    answer(u"q"_s);
    EXPECT_THAT(copies(u"json"_s), ElementsAre(damaged));
    EXPECT_THAT(copies(u"bak"_s), ElementsAre(lastGood));
}

TEST_F(UnreadableStudyFile, AFileThatWasOutOfReachAtTheStartIsNotTakenForAbsent) {
    const QByteArray sound = R"({"readKnowledge": ["k1", "k2"]})";
    Files::writeAtomically(path(), sound);
    {
        // With the folder closed, the store cannot tell whether the file exists. Taking it for
        // absent would let the next save replace sound data with an almost empty store.
        const RestrictedPath closed(folder.path(), {});
        open();
        answer(u"q"_s);
    }
    // Two saves are needed to push the old contents out of both the file and the backup, after
    // which only the copies hold them.
    answer(u"q"_s);
    answer(u"q"_s);
    EXPECT_THAT(copies(u"json"_s), ElementsAre(sound));
    EXPECT_THAT(copies(u"bak"_s), ElementsAre(lastGood));
}

TEST_F(UnreadableStudyFile, SaysWhereItIsSafe) {
    open();
    // The flag tells a copy, given by its file name, from the file still in its place, given by
    // its full path.
    EXPECT_EQ(store->unreadableFile(), (StudyFile::SetAside{files(u"study.corrupt-*.json"_s).value(0), true}));
    {
        const RestrictedPath closed(path(), {});
        open();
        EXPECT_EQ(store->unreadableFile(), (StudyFile::SetAside{path(), false})) << "no copy could be made";
    }
    Files::writeAtomically(path(), lastGood);
    open();
    EXPECT_EQ(store->unreadableFile(), std::nullopt);
}

TEST_F(UnreadableStudyFile, AFileGoneWhenReadIsAbsentUntilOneTurnsUp) {
    // Without this the backup would show up in the listing below, which must hold nothing but the
    // newly saved file.
    QFile::remove(path(u"study.bak"_s));
    {
        const VanishingFile vanishing(path());
        open();
    }
    EXPECT_FALSE(QFile::exists(path()));
    EXPECT_EQ(store->unreadableFile(), std::nullopt);
    answer(u"q"_s);
    EXPECT_THAT(files(), ElementsAre(u"study.json"_s));

    // A file that arrives between the start and the first save has never been read, so it is kept.
    {
        const VanishingFile vanishing(path());
        open();
    }
    Files::writeAtomically(path(), lastGood);
    answer(u"q"_s);
    EXPECT_THAT(copies(u"json"_s), ElementsAre(lastGood));
}

namespace {

ino_t inode(const QString& path) {
    // Zeroed first, so a failed call gives inode 0.
    struct stat status {};
    ::stat(QFile::encodeName(path).constData(), &status);
    return status.st_ino;
}

} // namespace

TEST_F(UnreadableStudyFile, AFileFarLargerThanAnyStudyFileIsMovedAsideUnread) {
    // Sound data, but beyond any that the program writes: 2 GiB of nothing, or 257 MiB of spaces after it.
    const std::function<void()> larges[] = {
        [&] {
            Files::writeAtomically(path(), lastGood);
            // Extending the file this way writes no data. The cast must come before the shift,
            // because 2 << 30 is 2147483648, one more than a 32-bit int holds.
            ASSERT_TRUE(QFile(path()).resize(qint64(2) << 30));
        },
        [&] {
            QFile file(path());
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(lastGood);
            const QByteArray spaces(1 << 20, ' ');
            for (int mebibyte = 0; mebibyte < 257; ++mebibyte)
                ASSERT_EQ(file.write(spaces), spaces.size());
        },
    };
    const UserData empty = store->data();
    for (const auto& makeLarge : larges) {
        // Starting from an empty folder keeps the copies of the previous round out of the listings
        // below.
        QDir(folder.path()).removeRecursively();
        QDir().mkpath(folder.path());
        Files::writeAtomically(path(u"study.bak"_s), lastGood);
        makeLarge();
        // A rename keeps the inode and a copy gets a new one, so the number is noted before the
        // store touches the file.
        const ino_t large = inode(path());
        const qint64 size = QFileInfo(path()).size();

        open();
        EXPECT_EQ(store->data(), empty);
        const QString copy = files(u"study.corrupt-*.json"_s).value(0);
        EXPECT_EQ(store->unreadableFile(), (StudyFile::SetAside{copy, true}));
        EXPECT_FALSE(QFile::exists(path()));
        EXPECT_EQ(inode(path(copy)), large) << "moved, not copied";
        EXPECT_EQ(QFileInfo(path(copy)).size(), size);
        EXPECT_THAT(copies(u"bak"_s), ElementsAre(lastGood));

        answer(u"q"_s);
        EXPECT_THAT(saved().progress.keys(), ElementsAre(u"q"_s));
        // The main path was empty after the move, so the answer writes a new file and sets nothing
        // more aside.
        EXPECT_THAT(files(u"study.corrupt-*"_s), testing::SizeIs(2));
    }
}

TEST_F(UnreadableStudyFile, AReadingThatRunsOutOfMemoryIsAnUnreadableFile) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the address sanitizer reserves more address space than the limit allows";
#endif
    // Well within the size of a study file, and about ten times that once parsed.
    QFile file(path());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(R"({"readKnowledge": ["k1"], "unknown": [0)");
    // Two bytes repeated 2^19 times make 1 MiB, so the 64 rounds write some 33 million array
    // elements.
    const QByteArray zeros = QByteArray(",0").repeated(1 << 19);
    for (int mebibyte = 0; mebibyte < 64; ++mebibyte)
        file.write(zeros);
    file.write("]}");
    // Closing flushes the buffer, so the child process below finds the whole file.
    file.close();

    const auto loadWithLittleMemory = [&] {
        QFile statm(u"/proc/self/statm"_s);
        statm.open(QIODevice::ReadOnly);
        // The first field of statm is the size of the address space in pages. The limit leaves 192
        // MiB beyond what is in use, enough for the 64 MiB of text but not for the parsed form.
        const rlim_t used = statm.readAll().split(' ').value(0).toULongLong() * ::getpagesize();
        const rlimit limit{used + (192 << 20), used + (192 << 20)};
        ::setrlimit(RLIMIT_AS, &limit);
        StudyFile study(path());
        study.load({});
        const bool copied = study.unreadable() && study.unreadable()->isCopy;
        // Leaves at once, without destructors or exit handlers that might need memory. An
        // allocation failure that escaped would end the process in another way than with code 0.
        std::_Exit(copied && files(u"study.corrupt-*.json"_s).size() == 1 ? 0 : 1);
    };
    // The limit is set in the child process of the death test, so the other tests keep their
    // memory.
    EXPECT_EXIT(loadWithLittleMemory(), testing::ExitedWithCode(0), "");
}

namespace {

/// What stands at `path`, without following a link.
mode_t kind(const QString& path) {
    // Zeroed, so a path with nothing there gives 0, which matches no kind.
    struct stat status {};
    ::lstat(QFile::encodeName(path).constData(), &status);
    return status.st_mode & S_IFMT;
}

/// A socket, a FIFO, a device behind a link or a folder at the study path.
bool makeNoRegularFile(const std::string& name, const QString& path) {
    const QByteArray native = QFile::encodeName(path);
    if (name == "fifo")
        return ::mkfifo(native.constData(), 0600) == 0;
    if (name == "folder")
        return QDir().mkdir(path);
    if (name == "socket") {
        sockaddr_un address{.sun_family = AF_UNIX};
        // The last byte stays zero and ends the string; the path must therefore be shorter than
        // sun_path.
        std::strncpy(address.sun_path, native.constData(), sizeof address.sun_path - 1);
        const int socket = ::socket(AF_UNIX, SOCK_STREAM, 0);
        // Binding creates the entry in the folder, and it remains after the socket is closed.
        const bool bound = ::bind(socket, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
        ::close(socket);
        return bound;
    }
    // The endless device of zeros, made here so that no mistake can replace the system's own.
    const QByteArray device = native + ".device";
    // If mknod fails, the link is not tried, so errno still holds the reason when the caller looks
    // at it.
    return ::mknod(device.constData(), S_IFCHR | 0600, makedev(1, 5)) == 0 &&
           ::symlink(device.constData(), native.constData()) == 0;
}

} // namespace

TEST_F(UnreadableStudyFile, ANoRegularFileIsNeitherOpenedNorReplaced) {
    const UserData empty = store->data();
    // Opening the FIFO could block and reading the device would never end, so the kind must be
    // checked before opening. The device comes last because the skip ends the whole test.
    for (const std::string name : {"fifo", "folder", "socket", "device"}) {
        SCOPED_TRACE(name);
        // Removes the file, FIFO or socket of the round before; a folder cannot be removed this
        // way and is cleared at the end of its round.
        QFile::remove(path());
        const bool made = makeNoRegularFile(name, path());
        if (!made && name == "device" && errno == EPERM)
            GTEST_SKIP() << "making a device needs CAP_MKNOD; the other kinds passed";
        ASSERT_TRUE(made);
        const mode_t before = kind(path());
        failures.clear();

        open();
        EXPECT_EQ(store->data(), empty);
        EXPECT_EQ(store->unreadableFile(), (StudyFile::SetAside{path(), false}));
        answer(u"q"_s);
        store->resetAll();
        store->saveUnsavedChanges();
        // The answer, the reset and the explicit save are each refused once, while opening reports
        // nothing here.
        EXPECT_EQ(failures.size(), 3);
        for (const QString& failure : failures)
            EXPECT_THAT(Fixtures::latinWords(failure), IsEmpty()) << failure.toStdString();
        // The link is not followed, so for the device this also shows that the link itself was not
        // replaced.
        EXPECT_EQ(kind(path()), before);
        EXPECT_THAT(files(u"study.corrupt-*.json"_s), IsEmpty());
        QDir(path()).removeRecursively();
    }
}
