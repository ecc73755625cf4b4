#include "TovraCore/Services/CSVParser.h"

#include <QRegularExpression>

#include <algorithm>
#include <utility>

namespace QuestionBankCSVParser {

namespace {

/// Where the cells of a question stand in a record.
struct Columns {
    qsizetype stem = 0;
    qsizetype answer = 0;
    QMap<QString, qsizetype> options;
    /// Negative when the file has no such column.
    qsizetype source = -1;
};

Columns findColumns(QStringList header) {
    for (QString& name : header)
        name = name.trimmed().toLower();
    const auto required = [&](const QString& name) {
        const qsizetype position = header.indexOf(name);
        if (position < 0)
            throw QuestionBankCSVParserError::missingHeader();
        return position;
    };

    Columns columns{.stem = required(u"input"_s), .answer = required(u"output"_s), .source = header.indexOf(u"source")};
    for (const QString& letter : {u"A"_s, u"B"_s, u"C"_s, u"D"_s})
        columns.options[letter] = required(letter.toLower());
    return columns;
}

qint64 leadingYear(const QString& source) {
    // The conversion alone would also accept white space around the digits.
    static const QRegularExpression integer(uR"(\A[+-]?[0-9]+\z)"_s);
    const QString start = Text::prefix(source, 4);
    return integer.match(start).hasMatch() ? start.toLongLong() : 0;
}

/// A cell beyond the end of a short record reads as empty.
ParsedQuestionRow readRow(const QStringList& record, const Columns& columns, QuestionKind kind) {
    ParsedQuestionRow row{
        .kind = kind, .stem = record.value(columns.stem).trimmed(), .source = record.value(columns.source)};
    row.year = leadingYear(row.source);
    const QString answer = record.value(columns.answer).toUpper();
    for (const auto& [letter, position] : columns.options.asKeyValueRange()) {
        row.options[letter] = record.value(position).trimmed();
        if (answer.contains(letter))
            row.answer.append(letter);
    }
    return row;
}

/// The real bank's longest stem has 543 characters and its longest option 177. A far longer one is no question,
/// and would weigh on every save and on every screen that shows it.
constexpr qsizetype longestStem = 2000;
constexpr qsizetype longestOption = 500;

bool isComplete(const ParsedQuestionRow& row) {
    const auto isUsableOption = [](const QString& text) {
        return !text.isEmpty() && !Text::isLongerThan(text, longestOption);
    };
    return !row.stem.isEmpty() && !Text::isLongerThan(row.stem, longestStem) && !row.answer.isEmpty() &&
           std::ranges::all_of(row.options, isUsableOption);
}

/// Walks the records and fields of `text`, until `reader.endRecord()` asks it to stop.
template <class Characters, class Reader>
void readCSV(Characters text, Reader& reader) {
    bool quoted = false;
    for (qsizetype at = 0; at < text.size(); ++at) {
        const auto c = text[at];
        if (quoted) {
            if (c != u'"')
                reader.add(c);
            else if (at + 1 < text.size() && text[at + 1] == u'"')
                reader.add(text[++at]);
            else
                quoted = false;
        } else if (c == u'"' && reader.isFieldEmpty()) {
            quoted = true;
        } else if (c == u',') {
            reader.endField();
        } else if (c == u'\n' || c == u'\r') {
            // Between the halves of CR LF lies a blank record, which is dropped like any other.
            if (!reader.endRecord())
                return;
        } else {
            reader.add(c);
        }
    }
    reader.endRecord();
}

} // namespace

QList<ParsedQuestionRow> parse(const QByteArray& data, QuestionKind kind) {
    if (!data.isValidUtf8())
        throw QuestionBankCSVParserError::invalidEncoding();
    // Decoding drops one leading byte-order mark.
    return parse(QString::fromUtf8(data), kind);
}

QList<ParsedQuestionRow> parse(const QString& text, QuestionKind kind) {
    const QList<QStringList> records = parseCSV(Text::streamSafe(text));
    const Columns columns = findColumns(records.value(0));

    QList<ParsedQuestionRow> rows;
    for (const QStringList& record : records.sliced(1)) {
        if (ParsedQuestionRow row = readRow(record, columns, kind); isComplete(row))
            rows.append(std::move(row));
    }
    return rows;
}

QList<QStringList> parseCSV(QStringView text) {
    struct Records {
        QList<QStringList> records;
        QStringList record;
        QString field;

        void add(QChar c) { field += c; }
        bool isFieldEmpty() const { return field.isEmpty(); }
        void endField() { record.append(std::exchange(field, {})); }
        bool endRecord() {
            endField();
            if (!std::ranges::all_of(record, &QString::isEmpty))
                records.append(record);
            record.clear();
            return true;
        }
    } reader;
    readCSV(text, reader);
    return std::move(reader.records);
}

qsizetype dataRowCount(QByteArrayView data, qsizetype atMost) {
    // Every byte of a multi-byte UTF-8 sequence lies outside ASCII, so quotes, commas and line ends are
    // found as they are in the decoded text; a header is counted as the row that it is not.
    struct Counter {
        qsizetype limit;
        qsizetype records = 0;
        bool fieldHasText = false;
        bool recordHasText = false;

        void add(char /*c*/) { fieldHasText = recordHasText = true; }
        bool isFieldEmpty() const { return !fieldHasText; }
        void endField() { fieldHasText = false; }
        bool endRecord() {
            endField();
            records += recordHasText ? 1 : 0;
            recordHasText = false;
            return records <= limit;
        }
    } counter{.limit = atMost + 1};
    readCSV(data.startsWith("\xEF\xBB\xBF") ? data.sliced(3) : data, counter);
    return std::min(std::max<qsizetype>(counter.records - 1, 0), atMost);
}

} // namespace QuestionBankCSVParser
