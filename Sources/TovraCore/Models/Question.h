/*
 * Objective questions, their options and the two enums that classify them. Each enum has a table
 * of stable texts in `rawValues`, kept apart from the Chinese names meant for the screen, so
 * wording can change without touching the raw texts. A question refers to its correct options by
 * label, which makes the label the identity of an option within its question.
 */
#pragma once

#include "TovraCore/Platform/RawValue.h"
#include "TovraCore/Platform/Text.h"

#include <QStringList>

#include <array>
#include <optional>

enum class ExamPaper { paper1, paper2 };
// The texts stand in the order of the enumerators, so `paper1` is at index 0. Adding or reordering
// an enumerator calls for the same change here.
template <>
inline constexpr auto rawValues<ExamPaper> = std::array{"paper1", "paper2"};

inline constexpr std::array allPapers{ExamPaper::paper1, ExamPaper::paper2};

// Whatever is not `paper1` gets the second name, so a third paper would need a case of its own
// here and in `shortName`.
inline QString displayName(ExamPaper paper) {
    return paper == ExamPaper::paper1 ? u"試卷一"_s : u"試卷二"_s;
}

inline QString shortName(ExamPaper paper) {
    return paper == ExamPaper::paper1 ? u"卷一"_s : u"卷二"_s;
}

enum class QuestionKind { single, multiple };
template <>
inline constexpr auto rawValues<QuestionKind> = std::array{"single", "multiple"};

inline QString displayName(QuestionKind kind) {
    return kind == QuestionKind::single ? u"單項選擇"_s : u"多項／不定項選擇"_s;
}

// One point for a single choice and two for the other kind: three single and two multiple
// questions make 3 × 1 + 2 × 2 = 7.
constexpr qint64 maxScore(QuestionKind kind) {
    return kind == QuestionKind::single ? 1 : 2;
}

struct QuestionOption {
    QString label;
    QString text;

    // Returns a reference into the option, valid only while the option lives and its label is
    // unchanged.
    const QString& id() const { return label; }

    bool operator==(const QuestionOption&) const = default;

    static void fields(auto& self, auto&& field) {
        field("label", self.label);
        field("text", self.text);
    }
};

/// One objective question, built in or fetched. Its id is unique across both.
struct Question {
    QString id;
    qint64 year = 0;
    QString subjectID;
    ExamPaper paper = ExamPaper::paper1;
    QuestionKind kind = QuestionKind::single;
    QString stem;
    QList<QuestionOption> options;
    /// The labels of the correct options.
    QStringList answer;
    std::optional<QString> analysis;
    QStringList knowledgeIDs;
    QString source;
    QString sourceNote;
    bool isOfficial = false;
    // Empty is not the same as 0 here: a question without a score can be told from one that scored
    // nothing.
    std::optional<qint64> classifierScore;
    std::optional<qint64> classifierMargin;

    bool operator==(const Question&) const = default;

    static void fields(auto& self, auto&& field) {
        field("id", self.id);
        field("year", self.year);
        field("subjectID", self.subjectID);
        field("paper", self.paper);
        field("kind", self.kind);
        field("stem", self.stem);
        field("options", self.options);
        field("answer", self.answer);
        field("analysis", self.analysis);
        field("knowledgeIDs", self.knowledgeIDs);
        field("source", self.source);
        field("sourceNote", self.sourceNote);
        field("isOfficial", self.isOfficial);
        field("classifierScore", self.classifierScore);
        field("classifierMargin", self.classifierMargin);
    }
};
