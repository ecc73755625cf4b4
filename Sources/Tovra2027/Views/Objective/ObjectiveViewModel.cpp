/*
 * Turns the statistics of the subjects into rows for the chosen category, and words the question
 * counts. Each refresh begins with the full statistics, so another chip brings back the subjects
 * that the last one left out.
 */
#include "Tovra2027/Views/Objective/ObjectiveViewModel.h"

#include "Tovra2027/Views/Style/Format.h"
#include "Tovra2027/Views/Style/Palette.h"
#include "TovraCore/Platform/Counting.h"

ObjectiveViewModel::ObjectiveViewModel()
    : m_subjects{
          {"subjectID", &SubjectStat::id},
          {"name", &SubjectStat::name},
          {"symbol", &SubjectStat::icon},
          {"tint", [](const SubjectStat& stat) { return Color::fromHex(stat.colorHex); }},
          {"paper", [](const SubjectStat& stat) { return shortName(stat.paper); }},
          {"category", &SubjectStat::category},
          {"answered", [](const SubjectStat& stat) { return QString::number(stat.answered); }},
          {"total", [](const SubjectStat& stat) { return u"/ %1 題"_s.arg(stat.total); }},
          {"accuracy", [](const SubjectStat& stat) { return Format::percent(stat.accuracy); }},
          {"coverage", [](const SubjectStat& stat) { return fraction(stat.answered, stat.total); }},
      } {}

QString ObjectiveViewModel::questionTotal() const {
    return u"%1 題"_s.arg(app().questions().size());
}

QStringList ObjectiveViewModel::countTitles() {
    QStringList titles;
    // The titles follow the order of `counts`, so a chip's position serves as the index into both.
    for (const qint64 count : counts)
        titles.append(u"%1 題"_s.arg(count));
    return titles;
}

void ObjectiveViewModel::update() {
    QList<SubjectStat> stats = app().subjectStats();
    stats.removeIf([this](const SubjectStat& stat) { return !CategoryChips::admits(m_categoryChip, stat.category); });
    // Matched by id from the end: going from subjects A, B, C to B, C removes row 0 and keeps the
    // other two delegates.
    m_subjects.assign(stats);
}
