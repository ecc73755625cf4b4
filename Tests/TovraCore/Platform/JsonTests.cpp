/*
 * Drives the JSON codec through one sample record that touches each kind of value the tests need.
 * Wrong values are fed in as raw documents and judged by the error text, while right values go out
 * through encode and back through decode. Two sorts of failure are told apart: a well-formed
 * document with a bad value names its path, and a malformed document names a byte.
 */
#include "Tests/Support/Fixtures.h"
#include "TovraCore/Platform/Json.h"

#include <QRandomGenerator>

#include <gmock/gmock.h>

#include <cmath>

using testing::StartsWith;

namespace {

struct Record {
    qint64 count = 0;
    bool flag = false;
    QString text;
    Instant date;
    ExamPaper paper = ExamPaper::paper1;
    QMap<QString, QList<QuestionOption>> nested;

    // A document may omit these fields or give null, and the initial values above then stand. An
    // option inside nested has no such leniency: a null label or an absent text is reported as
    // missing.
    static constexpr bool fieldsHaveDefaults = true;

    // The strings are the keys in the document and also the first part of the path in an error, as
    // in nested.q[1].text. As self is deduced, one list serves both a const record and one being
    // filled.
    static void fields(auto& self, auto&& field) {
        field("count", self.count);
        field("flag", self.flag);
        field("text", self.text);
        field("date", self.date);
        field("paper", self.paper);
        field("nested", self.nested);
    }
};

// Only JsonError is turned into text, so an exception of another type escapes and fails the test.
std::string errorOf(const QByteArray& document) {
    try {
        Json::decode<Record>(document);
        return "none";
    } catch (const JsonError& error) {
        return error.what();
    }
}

Record readBack(const Record& record) {
    return Json::decode<Record>(Json::encode(record));
}

} // namespace

TEST(Json, NamesThePlaceOfAWrongValue) {
    const std::pair<const char*, const char*> cases[] = {
        {R"([])", "top level: expected an object"},
        {R"({"count": "1"})", "count: expected an integer"},
        {R"({"count": true})", "count: expected an integer"},
        {R"({"count": 1.5})", "count: expected an integer"},
        {R"({"count": 9223372036854775808})", "count: expected an integer"},
        {R"({"count": -1e19})", "count: expected an integer"},
        {R"({"flag": 1})", "flag: expected true or false"},
        {R"({"text": 1})", "text: expected a text"},
        {R"({"date": "2027-09-11"})", "date: expected a date"},
        {R"({"date": -1e300})", "date: expected a date"},
        {R"({"paper": "Paper1"})", "paper: unknown value"},
        {R"({"paper": 0})", "paper: unknown value"},
        {R"({"nested": []})", "nested: expected an object"},
        {R"({"nested": {"題": null}})", "nested.題: expected an array"},
        {R"({"nested": {"q": [null]}})", "nested.q[0]: expected an object"},
        {R"({"nested": {"q": [{"label": "A", "text": ""}, {"label": "B"}]}})", "nested.q[1].text: missing"},
        {R"({"nested": {"q": [{"label": null, "text": ""}]}})", "nested.q[0].label: missing"},
        {R"({"count": 3.0, "flag": null, "unknown": [1]})", "none"},
    };
    // The integer 9223372036854775808 is one above the largest qint64. The last case must pass:
    // 3.0 is a whole number, null keeps the default and an unknown key is ignored.
    for (const auto& [document, error] : cases)
        EXPECT_EQ(errorOf(document), error) << document;
}

TEST(Json, NamesTheByteOfABrokenDocument) {
    const QByteArray whole = R"({"text": "法\n", "nested": {"q": []}, "count": -12})";
    QList<QByteArray> broken{whole + "x",
                             "12",
                             "{\"text\": \"\xff\"}",
                             R"({"date": 1e999})",
                             QByteArray(64, '\0'),
                             QByteArray(1'000'000, '['),
                             QByteArray("{\"a\":").repeated(100'000)};
    // The closing brace is the last byte, so each shorter prefix is incomplete, from the empty
    // document up to the one that lacks only that brace. Some cuts fall inside the three bytes of
    // 法.
    for (qsizetype size = 0; size < whole.size(); ++size)
        broken.append(whole.left(size));

    for (const QByteArray& document : broken)
        EXPECT_THAT(errorOf(document), StartsWith("byte ")) << document.left(60).constData();
}

TEST(Json, IntegersKeepAllSixtyFourBits) {
    using Limits = std::numeric_limits<qint64>;
    // A double has 53 bits of precision, so 2^53 + 1 would come back as 2^53 if the number passed
    // through one.
    for (const qint64 count : {qint64{0}, qint64{1}, (qint64{1} << 53) + 1, Limits::max(), Limits::min()})
        EXPECT_EQ(readBack({.count = count}).count, count);
}

TEST(Json, DatesReadBackToTheSameInstant) {
    QRandomGenerator random(1);
    for (int round = 0; round < 2000; ++round) {
        // The exponent runs from -7 to 12, which covers tiny fractions as well as huge values of
        // both signs. The fixed seed makes a failure repeatable.
        const double seconds = (random.generateDouble() * 2 - 1) * std::pow(10, round % 20 - 7);
        ASSERT_EQ(readBack({.date = {seconds}}).date.seconds, seconds);
    }
}

TEST(Json, AnAbsurdDateIsNeverWrittenSoThatTheDocumentBecomesUnreadable) {
    EXPECT_EQ(readBack({.date = {Instant::limit + 1}}).date.seconds, Instant::limit);
    EXPECT_EQ(readBack({.date = {-INFINITY}}).date.seconds, -Instant::limit);
}

TEST(Json, TextsReadBackUnchanged) {
    // The lone surrogate 0xd800 is not valid UTF-16, and the second text holds a NUL in its
    // middle; both must survive.
    for (const QString& text :
         {u""_s, u"\"\\/\n\t\0\x1f"_s, u"合同𠮷👩‍⚖️\uffff"_s, QString(QChar(0xd800)), u"\ufeff答\ufeff"_s})
        EXPECT_EQ(readBack({.text = text}).text, text);
}
