/*
 * Written exercises: a case with its facts and sub-questions, and model structures for answers. A
 * `SubjectiveCase` owns its `SubQuestion` values, and each of those holds the reference answer and
 * the points that the user ticks off. Ticks live elsewhere, under the names that `pointKey`
 * builds, so ids and the order of points matter beyond this header.
 */
#pragma once

#include <QStringList>

#include <optional>

struct SubQuestion {
    QString id;
    QString prompt;
    QString referenceAnswer;
    // With id "q1", position 2 gives the key "q1#2". The key holds no wording, so a point can be
    // rephrased and keep its tick, and a new point is best added at the end, where it shifts no
    // other.
    QStringList scoringPoints;
    QStringList keyTerms;

    /// The name under which a ticked scoring point is stored. Reordering the points changes what stored ticks mean.
    QString pointKey(qsizetype position) const { return id + u'#' + QString::number(position); }

    bool operator==(const SubQuestion&) const = default;

    static void fields(auto& self, auto&& field) {
        field("id", self.id);
        field("prompt", self.prompt);
        field("referenceAnswer", self.referenceAnswer);
        field("scoringPoints", self.scoringPoints);
        field("keyTerms", self.keyTerms);
    }
};

/// A case analysis, legal document or essay, answered in writing.
struct SubjectiveCase {
    QString id;
    qint64 year = 0;
    QString title;
    QString shortTitle;
    // Stored apart from `subjectIDs`, and nothing here ensures that the list contains it.
    QString primarySubjectID;
    QStringList subjectIDs;
    QString type;
    /// Reconstructed from candidates' memory of a real exam.
    bool isRecall = false;
    QString source;
    QString sourceURL;
    QStringList facts;
    QStringList instructions;
    QStringList examPoints;
    qint64 timeLimitMinutes = 0;
    qint64 difficulty = 0;
    /// Advice only, never enforced.
    std::optional<qint64> minimumWords;
    QString answerNote;
    // Their ids should differ across all questions whose ticks are kept together, as `pointKey`
    // uses nothing else to tell them apart.
    QList<SubQuestion> questions;

    bool operator==(const SubjectiveCase&) const = default;

    static void fields(auto& self, auto&& field) {
        field("id", self.id);
        field("year", self.year);
        field("title", self.title);
        field("shortTitle", self.shortTitle);
        field("primarySubjectID", self.primarySubjectID);
        field("subjectIDs", self.subjectIDs);
        field("type", self.type);
        field("isRecall", self.isRecall);
        field("source", self.source);
        field("sourceURL", self.sourceURL);
        field("facts", self.facts);
        field("instructions", self.instructions);
        field("examPoints", self.examPoints);
        field("timeLimitMinutes", self.timeLimitMinutes);
        field("difficulty", self.difficulty);
        field("minimumWords", self.minimumWords);
        field("answerNote", self.answerNote);
        field("questions", self.questions);
    }
};

/// A model structure for one kind of written answer.
struct AnswerTemplate {
    QString id;
    QString title;
    QString kind;
    // An ordered list: the sequence of the parts is kept, and counts in `==`.
    QStringList structure;
    QStringList tips;
    QString example;

    bool operator==(const AnswerTemplate&) const = default;

    static void fields(auto& self, auto&& field) {
        field("id", self.id);
        field("title", self.title);
        field("kind", self.kind);
        field("structure", self.structure);
        field("tips", self.tips);
        field("example", self.example);
    }
};
