#pragma once

#include "TovraCore/Models/Question.h"

/// What a question must match. A criterion that is none, or a blank search, matches everything.
struct QuestionFilter {
    std::optional<QString> subjectID;
    std::optional<qint64> year;
    std::optional<QuestionKind> kind;
    std::optional<ExamPaper> paper;
    QString search;

    bool operator==(const QuestionFilter&) const = default;
};

struct MockComposition {
    qint64 single = 0;
    qint64 multiple = 0;
    qint64 total = 0;

    bool operator==(const MockComposition&) const = default;
};

namespace QuestionSelector {

/// `text` without its spaces, line feeds and tabs, and with any other white space trimmed from its ends.
QString normalize(QString text);

/// A text as a search compares it: as written, and where it holds law, also in Simplified characters, so that
/// a query in either script finds the law in the other. A query that occurs as written is found even where the
/// conversion of a phrase would hide it.
struct SearchText {
    QString written;
    /// The part that holds law, in Simplified characters.
    QString simplified;
    /// Whether `simplified` differs from the written form of its part, which the first test already covers.
    bool isConverted = false;

    bool contains(const SearchText& query) const;
};

/// A query, `written` as it is already normalised, converted afresh.
SearchText query(QString written);
/// A text of the data, `written` as it is already normalised, of which `law` is the part that holds law.
/// Costs little more than a look at each character, as what it converts is kept.
SearchText content(QString written, const QString& law);
/// The same for a text that is law throughout.
SearchText content(QString written);

/// Keeps the order. The search looks in the stem, the option texts, the source and the subject id; only the stem
/// and the options are law, and a query in one script finds them in the other.
QList<Question> filter(const QList<Question>& questions, const QuestionFilter& criteria);
/// The same without copies: the pointers lead into `questions`.
QList<const Question*> matching(const QList<Question>& questions, const QuestionFilter& criteria);

/// Up to `count` questions in random order.
QList<Question> random(QList<Question> from, qint64 count);
QList<Question> practice(const QList<Question>& from, const QString& subjectID, qint64 count);

/// In the order of `ids`, leaving out those that name no question.
QList<Question> byIDs(const QStringList& ids, const QList<Question>& in);

/// Single-choice questions, then as many multiple-choice ones. A shortage of one kind is made up from the other.
QList<Question> mockExam(const QList<Question>& from, ExamPaper paper, bool half);
MockComposition mockComposition(const QList<Question>& from, ExamPaper paper);

} // namespace QuestionSelector
