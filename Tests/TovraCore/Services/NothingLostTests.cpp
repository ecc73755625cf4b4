#include "Tests/Support/DiskFaults.h"
#include "Tests/TovraCore/Services/StoreTest.h"

#include <QElapsedTimer>
#include <QRandomGenerator>

#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class NothingLost : public StoreTest {
protected:
    /// Answers a question while the fault that `begin` returns is alive, and again without it.
    void expectAnswerOutlives(const auto& begin) {
        answer(u"q"_s);
        answer(u"q"_s);
        const QByteArray file = bytes();
        const QByteArray backup = bytes(u"study.bak"_s);
        const qint64 attempts = store->totalAttempts();

        testing::internal::CaptureStdout();
        {
            const auto fault = begin();
            answer(u"new"_s);
        }
        const QString printed = QString::fromStdString(testing::internal::GetCapturedStdout());
        ASSERT_EQ(failures.size(), 1);
        EXPECT_EQ(printed, u"[TovraCore] save failed: %1\n"_s.arg(failures.takeFirst()));
        EXPECT_TRUE(bytes() == file);
        EXPECT_TRUE(bytes(u"study.bak"_s) == backup);
        EXPECT_THAT(files(), ElementsAre(u"study.bak"_s, u"study.json"_s));

        store->saveUnsavedChanges();
        // With nothing left to save, this must not push the previous state out of the backup.
        store->saveUnsavedChanges();
        EXPECT_THAT(failures, IsEmpty());
        EXPECT_TRUE(bytes(u"study.bak"_s) == file);
        open();
        EXPECT_EQ(store->totalAttempts(), attempts + 1);
    }

    /// Lets a child process record answers and kills it somewhere within the next few saves after its first.
    /// Returns how many of its calls had returned.
    qint64 answersBeforeAKill() {
        int ends[2];
        EXPECT_EQ(pipe(ends), 0);
        QElapsedTimer timer;
        timer.start();
        const pid_t child = fork();
        if (child == 0) {
            close(ends[0]);
            open();
            while (answer(u"q"_s) && failures.isEmpty() && write(ends[1], "+", 1) == 1) {
            }
            _exit(1);
        }
        close(ends[1]);

        char mark = 0;
        qint64 returned = read(ends[0], &mark, 1);
        // The moment is picked on the scale of this disk's saves. Until then, watch for a gap too brief to hit.
        const qint64 moment = timer.nsecsElapsed() + QRandomGenerator::global()->bounded(timer.nsecsElapsed());
        bool alwaysThere = true;
        while (timer.nsecsElapsed() < moment)
            alwaysThere &= QFile::exists(path()) && QFile::exists(path(u"study.bak"_s));
        EXPECT_TRUE(alwaysThere);

        int status = 0;
        EXPECT_TRUE(child > 0 && kill(child, SIGKILL) == 0 && waitpid(child, &status, 0) == child);
        EXPECT_EQ(WTERMSIG(status), SIGKILL);
        while (read(ends[0], &mark, 1) == 1)
            ++returned;
        close(ends[0]);
        return returned;
    }
};

} // namespace

TEST_F(NothingLost, WhenTheProcessIsKilled) {
    openWith({.remoteQuestions = Fixtures::bank(20)});
    qint64 stored = 0;
    for (int round = 0; round < 200; ++round) {
        const qint64 promised = stored + answersBeforeAKill();

        // The save under way may have got through. Reading throws unless the file is whole.
        stored = saved().progress.value(u"q"_s).attempts;
        ASSERT_THAT(stored, testing::AnyOf(promised, promised + 1)) << round;
        ASSERT_THAT(saved(u"study.bak"_s).progress.value(u"q"_s).attempts, testing::AnyOf(stored - 1, stored));
        ASSERT_LE(files().size(), 4) << files().join(u' ').toStdString();
    }

    open();
    answer(u"q"_s);
    EXPECT_THAT(files(), ElementsAre(u"study.bak"_s, u"study.json"_s));
}

TEST_F(NothingLost, LeftoversOfAKilledSaveGoAndOtherFilesStay) {
    for (const char* name : {".study.json.saving", ".study.json.saving.aBcDeF", ".study.bak.saving", "study.json.old"})
        Files::writeAtomically(path(QString::fromLatin1(name)), "{");
    answer(u"q"_s);
    EXPECT_THAT(files(), ElementsAre(u"study.json"_s, u"study.json.old"_s));
}

TEST_F(NothingLost, WhenTheDiskIsFull) {
    // A small file fails only once its buffer is flushed, a large one while it is being written.
    for (const qsizetype questions : {0, 100}) {
        openWith({.remoteQuestions = Fixtures::bank(questions)});
        expectAnswerOutlives([this] { return FullDisk(bytes().size()); });
    }
}

TEST_F(NothingLost, WhenTheFolderCannotBeWritten) {
    expectAnswerOutlives([this] { return RestrictedPath(folder.path(), RestrictedPath::readOnly); });
}

TEST_F(NothingLost, WhenSomethingElseIsInThePlaceOfTheFolderOrTheFile) {
    Files::writeAtomically(path(u"data"_s), "in the way");
    open(u"data/study.json"_s);
    answer(u"a"_s);
    EXPECT_EQ(failures.size(), 1);

    QFile::remove(path(u"data"_s));
    Files::createFolder(store->fileURL());
    answer(u"b"_s);
    EXPECT_EQ(failures.size(), 2);
    EXPECT_TRUE(QDir(path(u"data"_s)).isEmpty(QDir::Files | QDir::Hidden));

    QDir().rmdir(store->fileURL());
    answer(u"c"_s);
    EXPECT_THAT(saved(u"data/study.json"_s).progress.keys(), ElementsAre(u"a"_s, u"b"_s, u"c"_s));
}
