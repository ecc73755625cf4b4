/*
 * Builds study records by arithmetic on an index, without random numbers, so a call with the same
 * arguments gives the same data. `question` is the small record that `bank` varies and lengthens,
 * and `yearOfStudy` lays progress and daily activity over such a bank. The functions at the end
 * make messages and values readable in tests.
 */
#include "Tests/Support/Fixtures.h"

#include "TovraCore/Models/DateKey.h"
#include "TovraCore/Services/StudyPlanGenerator.h"

#include <QRegularExpression>

namespace Fixtures {

Calendar beijing() {
    return Calendar(QTimeZone(8 * 3600));
}

Instant at(const QString& wallClock, const Calendar& calendar) {
    // The first 10 characters are the date and the one after them is skipped: "2026-09-12 12:00"
    // splits into "2026-09-12" and "12:00".
    return calendar.instant(QDate::fromString(wallClock.left(10), Qt::ISODate),
                            QTime::fromString(wallClock.mid(11), Qt::ISODate));
}

Question question(const QString& id, const QStringList& answer) {
    return {.id = id,
            .year = 2020,
            .subjectID = u"criminal-law"_s,
            .kind = answer.size() > 1 ? QuestionKind::multiple : QuestionKind::single,
            .stem = u"题干 "_s + id,
            .options = {{u"A"_s, u"甲"_s}, {u"B"_s, u"乙"_s}, {u"C"_s, u"丙"_s}, {u"D"_s, u"丁"_s}},
            .answer = answer,
            .source = u"测试"_s,
            .sourceNote = u"虚构"_s};
}

// Ids are distinct because the factor is odd and the unsigned product wraps modulo 2^64.
QList<Question> bank(qsizetype count) {
    const QString facts = u"甲公司与乙订立买卖合同，约定货到付款，丙为乙提供保证。后乙未按期付款，甲公司诉至法院。"_s;
    QList<Question> questions;
    for (qsizetype index = 0; index < count; ++index) {
        Question made = question(QString(), index % 2 ? QStringList{u"A"_s, u"C"_s} : QStringList{u"B"_s});
        // Years run from 2018 to 2022. The id is built from the year, so this comes first.
        made.year = 2018 + index % 5;
        // Scattered like the hashes in real ids, so that sorting them is as much work.
        made.id = u"remote-%1-%2-%3"_s.arg(made.year).arg(rawValue(made.kind)).arg(index * 0x9e3779b97f4a7c15U, 0, 16);
        // Halving the index gives each subject both kinds of question. After 18 questions the
        // other subject of each pair and the other paper take over: index 20 gives pair 1, its
        // second subject and the second paper. All repeats after 36.
        made.subjectID = StudyPlanGenerator::corePairs[index / 2 % 9][index / 18 % 2].toString();
        made.paper = allPapers[index / 18 % 2];
        made.stem = facts.repeated(1 + index % 3) + u"关于本案第%1个问题，下列哪些说法是正确的？"_s.arg(index);
        for (QuestionOption& option : made.options)
            option.text += u"有权请求对方继续履行合同，并赔偿因迟延造成的损失"_s;
        made.source = u"虚构题库，仅供测试与截图使用"_s;
        made.sourceNote = u"本题由测试数据生成，题干与选项均为虚构，不对应任何真实的考试题目或者参考答案。"_s;
        questions.append(made);
    }
    return questions;
}

UserData yearOfStudy(Instant now, const Calendar& calendar) {
    UserData data{.remoteQuestions = bank(1000), .settings = AppSettings::standard(calendar)};
    data.settings.autoRefresh = false;

    const QDate today = calendar.date(now);
    // The first 1000 records belong to the fetched questions, the other 300 to ids outside that
    // list. Every seventh was last answered wrongly, 186 in all. Review days run from 2 days ago
    // to 27 days ahead, so 132 records are due by today.
    for (int index = 0; index < 1300; ++index) {
        const bool correct = index % 7 != 0;
        const QString id = index < 1000 ? data.remoteQuestions[index].id : u"built-in-%1"_s.arg(index);
        data.progress[id] = {.attempts = 3,
                             .correctCount = 1 + index % 3,
                             .consecutiveCorrect = correct ? 1 : 0,
                             .lastSelected = {u"B"_s},
                             .lastCorrect = correct,
                             .lastDate = now - index * 20000.125,
                             .favorite = index % 50 == 0,
                             .nextReview = calendar.startOfDay(today.addDays(index % 30 - 2))};
    }
    // Starts with today and goes back 364 days without a gap.
    for (int days = 0; days < 365; ++days)
        data.daily[DateKey::string(today.addDays(-days))] = {.attempts = 12, .correct = 8, .knowledgeRead = 1};
    return data;
}

QStringList latinWords(const QString& message) {
    // Full-width punctuation ends a path as a space does, so the words after "/tmp/a.json：" are
    // still counted.
    static const QRegularExpression path(uR"((?:/[^/\s（）：；，]+)+)"_s);
    static const QRegularExpression word(u"[A-Za-z]+"_s);
    QStringList words;
    for (const QRegularExpressionMatch& match : word.globalMatch(QString(message).remove(path)))
        words.append(match.captured());
    return words;
}

} // namespace Fixtures

// GoogleTest finds these by argument-dependent lookup, so they stand outside the namespace
// `Fixtures`.
void PrintTo(const QString& text, std::ostream* stream) {
    *stream << '"' << text.toStdString() << '"';
}

void PrintTo(const QByteArray& bytes, std::ostream* stream) {
    *stream << '"' << bytes.toStdString() << '"';
}

// Milliseconds are printed because two moments within the same second would otherwise look equal
// in a failure.
void PrintTo(Instant instant, std::ostream* stream) {
    *stream << instant.toDateTime().toString(Qt::ISODateWithMs).toStdString();
}
