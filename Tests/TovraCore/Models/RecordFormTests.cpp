/*
 * Pins the JSON form of the stored records by decoding sample documents and encoding them again.
 * `expectForm` first demands an identical round trip, then has `withoutEachKey` remove one key at
 * a time and sorts the keys into required and optional by whether decoding throws. The last test
 * covers null and unknown members, which the samples leave aside.
 */
#include "Tests/Support/Fixtures.h"
#include "TovraCore/Platform/Files.h"
#include "TovraCore/Platform/Json.h"

#include <gmock/gmock.h>

// The fuzzers' seeds are hand-written documents with every field of every record, so they pin the file formats.

namespace {

QJsonObject sample(const QString& name) {
    return Json::parse(Files::read(QStringLiteral(TOVRA_SEEDS_DIR "/") + name)).toObject();
}

/// Calls `visit` with every copy of `json` that lacks one key, and the place of that key.
void withoutEachKey(const QJsonValue& json, const QString& place,
                    const std::function<void(const QJsonValue&, const QString&)>& visit) {
    // A value that is no array or object gives empty containers here, which ends the recursion.
    for (qsizetype index = 0; index < json.toArray().size(); ++index) {
        // Each level puts the changed element back into a copy of its own container, so `visit` at
        // the top receives a whole document.
        withoutEachKey(json[index], u"%1[%2]"_s.arg(place).arg(index), [&](const auto& element, const auto& gap) {
            QJsonArray array = json.toArray();
            array[index] = element;
            visit(array, gap);
        });
    }
    for (const QString& key : json.toObject().keys()) {
        const auto visitWith = [&](const QJsonValue& member, const QString& gap) {
            QJsonObject object = json.toObject();
            object.insert(key, member);
            visit(object, gap);
        };
        const QString here = place.isEmpty() ? key : place + u'.' + key;
        // Inserting an undefined value removes the key. For {"a":[{"b":1}]} the places visited are
        // `a` and then `a[0].b`.
        visitWith(QJsonValue::Undefined, here);
        withoutEachKey(json[key], here, visitWith);
    }
}

/// The sample is written back as it was read, and exactly the keys in `optional` may be left out of it.
template <class Record>
void expectForm(const QString& name, const QString& optional) {
    const QJsonObject document = sample(name);
    EXPECT_EQ(Json::encode(Json::decode<Record>(Json::fragment(document))), Json::fragment(document));

    QStringList dispensable;
    withoutEachKey(document, {}, [&](const QJsonValue& lacking, const QString& gap) {
        try {
            Json::decode<Record>(Json::fragment(lacking));
            // Just the last part of the place is kept, so `x[0].note` counts as `note`.
            dispensable.append(gap.section(u'.', -1));
        } catch (const JsonError& error) {
            // A required key must be reported with its full path, not merely cause some error.
            EXPECT_EQ(error.description(), gap + u": missing"_s);
        }
    });
    // Repeats count in this comparison: a name that can be left out in two places must be listed
    // twice.
    EXPECT_THAT(dispensable, testing::UnorderedElementsAreArray(optional.split(u' ', Qt::SkipEmptyParts)))
        << name.toStdString();
}

} // namespace

TEST(RecordForm, ContentFiles) {
    expectForm<LibraryFile>(u"Content/library.json"_s, u"baseline notes source sourceURL note count"_s);
    expectForm<QuestionFile>(u"Content/questions.json"_s, {});
    expectForm<CaseFile>(u"Content/cases.json"_s, u"minimumWords"_s);
    expectForm<ExamFile>(u"Content/exam.json"_s, u"license"_s);
}

TEST(RecordForm, StudyData) {
    const QString topLevel = u"progress caseSubmissions daily planChecks dailyChecks bookmarkedKnowledge readKnowledge "
                             "remoteUpdates remoteQuestions settings schemaVersion "_s;
    // These keys are data, not field names, so removing one leaves a valid dictionary with an
    // entry less.
    const QString dictionaryEntries = u"q1 c1 2027-08-25 obj-2027-08-16 2027-08-24 "_s;
    expectForm<UserData>(u"StudyData/study.json"_s,
                         topLevel + dictionaryEntries +
                             u"lastDate nextReview submittedAt fetchedAt lastRefreshAt analysis classifierScore "
                             "classifierMargin"_s);
}

TEST(RecordForm, AbsentAndNullTakeTheDefaultsAndAreNeverWrittenAsNull) {
    // The default exam dates depend on the zone. 842328000 seconds after the start of 2001 UTC is
    // noon on 2027-09-11 in Beijing.
    const UserData defaults{.settings = AppSettings::standard(Fixtures::beijing())};
    const QByteArray document = R"({"settings": null, "daily": null, "unknown": 1, "caseSubmissions":
        {"c": {"answer": "", "checkedPoints": [], "elapsedSeconds": 0, "submittedAt": null}}})";

    // The null `submittedAt` and the unknown member disappear, while null `settings` and `daily`
    // come back as their defaults.
    EXPECT_EQ(
        Json::encode(Json::decode(document, defaults)),
        R"({"bookmarkedKnowledge":[],"caseSubmissions":{"c":{"answer":"","checkedPoints":[],"elapsedSeconds":0}},)"
        R"("daily":{},"dailyChecks":{},"planChecks":{},"progress":{},"readKnowledge":[],"remoteQuestions":[],)"
        R"("remoteUpdates":[],"schemaVersion":1,"settings":{"autoRefresh":true,"dailyQuestionGoal":30,)"
        R"("objectiveDate":842328000,"subjectiveDate":845438400}})"_ba);
}
