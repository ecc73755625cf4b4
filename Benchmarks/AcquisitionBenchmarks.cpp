/*
 * Times the parsing and building of a question bank and the extraction of text from awkward HTML,
 * and how both grow with their input. A target finds its figure through the name it shares with a
 * measurement, so the strings on both sides have to agree. The functions that prepare input return
 * lambdas: files are read and pages made when a benchmark runs, ahead of its timed loop. Inside
 * the loop the results are checked, so that wrong output is reported as an error and not as a good
 * time.
 */
#include "Benchmarks/Targets.h"
#include "Tovra2027/App/ContentRepository.h"
#include "TovraCore/Platform/Files.h"
#include "TovraCore/Services/HTMLArticleExtractor.h"
#include "TovraCore/Services/RemoteQuestionFactory.h"

namespace {

const Target building("Parse the real bank and build its 998 questions", "bank1", "", 150);
// Quadratic work would give about 64 here, so a limit of 12 leaves room for noise and still
// catches it.
const Target buildGrowth("The same for 8 times the rows / once (linear is 8)", "bank8", "bank1", 12);

/// The rows of a bank file `copies` times over, each copy with stems of its own.
QByteArray multiplied(const QByteArray& file, int copies) {
    if (copies == 1)
        return file;
    const QList<QStringList> records = QuestionBankCSVParser::parseCSV(QString::fromUtf8(file));
    // The header row has to name this column, because the index is used unchecked on the rows
    // below.
    const qsizetype stem = records.first().indexOf(u"input"_s);
    QString text = records.first().join(u',') + u'\n';
    for (int copy = 0; copy < copies; ++copy) {
        for (QStringList record : records.mid(1)) {
            // The number goes on the end, so with 8 copies one stem becomes eight, ending in 0 to
            // 7.
            record[stem] += QString::number(copy);
            // Quoting the fields and doubling the quotes inside them keeps commas and line breaks
            // within a field when the text is parsed again: a"b is written as "a""b".
            text += u'"' + record.replaceInStrings(u"\"", u"\"\"").join(u"\",\"") + u"\"\n"_s;
        }
    }
    return text.toUtf8();
}

auto bank(int copies) {
    return [copies](benchmark::State& state) {
        const QString folder = qEnvironmentVariable("TOVRA_TEST_BANK_DIR");
        if (folder.isEmpty())
            return state.SkipWithError("TOVRA_TEST_BANK_DIR is not set");
        const QByteArray single = multiplied(Files::read(folder + u"/mcq_sing_nje.csv"_s), copies);
        const QByteArray multiple = multiplied(Files::read(folder + u"/mcq_mult_nje.csv"_s), copies);
        const auto [pack, classifier] = ContentRepository::load(QString::fromUtf8(TOVRA_CONTENT_DIR));
        for (auto _ : state) {
            const auto rows = QuestionBankCSVParser::parse(single, QuestionKind::single) +
                              QuestionBankCSVParser::parse(multiple, QuestionKind::multiple);
            // Eight copies must make 7,984 questions; a shortfall would mean that less work was
            // timed.
            if (RemoteQuestionFactory::build(rows, classifier, {}, pack.questions, pack.knowledge).size() !=
                998 * copies)
                state.SkipWithError("the bank did not make 998 questions");
        }
    };
}

const Measurement bank1("bank1", bank(1));
const Measurement bank8("bank8", bank(8));

const Target script("Extract a page with a 1 MB script block", "script", "", 2000);
const Target unclosed("Extract 2 MB of unclosed tags", "unclosed2MB", "", 2000);
const Target extractionGrowth("The same / 0.5 MB (linear is 4)", "unclosed2MB", "unclosedHalfMB", 6);

auto extraction(const QString& opening, const QString& filler, qsizetype bytes, const QString& closing) {
    return [=](benchmark::State& state) {
        // The division rounds down to whole fillers: the script line has 29 bytes, so 1 << 20
        // gives 36,157 of them, or 1,048,553 bytes.
        const QString html = opening + filler.repeated(bytes / filler.toUtf8().size()) + closing;
        for (auto _ : state) {
            if (HTMLArticleExtractor::extract(html, {}, {}).summary.contains(u"var"))
                state.SkipWithError("the script was taken for text");
        }
    };
}

const Measurement scriptBlock("script",
                              extraction(u"<script>"_s, u"var longEnoughToBeALine = 1;\n"_s, 1 << 20, u"</script>"_s));
const Measurement unclosed2MB("unclosed2MB", extraction({}, u"<script <h1><title><p <"_s, 2 << 20, {}));
const Measurement unclosedHalfMB("unclosedHalfMB", extraction({}, u"<script <h1><title><p <"_s, 1 << 19, {}));

} // namespace
