/*
 * Follows a question bank file from raw bytes to rows. parseCSV splits text into records,
 * dataRowCount must reach the same count without splitting, and parse finds the columns, tidies
 * the cells and drops rows it cannot use. A bad row is skipped silently, whereas bad encoding or a
 * missing column refuses the whole file with an exception.
 */
#include "TovraCore/Services/CSVParser.h"

#include "Tests/Support/Fixtures.h"

#include <gmock/gmock.h>

using namespace testing;

namespace {

QList<ParsedQuestionRow> parse(const QByteArray& data) {
    return QuestionBankCSVParser::parse(data, QuestionKind::multiple);
}

TEST(CSVParser, SplitsRecordsAndFields) {
    const std::pair<QString, QList<QStringList>> cases[] = {
        {"a,b\nc,\r\n,d\re\n", {{"a", "b"}, {"c", ""}, {"", "d"}, {"e"}}},
        {"\n,,\n\"\",\r\n a , ", {{" a ", " "}}},
        {R"("say ""yes"", then",b)", {{R"(say "yes", then)", "b"}}},
        {"\"one\r\ntwo\",b", {{"one\r\ntwo", "b"}}},
        {R"(5" disk,"a"b"c,"""")", {{R"(5" disk)", R"(ab"c)", R"(")"}}},
        {"a,\"never closed,b\nc", {{"a", "never closed,b\nc"}}},
        {"", {}},
    };
    // A quote opens a quoted field only at the field's start, so the one in 5" disk is plain text.
    // A quote that is never closed runs to the end of the text. Records whose fields are all empty
    // vanish, but a field holding a space counts as content.
    for (const auto& [text, records] : cases)
        EXPECT_EQ(QuestionBankCSVParser::parseCSV(text), records) << qPrintable(text);
}

TEST(CSVParser, CountsTheDataRowsAsTheyAreSplitWithoutSplittingThem) {
    const QByteArray header = "input,output,A,B,C,D\n";
    const QByteArray texts[] = {
        "",
        header,
        "\xEF\xBB\xBF" + header + "一,A,1,2,3,4",
        header + "\n,,\r\n\"\",\"\"\r\n\"two\r\nlines\",A\r\n\"a\"\"b\",\n",
        header + "\"never closed\n\n\nrow,A",
        "\n\n" + header + "題,A\r題,B\r\n題,C",
    };
    for (const QByteArray& text : texts) {
        const qsizetype records = QuestionBankCSVParser::parseCSV(QString::fromUtf8(text)).size();
        // The header is a record too, hence the minus one; the empty text has no records at all,
        // which the maximum turns into 0. The limit of 10 is above the count in each of these
        // texts.
        EXPECT_EQ(QuestionBankCSVParser::dataRowCount(text, 10), std::max<qsizetype>(records - 1, 0))
            << text.toStdString();
    }

    const QByteArray flood = header + QByteArray("題,A,1,2,3,4\n").repeated(1000);
    EXPECT_EQ(QuestionBankCSVParser::dataRowCount(flood, 1000), 1000);
    // Counting stops at the limit given, so a result equal to the limit may stand for more rows.
    EXPECT_EQ(QuestionBankCSVParser::dataRowCount(flood, 999), 999);
    EXPECT_EQ(QuestionBankCSVParser::dataRowCount(flood + "題", 2000), 1001);
}

TEST(CSVParser, FindsColumnsByNameAndTidiesTheCells) {
    // The header opens with a byte order mark and mixes case, spaces and order, yet the columns
    // are found. Of the two input columns the first wins. The answer "c、a E c" gives A and C,
    // without the repeat and without E, which is no option. Blanks around the stem go, the line
    // break inside it stays, and the source keeps its trailing space.
    const ParsedQuestionRow expected{.year = 2019,
                                     .kind = QuestionKind::multiple,
                                     .stem = "题\n干",
                                     .options = {{"A", "甲"}, {"B", "乙"}, {"C", "丙"}, {"D", "丁"}},
                                     .answer = {"A", "C"},
                                     .source = "2019 年 "};
    EXPECT_THAT(parse("\uFEFF D ,OUTPUT,note,Source,Input,c,b,A,input\n"
                      "丁, c、a E c ,备注,2019 年 ,\"\u3000题\n干\n\",丙,乙 , 甲,别的"),
                ElementsAre(expected));
}

TEST(CSVParser, SkipsIncompleteRecordsAndKeepsTheRestInOrder) {
    // Only the first and the last row survive. Source may be missing or absent, which gives year 0
    // and an empty source, but a stem, a valid answer and four filled options are required.
    EXPECT_THAT(parse("input,output,a,b,c,d,source\n"
                      "first,A,1,2,3,4,2020\n"
                      " ,A,1,2,3,4,2020\n"
                      "no answer,E,1,2,3,4,2020\n"
                      "blank option,A,1,2, ,4,2020\n"
                      "short,A,1,2,3\n"
                      "no source,A,1,2,3,4\n"),
                ElementsAre(FieldsAre(2020, _, "first", _, _, "2020"), FieldsAre(0, _, "no source", _, _, "")));
    EXPECT_THAT(parse("input,output,a,b,c,d\n2020,A,1,2,3,4"), ElementsAre(FieldsAre(0, _, "2020", _, _, "")));
    EXPECT_THAT(parse("input,output,a,b,c,d\n"), IsEmpty());
}

TEST(CSVParser, SkipsRowsOfAnUnbelievableLengthAndKeepsThirtyMarksInARow) {
    // Characters as a reader counts them: each "é" here is two code points, and the long run of marks one.
    const auto text = [](qsizetype count) { return QByteArray("e\xCC\x81").repeated(count); };
    const QByteArray marks = QByteArray("\xCC\x81").repeated(100);
    // Five rows go in and three come out: 2000 characters fit a stem and 500 an option, while 2001
    // and 501 drop the row. Counting code points would already refuse the first row, which has
    // 4000.
    const QList<ParsedQuestionRow> rows = parse(
        "input,output,a,b,c,d\n" + text(2000) + ",A,1,2,3,4\n" + text(2001) + ",A,1,2,3,4\n" + "option,A,1,2,3," +
        text(500) + "\n" + "long option,A,1," + text(501) + ",3,4\n" + "stem" + marks + ",A,1" + marks + ",2,3,4\n");
    ASSERT_THAT(rows, ElementsAre(Field(&ParsedQuestionRow::stem, QString::fromUtf8(text(2000))),
                                  Field(&ParsedQuestionRow::stem, u"option"_s), _));
    EXPECT_EQ(rows[2].stem, u"stem"_s + QString(30, u'\u0301'));
    EXPECT_EQ(rows[2].options.value(u"A"_s), u"1"_s + QString(30, u'\u0301'));
}

TEST(CSVParser, ReadsTheYearFromTheFirstFourCharactersOfTheSource) {
    const std::pair<QByteArray, qint64> cases[] = {{"201905", 2019}, {"98", 98},   {"-2019", -201}, {"+2019", 201},
                                                   {"98年卷一", 0},  {" 2019", 0}, {"201 9", 0},    {"２０１９", 0}};
    // The first four characters must form a number as a whole: "-2019" is cut to "-201", while
    // "98年卷" and " 201" give 0. The fallback of -1 tells a row that was dropped from a year that
    // was not found.
    for (const auto& [source, year] : cases)
        EXPECT_EQ(parse("input,output,a,b,c,d,source\nstem,A,1,2,3,4," + source).value(0, {.year = -1}).year, year)
            << source.data();
}

TEST(CSVParser, RefusesFilesThatAreNoQuestionBank) {
    const char* const encoding = "題庫檔案不是有效的 UTF-8 文字";
    const char* const header = "題庫檔案缺少必要的欄位";
    // The second file breaks off after two bytes of a three-byte character, so a truncated end is
    // refused as well.
    const std::pair<QByteArray, const char*> cases[] = {
        {"input,output,a,b,c,d\n\xB7\xA8\xBF\xBC,A,1,2,3,4", encoding},
        {"input,output,a,b,c,d\nstem,A,1,2,3,\xE6\xB3", encoding},
        {"", header},
        {"\n,,\n", header},
        {"input,output,a,b,c\n", header},
        {"input,a,b,c,d\n", header},
        {"output,a,b,c,d\n", header},
    };
    for (const auto& [data, description] : cases)
        EXPECT_THAT([bytes = data] { parse(bytes); }, ThrowsMessage<QuestionBankCSVParserError>(StrEq(description)));
}

} // namespace
