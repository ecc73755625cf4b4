/*
 * Plain value records for what is told about the exam: its days, rules and facts, news, laws and
 * the sources behind them. Each record has a static `fields` that hands a visitor the name of
 * every member and a reference to it, in the order of declaration. As `self` is deduced, one list
 * serves both a const record being read and a mutable one being filled. Lists of nested records
 * are passed whole, so the visitor has to go into their elements itself. The types check nothing:
 * a malformed date or an unknown id is held like any other text.
 */
#pragma once

#include "TovraCore/Platform/Instant.h"

#include <QStringList>

#include <optional>

struct ExamFact {
    QString id;
    QString label;
    QString value;
    QString detail;

    bool operator==(const ExamFact&) const = default;

    // A new member needs a line here too. The defaulted `==` picks it up by itself, but a visitor
    // sees only what is named here. The quoted name is separate from the member's own, so renaming
    // the member in C++ leaves the visitor's name as it was.
    static void fields(auto& self, auto&& field) {
        field("id", self.id);
        field("label", self.label);
        field("value", self.value);
        field("detail", self.detail);
    }
};

struct ExamMilestone {
    QString id;
    QString date;
    QString title;
    QString detail;

    bool operator==(const ExamMilestone&) const = default;

    static void fields(auto& self, auto&& field) {
        field("id", self.id);
        field("date", self.date);
        field("title", self.title);
        field("detail", self.detail);
    }
};

// The only record in this header without an `==`, so two of them cannot be compared directly.
struct ExamInfo {
    qint64 year = 0;
    QString title;
    /// Both days are written "yyyy-MM-dd".
    QString objectiveDate;
    // `AppSettings::standard` sets its own exam days as instants, so an edit to this text does not
    // reach them.
    QString subjectiveDate;
    QString dateNote;
    QString baseline;
    QString objectiveSummary;
    QString subjectiveSummary;
    QStringList objectiveRules;
    QStringList subjectiveRules;
    QList<ExamFact> facts;
    QList<ExamMilestone> timeline;

    static void fields(auto& self, auto&& field) {
        field("year", self.year);
        field("title", self.title);
        field("objectiveDate", self.objectiveDate);
        field("subjectiveDate", self.subjectiveDate);
        field("dateNote", self.dateNote);
        field("baseline", self.baseline);
        field("objectiveSummary", self.objectiveSummary);
        field("subjectiveSummary", self.subjectiveSummary);
        field("objectiveRules", self.objectiveRules);
        field("subjectiveRules", self.subjectiveRules);
        field("facts", self.facts);
        field("timeline", self.timeline);
    }
};

/// A news item, written by hand (curated) or made from a fetched page.
struct ExamUpdate {
    QString id;
    /// "yyyy-MM-dd", so that text order is date order.
    QString date;
    QString title;
    QString summary;
    QString detail;
    QString sourceID;
    QString sourceURL;
    QString category;
    QStringList tags;
    bool isCurated = false;
    // An empty value stays distinct from every real moment. It counts in `==`: the same item
    // fetched at 09:00 and again at 10:00 compares unequal, even if all its texts agree.
    std::optional<Instant> fetchedAt;

    bool operator==(const ExamUpdate&) const = default;

    static void fields(auto& self, auto&& field) {
        field("id", self.id);
        field("date", self.date);
        field("title", self.title);
        field("summary", self.summary);
        field("detail", self.detail);
        field("sourceID", self.sourceID);
        field("sourceURL", self.sourceURL);
        field("category", self.category);
        field("tags", self.tags);
        field("isCurated", self.isCurated);
        field("fetchedAt", self.fetchedAt);
    }
};

/// A new or amended law that matters for the exam.
struct LegalUpdate {
    QString id;
    QString name;
    // Nothing here ties this to `effectiveDate` or `status`, so the three have to be kept in step
    // by whoever fills the record.
    QString passedDate;
    QString effectiveDate;
    QString status;
    QString summary;
    QString examImpact;
    QString primarySubjectID;
    QString priority;
    QString sourceURL;

    bool operator==(const LegalUpdate&) const = default;

    static void fields(auto& self, auto&& field) {
        field("id", self.id);
        field("name", self.name);
        field("passedDate", self.passedDate);
        field("effectiveDate", self.effectiveDate);
        field("status", self.status);
        field("summary", self.summary);
        field("examImpact", self.examImpact);
        field("primarySubjectID", self.primarySubjectID);
        field("priority", self.priority);
        field("sourceURL", self.sourceURL);
    }
};

struct InfoSource {
    QString id;
    QString title;
    QString publisher;
    QString url;
    QString kind;
    // Held as text, unlike `ExamUpdate::fetchedAt`, so it has to be parsed before it can be set
    // against an `Instant`.
    QString retrievedAt;
    bool isOfficial = false;
    /// Whether a refresh fetches the page.
    bool crawlable = false;
    /// A text on the first useful line of the page, or empty.
    QString contentHint;
    QString note;
    // Optional, so that no licence given and an empty licence text remain two different states,
    // also under `==`.
    std::optional<QString> license;

    bool operator==(const InfoSource&) const = default;

    static void fields(auto& self, auto&& field) {
        field("id", self.id);
        field("title", self.title);
        field("publisher", self.publisher);
        field("url", self.url);
        field("kind", self.kind);
        field("retrievedAt", self.retrievedAt);
        field("isOfficial", self.isOfficial);
        field("crawlable", self.crawlable);
        field("contentHint", self.contentHint);
        field("note", self.note);
        field("license", self.license);
    }
};
