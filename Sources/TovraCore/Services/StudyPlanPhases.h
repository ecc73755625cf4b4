#pragma once

#include <QStringView>

#include <array>

/// The fixed wording of the study plan.
namespace StudyPlanPhases {

struct Task {
    /// "%1" stands for the names of the week's subjects.
    QStringView title;
    QStringView detail;
    qint64 minutes;
    QStringView kind;
};

struct Phase {
    QStringView name;
    QStringView theme;
    QStringView outcome;
    qint64 plannedHours;
    std::array<Task, 4> tasks;
};

/// The phase of the objective week at 0-based `index` among `total`.
const Phase& objectivePhase(qint64 index, qint64 total);
const Phase& subjectivePhase();

} // namespace StudyPlanPhases
