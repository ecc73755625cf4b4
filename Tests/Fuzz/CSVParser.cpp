/*
 * Feeds arbitrary bytes to the CSV parser and checks that its records survive being written and
 * parsed again, and that accepted question rows are complete.
 */
#include "TovraCore/Services/CSVParser.h"
#include "Tests/Fuzz/Fuzzing.h"

namespace {

// Quotes every field and doubles the quotes inside, so commas and line breaks stay within their
// field: a"b and c become "a""b","c".
QString quoted(const QList<QStringList>& records) {
    QString text;
    // Taken by value, because `replaceInStrings` changes the list itself.
    for (QStringList record : records)
        text += u'"' + record.replaceInStrings(u"\""_s, u"\"\""_s).join(u"\",\""_s) + u"\"\r\n"_s;
    return text;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray bytes = inputBytes(data, size);
    const QList<QStringList> records = QuestionBankCSVParser::parseCSV(QString::fromUtf8(bytes));
    require(QuestionBankCSVParser::parseCSV(quoted(records)) == records, "quoted records read back");

    try {
        for (const ParsedQuestionRow& row : QuestionBankCSVParser::parse(bytes, QuestionKind::multiple)) {
            require(!row.stem.isEmpty() && !row.answer.isEmpty() && row.options.size() == 4, "a row is complete");
            for (const QString& letter : row.answer)
                require(!row.options.value(letter).isEmpty(), "an answer names an option");
        }
    } catch (const QuestionBankCSVParserError&) {
        // Refusing a file is fine.
    }
    return 0;
}
