/*
 * The user's progress, submissions, daily counts, ticks and settings, gathered in `UserData` as
 * one value. Its maps join records by id or day key instead of by pointer, so entries can outlast
 * the question, case or plan they refer to. Reading a missing key through the non-const `[]` of a
 * `QMap` inserts a default entry, which then counts in `==` and is seen by `fields`; use `value`,
 * `find` or `constFind` to look without adding.
 */
#pragma once

#include "TovraCore/Models/ExamInfo.h"
#include "TovraCore/Models/Question.h"
#include "TovraCore/Platform/Calendar.h"

#include <QMap>

// The order must match the texts in `rawValues` below; a mode inserted in the middle needs its
// text at the same place.
enum class PracticeMode { practice, exam, wrongReview, favorite, dueReview };
template <>
inline constexpr auto rawValues<PracticeMode> = std::array{"practice", "exam", "wrongReview", "favorite", "dueReview"};

/// A question that was only marked as a favourite has an entry with no attempts.
struct QuestionProgress {
    // The counters and the `last` members are stored independently, and nothing here keeps them
    // consistent. Recording an answer means updating them together, for example so that
    // `correctCount` never passes `attempts`.
    qint64 attempts = 0;
    qint64 correctCount = 0;
    qint64 consecutiveCorrect = 0;
    QStringList lastSelected;
    bool lastCorrect = false;
    std::optional<Instant> lastDate;
    bool favorite = false;
    // Empty means that no review is set, so test it before comparing it with the present moment.
    std::optional<Instant> nextReview;

    bool operator==(const QuestionProgress&) const = default;

    static void fields(auto& self, auto&& field) {
        field("attempts", self.attempts);
        field("correctCount", self.correctCount);
        field("consecutiveCorrect", self.consecutiveCorrect);
        field("lastSelected", self.lastSelected);
        field("lastCorrect", self.lastCorrect);
        field("lastDate", self.lastDate);
        field("favorite", self.favorite);
        field("nextReview", self.nextReview);
    }
};

struct CaseSubmission {
    QString answer;
    // Texts, not indexes: `SubQuestion::pointKey` makes the names under which ticks are stored.
    QStringList checkedPoints;
    /// None while the user has only ticked scoring points.
    std::optional<Instant> submittedAt;
    // In seconds, while `SubjectiveCase::timeLimitMinutes` is in minutes: a limit of 30 is reached
    // at 1800.
    qint64 elapsedSeconds = 0;

    bool operator==(const CaseSubmission&) const = default;

    static void fields(auto& self, auto&& field) {
        field("answer", self.answer);
        field("checkedPoints", self.checkedPoints);
        field("submittedAt", self.submittedAt);
        field("elapsedSeconds", self.elapsedSeconds);
    }
};

struct DailyActivity {
    qint64 attempts = 0;
    qint64 correct = 0;
    qint64 seconds = 0;
    qint64 cases = 0;
    qint64 knowledgeRead = 0;
    qint64 wrongReviews = 0;

    bool operator==(const DailyActivity&) const = default;

    static void fields(auto& self, auto&& field) {
        field("attempts", self.attempts);
        field("correct", self.correct);
        field("seconds", self.seconds);
        field("cases", self.cases);
        field("knowledgeRead", self.knowledgeRead);
        field("wrongReviews", self.wrongReviews);
    }
};

// Must remain an aggregate with the two dates declared in this order, as `standard` fills it with
// designated initialisers. A plain `AppSettings{}` does not get the estimated exam days; only
// `standard` sets them.
struct AppSettings {
    Instant objectiveDate;
    Instant subjectiveDate;
    qint64 dailyQuestionGoal = 30;
    bool autoRefresh = true;
    std::optional<Instant> lastRefreshAt;

    /// The defaults, with the estimated exam days at noon.
    static AppSettings standard(const Calendar& calendar = Calendar::current());

    bool operator==(const AppSettings&) const = default;

    static void fields(auto& self, auto&& field) {
        field("objectiveDate", self.objectiveDate);
        field("subjectiveDate", self.subjectiveDate);
        field("dailyQuestionGoal", self.dailyQuestionGoal);
        field("autoRefresh", self.autoRefresh);
        field("lastRefreshAt", self.lastRefreshAt);
    }
};

/// Everything remembered about the user: the root of the study-data file.
struct UserData {
    /// By question id.
    QMap<QString, QuestionProgress> progress;
    /// By case id.
    QMap<QString, CaseSubmission> caseSubmissions;
    /// By day key.
    QMap<QString, DailyActivity> daily;
    /// Ticked task ids by plan week id.
    QMap<QString, QStringList> planChecks;
    /// Ticked task ids by day key.
    QMap<QString, QStringList> dailyChecks;
    QStringList bookmarkedKnowledge;
    QStringList readKnowledge;
    // Whole records, not ids, so fetched items can be shown again without another fetch.
    QList<ExamUpdate> remoteUpdates;
    QList<Question> remoteQuestions;
    // Runs for every default-built `UserData` and reads the system's time zone at that moment.
    // Defaults made in different zones hold different instants for the same noon, and so compare
    // unequal.
    AppSettings settings = AppSettings::standard();
    qint64 schemaVersion = 1;

    // Declared on the root record alone; the records nested in it do not carry it.
    static constexpr bool fieldsHaveDefaults = true;

    bool operator==(const UserData&) const = default;

    static void fields(auto& self, auto&& field) {
        field("progress", self.progress);
        field("caseSubmissions", self.caseSubmissions);
        field("daily", self.daily);
        field("planChecks", self.planChecks);
        field("dailyChecks", self.dailyChecks);
        field("bookmarkedKnowledge", self.bookmarkedKnowledge);
        field("readKnowledge", self.readKnowledge);
        field("remoteUpdates", self.remoteUpdates);
        field("remoteQuestions", self.remoteQuestions);
        field("settings", self.settings);
        field("schemaVersion", self.schemaVersion);
    }
};
