#pragma once

#include "TovraCore/Models/Question.h"
#include "TovraCore/Platform/Error.h"

#include <QMap>

/// One usable row of a question-bank file.
struct ParsedQuestionRow {
    /// Read from the start of `source`; 0 when there is none.
    qint64 year = 0;
    QuestionKind kind = QuestionKind::single;
    QString stem;
    /// The option texts by their letters, "A" to "D".
    QMap<QString, QString> options;
    /// Distinct letters in ascending order.
    QStringList answer;
    QString source;

    bool operator==(const ParsedQuestionRow&) const = default;
};

class QuestionBankCSVParserError : public Error {
public:
    static QuestionBankCSVParserError invalidEncoding() {
        return QuestionBankCSVParserError(u"題庫檔案不是有效的 UTF-8 文字"_s);
    }
    static QuestionBankCSVParserError missingHeader() {
        return QuestionBankCSVParserError(u"題庫檔案缺少必要的欄位"_s);
    }

private:
    using Error::Error;
};

namespace QuestionBankCSVParser {

/// The rows of one file, whose questions are all of one kind. Short and incomplete records are skipped, and so
/// are those with a stem of more than 2,000 characters or an option of more than 500. No field holds more than
/// 30 combining marks in a row. Throws `QuestionBankCSVParserError`.
QList<ParsedQuestionRow> parse(const QByteArray& data, QuestionKind kind);
QList<ParsedQuestionRow> parse(const QString& text, QuestionKind kind);

/// How many records that are not blank follow the header of `data`, counting no further than `atMost`.
/// Cheap: it reads no further than it counts, and builds nothing.
qsizetype dataRowCount(QByteArrayView data, qsizetype atMost);

/// The fields of every record that is not blank. Any text can be read: an unclosed quote runs to its end.
QList<QStringList> parseCSV(QStringView text);

} // namespace QuestionBankCSVParser
