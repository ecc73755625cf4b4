/*
 * Describes the content files as plain structs and the pack that joins them. Each file struct has
 * a static fields() that hands every member with its key to a visitor, so one list serves any code
 * that walks the file. The pack has no such list; it keeps the four headers apart and holds the
 * files' lists side by side.
 */
#pragma once

#include "TovraCore/Models/ExamInfo.h"
#include "TovraCore/Models/Library.h"
#include "TovraCore/Models/Question.h"
#include "TovraCore/Models/SubjectiveCase.h"

/// The header of a content file.
struct ContentMeta {
    QString version;
    QString generatedAt;
    QString title;
    // Optional members tell a missing entry from an empty one: a count of 0 is a value, no count
    // is not.
    std::optional<QString> baseline;
    std::optional<QStringList> notes;
    std::optional<QString> source;
    std::optional<QString> sourceURL;
    std::optional<QString> note;
    std::optional<qint64> count;

    // Compares every member, so a new one needs a type that can be compared too.
    bool operator==(const ContentMeta&) const = default;

    // As self is deduced, it may be const or not, and the same list can serve reading from a
    // struct and filling it. A member left out here is never seen by the visitor.
    static void fields(auto& self, auto&& field) {
        field("version", self.version);
        field("generatedAt", self.generatedAt);
        field("title", self.title);
        field("baseline", self.baseline);
        field("notes", self.notes);
        field("source", self.source);
        field("sourceURL", self.sourceURL);
        field("note", self.note);
        field("count", self.count);
    }
};

struct LibraryFile {
    ContentMeta meta;
    QList<Subject> subjects;
    QList<KnowledgePoint> knowledge;

    // Nested structs and lists are passed whole; the visitor has to go into them itself.
    static void fields(auto& self, auto&& field) {
        field("meta", self.meta);
        field("subjects", self.subjects);
        field("knowledge", self.knowledge);
    }
};

struct QuestionFile {
    ContentMeta meta;
    QList<Question> questions;

    static void fields(auto& self, auto&& field) {
        field("meta", self.meta);
        field("questions", self.questions);
    }
};

struct CaseFile {
    ContentMeta meta;
    QList<SubjectiveCase> cases;
    QList<AnswerTemplate> templates;

    // The keys match the member names. Renaming a member leaves the key as it is, while changing
    // the key changes what the visitor looks for.
    static void fields(auto& self, auto&& field) {
        field("meta", self.meta);
        field("cases", self.cases);
        field("templates", self.templates);
    }
};

struct ExamFile {
    ContentMeta meta;
    ExamInfo exam;
    QList<ExamUpdate> updates;
    QList<LegalUpdate> legalUpdates;
    QList<InfoSource> sources;

    static void fields(auto& self, auto&& field) {
        field("meta", self.meta);
        field("exam", self.exam);
        field("updates", self.updates);
        field("legalUpdates", self.legalUpdates);
        field("sources", self.sources);
    }
};

/// The four content files joined, every list in the order of its file.
struct ContentPack {
    // The headers stay separate because each file has a version and title of its own.
    ContentMeta libraryMeta;
    ContentMeta questionMeta;
    ContentMeta caseMeta;
    ContentMeta examMeta;
    QList<Subject> subjects;
    QList<KnowledgePoint> knowledge;
    QList<Question> questions;
    QList<SubjectiveCase> cases;
    QList<AnswerTemplate> templates;
    ExamInfo exam;
    QList<ExamUpdate> updates;
    QList<LegalUpdate> legalUpdates;
    QList<InfoSource> sources;
};
