/*
 * Subjects and the knowledge cards that belong to them, as plain values. A card names its subject
 * by id only, so either can be copied or loaded alone, and nothing here ensures that the subject
 * exists. Both expose their members to a visitor through `fields` and compare member by member.
 */
#pragma once

#include "TovraCore/Models/Question.h"

struct Subject {
    QString id;
    QString name;
    QString shortName;
    // The initial value keeps a default-built subject determinate. It also means that a paper
    // nobody set looks the same as a real `paper1`.
    ExamPaper paper = ExamPaper::paper1;
    QString category;
    /// A symbol name.
    QString icon;
    /// Six hexadecimal digits.
    QString color;
    qint64 order = 0;
    bool isSubjective = false;
    qint64 weight = 0;
    QString summary;

    bool operator==(const Subject&) const = default;

    static void fields(auto& self, auto&& field) {
        field("id", self.id);
        field("name", self.name);
        field("shortName", self.shortName);
        // Passes the enum itself, not its text, so the visitor must be able to turn an `ExamPaper`
        // into a name and back.
        field("paper", self.paper);
        field("category", self.category);
        field("icon", self.icon);
        field("color", self.color);
        field("order", self.order);
        field("isSubjective", self.isSubjective);
        field("weight", self.weight);
        field("summary", self.summary);
    }
};

/// One knowledge card.
struct KnowledgePoint {
    QString id;
    QString subjectID;
    QString title;
    /// Out of 5.
    qint64 importance = 0;
    QString frequency;
    bool isNew = false;
    QString summary;
    // `==` respects the order of list entries, so moving a rule makes the card unequal to its
    // former self.
    QStringList rules;
    QStringList lawBasis;
    QStringList traps;
    QString memoryHook;
    /// Searched, and used to link fetched questions to the card.
    QStringList keywords;
    QString source;

    bool operator==(const KnowledgePoint&) const = default;

    static void fields(auto& self, auto&& field) {
        field("id", self.id);
        field("subjectID", self.subjectID);
        field("title", self.title);
        field("importance", self.importance);
        field("frequency", self.frequency);
        field("isNew", self.isNew);
        field("summary", self.summary);
        field("rules", self.rules);
        field("lawBasis", self.lawBasis);
        field("traps", self.traps);
        field("memoryHook", self.memoryHook);
        field("keywords", self.keywords);
        field("source", self.source);
    }
};
