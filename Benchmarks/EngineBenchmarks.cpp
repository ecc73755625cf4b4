/*
 * Times the saving of one answer and the searching of the bank, on generated data. Saving is
 * judged against a plain write of the same year of data, which takes the speed of the disk out of
 * the verdict, and searching against itself on a shorter list.
 */
#include "Benchmarks/Targets.h"
#include "Tests/Support/Screens/AppFixture.h"
#include "TovraCore/Services/QuestionSelector.h"
#include "TovraCore/Services/StudyStore.h"

#include <QSaveFile>

namespace {

const Target recording("Record an answer in a year's data / a bare durable write", "record", "bareWrite", 5);

const Measurement record("record", [](benchmark::State& state) {
    const AppFixture world;
    world.store(Fixtures::yearOfStudy(world.now));
    // The year's data must be in the file before this line, as the store reads it from there.
    StudyStore store(world.storePath());
    const QList<Question> questions = store.data().remoteQuestions;
    qsizetype next = 0;
    // The index wraps round, so the loop can run for more iterations than there are questions.
    for (auto _ : state)
        store.recordAttempt(questions[next++ % questions.size()], {u"B"_s}, 0, PracticeMode::practice);
});

const Measurement bareWrite("bareWrite", [](benchmark::State& state) {
    const AppFixture world;
    // Encoding stays outside the loop, which leaves the baseline with nothing but the write.
    const QByteArray bytes = Json::encode(Fixtures::yearOfStudy(world.now));
    for (auto _ : state) {
        QSaveFile file(world.storePath());
        // QSaveFile writes to a temporary file, and the commit puts it in place of the real one.
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
            state.SkipWithError("the file could not be written");
    }
});

const Target searching("Search 1,300 questions", "search1300", "", 8);
// Linear would be 15.4; the larger list no longer fits the processor's caches.
const Target searchGrowth("Search 20,000 questions / 1,300 (linear is 15.4)", "search20000", "search1300", 25);

auto search(qsizetype count) {
    return [count](benchmark::State& state) {
        const QList<Question> questions = Fixtures::bank(count);
        // The texts of the bank are converted to Simplified once, at the first search; a keystroke is what follows.
        QuestionSelector::filter(questions, {.search = u"迟延 造成"_s});
        for (auto _ : state)
            benchmark::DoNotOptimize(QuestionSelector::filter(questions, {.search = u"迟延 造成"_s}));
    };
}

const Measurement search1300("search1300", search(1300));
const Measurement search20000("search20000", search(20'000));

} // namespace
