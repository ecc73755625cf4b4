/*
 * Treats each input as a saved study file. Bytes that decode as `UserData` are written to disk and
 * opened by a `StudyStore`, whose queries and plan must keep their promises. The store is then
 * changed, and both its export and its file must decode to the data it holds in memory.
 */
#include "Tests/Fuzz/JsonMutator.h"
#include "TovraCore/Platform/Files.h"
#include "TovraCore/Services/QuestionSelector.h"
#include "TovraCore/Services/StudyPlanGenerator.h"
#include "TovraCore/Services/StudyStore.h"

#include <QTemporaryDir>

namespace {

void query(const StudyStore& store) {
    const qint64 known = store.data().progress.size();
    require(store.dueCount() <= store.answeredUnique() && store.answeredUnique() <= known, "counts nest");
    // A ratio of 0 to 0 would be NaN and fail here.
    require(std::isfinite(store.accuracy()), "accuracy is a number");
    require(store.streak() <= store.data().daily.size(), "a streak needs its days");
    require(store.planDoneCount() >= 0, "ticks are counted");
    // The selections are discarded: these calls only have to get through any ids and questions the
    // file holds.
    QuestionSelector::byIDs(store.wrongQuestionIDs() + store.favoriteQuestionIDs(), store.data().remoteQuestions);
    QuestionSelector::filter(store.data().remoteQuestions, {.search = u"合同"_s});
}

void plan(const StudyStore& store) {
    const AppSettings& settings = store.data().settings;
    const auto first = StudyPlanGenerator::firstWeek(store.data().planChecks, settings.objectiveDate,
                                                     AppSettings::standard(store.calendar()).objectiveDate,
                                                     store.currentDate(), store.calendar());
    const StudyPlan plan = StudyPlanGenerator::make(settings.objectiveDate, settings.subjectiveDate, {},
                                                    store.currentDate(), store.calendar(), first);
    // 2000 weeks are about 38 years, a bound for exam dates far in the future.
    require(plan.weeks.size() <= 2000, "the plan ends");
    require(std::ranges::is_sorted(plan.weeks, {}, &StudyWeek::startDate), "weeks are in order");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray bytes = inputBytes(data, size);
    try {
        // Only a filter: a `JsonError` is a proper rejection, while any other exception escapes
        // and stops the fuzzer.
        Json::decode<UserData>(bytes);
    } catch (const JsonError&) {
        return 0;
    }

    // One folder serves the whole run, and each input overwrites the file of the one before.
    static const QTemporaryDir folder;
    const QString path = folder.filePath(u"study.json"_s);
    Files::writeAtomically(path, bytes);

    // The clocks of this zone change at midnight.
    static const Calendar calendar(QTimeZone("America/Havana"));
    // The fixed clock makes a kept input replay the same way.
    StudyStore store(path, calendar, [] { return calendar.instant(QDate(2027, 8, 25), QTime(10, 0)); });
    query(store);
    plan(store);
    require(Json::decode<UserData>(store.exportData()) == store.data(), "the export reads back");

    // Iterates over a copy, so the loop does not depend on what `recordAttempt` does to the
    // store's data. Each question is given its own answer.
    for (const Question& question : QList(store.data().remoteQuestions))
        store.recordAttempt(question, question.answer, question.year, PracticeMode::wrongReview);
    // 23 August 2027 is the Monday of the clock's week.
    store.togglePlanTask(u"obj-2027-08-23"_s, u"obj-1-t1"_s);
    // Holds only if the store has written its last change by the time the call returns.
    require(Json::decode<UserData>(Files::read(path)) == store.data(), "the saved file reads back");
    return 0;
}
