/*
 * Narrows a question list by criteria and free text, and draws practice sets and mock exams from
 * it. `matching` does the selecting and returns pointers; `filter` copies what they lead to, and
 * `practice` and `mockExam` shuffle those copies through `random`. Both the query and the question
 * text are normalised and lower-cased before they become a `SearchText`, so a change to one side
 * needs the same change on the other. The caller's lists stay as they are.
 */
#include "TovraCore/Services/QuestionSelector.h"

#include "TovraCore/Platform/ChineseScript.h"

#include <QHash>
#include <QRandomGenerator>

#include <algorithm>

namespace QuestionSelector {

namespace {

/// The source and the subject id are the program's own words, matched only as written.
SearchText haystack(const Question& question) {
    QString text;
    text.reserve(512);
    text += question.stem;
    for (const QuestionOption& option : question.options)
        text += option.text;
    // Taken before the source and the subject id are appended, so those two end up in `written`
    // but never in `simplified`.
    const QString law = normalize(text).toLower();
    text += question.source;
    text += question.subjectID;
    return content(normalize(std::move(text)).toLower(), law);
}

template <class T>
bool matches(const std::optional<T>& wanted, const T& value) {
    return !wanted || *wanted == value;
}

} // namespace

QString normalize(QString text) {
    // Blanks inside the text go too, so " a b\n" becomes "ab". Other white space, such as the
    // full-width space, survives between characters.
    const auto isBlank = [](QChar c) { return c == u' ' || c == u'\n' || c == u'\t'; };
    text.truncate(std::remove_if(text.begin(), text.end(), isBlank) - text.begin());
    return std::move(text).trimmed();
}

bool SearchText::contains(const SearchText& query) const {
    if (written.contains(query.written))
        return true;
    // Most texts and queries have no Traditional characters, and then the second test would repeat the first.
    return (isConverted || query.isConverted) && simplified.contains(query.simplified);
}

SearchText query(QString written) {
    QString simplified = ChineseScript::shared().toSimplified(written);
    const bool isConverted = simplified != written;
    return {std::move(written), std::move(simplified), isConverted};
}

SearchText content(QString written, const QString& law) {
    QString simplified = ChineseScript::shared().toSimplifiedWhereTraditional(law);
    // `isSharedWith` compares the buffers, not the characters: a result that still shares its
    // buffer with `law` was not converted. Detaching either string before this test would make an
    // unchanged text count as converted.
    const bool isConverted = !simplified.isSharedWith(law);
    return {std::move(written), std::move(simplified), isConverted};
}

SearchText content(QString written) {
    // A copy of its own, since `written` is moved away in the next call while `law` is passed by
    // reference.
    const QString law = written;
    return content(std::move(written), law);
}

QList<Question> filter(const QList<Question>& questions, const QuestionFilter& criteria) {
    if (criteria == QuestionFilter{})
        return questions;
    const QList<const Question*> found = matching(questions, criteria);
    QList<Question> kept;
    kept.reserve(found.size());
    for (const Question* question : found)
        kept.append(*question);
    return kept;
}

QList<const Question*> matching(const QList<Question>& questions, const QuestionFilter& criteria) {
    const SearchText needle = query(normalize(criteria.search).toLower());
    QList<const Question*> kept;
    for (const Question& question : questions) {
        // The cheap comparisons come first, as `haystack` builds and converts a whole text for
        // each question that reaches it. The pointers hold only while `questions` lives and is not
        // modified.
        if (matches(criteria.subjectID, question.subjectID) && matches(criteria.year, question.year) &&
            matches(criteria.kind, question.kind) && matches(criteria.paper, question.paper) &&
            (needle.written.isEmpty() || haystack(question).contains(needle)))
            kept.append(&question);
    }
    return kept;
}

QList<Question> random(QList<Question> from, qint64 count) {
    std::shuffle(from.begin(), from.end(), *QRandomGenerator::global());
    // A count beyond the list gives the whole list, and a negative one gives an empty list.
    return from.first(std::clamp<qint64>(count, 0, from.size()));
}

QList<Question> practice(const QList<Question>& from, const QString& subjectID, qint64 count) {
    return random(filter(from, {.subjectID = subjectID}), count);
}

QList<Question> byIDs(const QStringList& ids, const QList<Question>& in) {
    QHash<QString, const Question*> index;
    for (const Question& question : in) {
        // Of several questions with one id, the first wins. An id repeated in `ids` yields its
        // question again each time.
        if (!index.contains(question.id))
            index.insert(question.id, &question);
    }

    QList<Question> found;
    for (const QString& id : ids) {
        if (const Question* question = index.value(id))
            found.append(*question);
    }
    return found;
}

QList<Question> mockExam(const QList<Question>& from, ExamPaper paper, bool half) {
    const qint64 quota = half ? 25 : 50;
    const QList<Question> singles = filter(from, {.kind = QuestionKind::single, .paper = paper});
    const QList<Question> multiples = filter(from, {.kind = QuestionKind::multiple, .paper = paper});
    const auto shortage = [&](const QList<Question>& pool) { return std::max<qint64>(quota - pool.size(), 0); };
    // Each pool is asked for its quota plus what the other lacks. In a half exam with 10 singles
    // and 60 multiples, the singles give 10 and the multiples 25 + 15 = 40, so the total stays 50.
    // If both run short, the exam is smaller.
    return random(singles, quota + shortage(multiples)) + random(multiples, quota + shortage(singles));
}

MockComposition mockComposition(const QList<Question>& from, ExamPaper paper) {
    MockComposition counts;
    for (const Question& question : from) {
        if (question.paper == paper) {
            ++(question.kind == QuestionKind::single ? counts.single : counts.multiple);
            ++counts.total;
        }
    }
    return counts;
}

} // namespace QuestionSelector
