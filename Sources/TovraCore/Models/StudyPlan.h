/*
 * The study plan as generated: a list of weeks, each with its tasks, and the id of the week that
 * was current at generation. The plan holds no ticks. `UserData::planChecks` stores them by week
 * id and task id, so a newly generated plan finds its old ticks only where both ids come out the
 * same.
 */
#pragma once

#include "TovraCore/Platform/Instant.h"

#include <QStringList>

#include <algorithm>
#include <optional>

struct PlanTask {
    QString id;
    QString title;
    QString detail;
    qint64 minutes = 0;
    QString kind;

    bool operator==(const PlanTask&) const = default;

    static void fields(auto& self, auto&& field) {
        field("id", self.id);
        field("title", self.title);
        field("detail", self.detail);
        field("minutes", self.minutes);
        field("kind", self.kind);
    }
};

/// Monday through the whole of Sunday.
struct StudyWeek {
    /// "obj-" or "subj-" and the day key of the Monday.
    QString id;
    qint64 number = 0;
    // For the week of Monday 2027-09-06, `endDate` is the start of Sunday 2027-09-12. Sunday
    // afternoon is therefore later than `endDate` yet still in the week, so a test for membership
    // has to run up to the next Monday.
    Instant startDate;
    /// The start of the Sunday.
    Instant endDate;
    QString phase;
    QString phaseTheme;
    QStringList subjects;
    QList<PlanTask> tasks;
    QString outcome;
    qint64 plannedHours = 0;
    bool isSubjectivePhase = false;

    bool operator==(const StudyWeek&) const = default;

    static void fields(auto& self, auto&& field) {
        field("id", self.id);
        field("number", self.number);
        field("startDate", self.startDate);
        field("endDate", self.endDate);
        field("phase", self.phase);
        field("phaseTheme", self.phaseTheme);
        field("subjects", self.subjects);
        field("tasks", self.tasks);
        field("outcome", self.outcome);
        field("plannedHours", self.plannedHours);
        field("isSubjectivePhase", self.isSubjectivePhase);
    }
};

/// Generated, never edited. The ticks are kept in the study data.
struct StudyPlan {
    QList<StudyWeek> weeks;
    Instant objectiveDate;
    Instant subjectiveDate;
    Instant generatedAt;
    std::optional<QString> currentWeekID;

    /// Null when no week contains the moment of generation.
    const StudyWeek* currentWeek() const {
        // An empty `currentWeekID` equals no week's id, so the search then ends in null. The
        // pointer leads into `weeks` and must not be kept after the plan is changed or destroyed.
        // The stored id decides, not the clock, so an old plan goes on naming the week it was made
        // in.
        const auto found =
            std::ranges::find_if(weeks, [this](const StudyWeek& week) { return week.id == currentWeekID; });
        return found == weeks.end() ? nullptr : &*found;
    }

    static void fields(auto& self, auto&& field) {
        field("weeks", self.weeks);
        field("objectiveDate", self.objectiveDate);
        field("subjectiveDate", self.subjectiveDate);
        field("generatedAt", self.generatedAt);
        field("currentWeekID", self.currentWeekID);
    }
};
