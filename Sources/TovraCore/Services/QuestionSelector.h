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

/// A text as a search compares it, as written and in Simplified characters, so that a query in either script
/// finds the other. A query that occurs as written is found even where the conversion of a phrase would hide it.
struct SearchText {
    QString written;
    QString simplified;

    bool contains(const SearchText& query) const;
};

/// A query, `written` as it is already normalised, converted afresh.
SearchText query(QString written);
/// A text of the data, `written` as it is already normalised. Costs little more than a look at each character,
/// as what it converts is kept.
SearchText content(QString written);

/// Keeps the order. The search looks in the stem, the option texts, the source and the subject id.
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
