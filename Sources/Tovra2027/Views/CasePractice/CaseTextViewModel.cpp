/*
 * Copies the active case and its subjects once, in `start()`, so that the texts read afterwards
 * come from the copy.
 */
#include "Tovra2027/Views/CasePractice/CaseTextViewModel.h"

#include "Tovra2027/Views/Style/Palette.h"

CaseTextViewModel::CaseTextViewModel()
    : m_subjects{
          {"name", &Subject::shortName},
          {"tint", [](const Subject& subject) { return Color::fromHex(subject.color); }},
      } {}

QStringList CaseTextViewModel::prompts() const {
    QStringList prompts;
    for (const SubQuestion& question : m_item.questions)
        prompts.append(question.prompt);
    return prompts;
}

void CaseTextViewModel::start() {
    m_item = app().activeCasePractice().value_or(SubjectiveCase());
    QList<Subject> subjects;
    for (const QString& id : std::as_const(m_item.subjectIDs)) {
        // An id without a known subject is passed over, so there may be fewer rows than ids.
        if (const Subject* subject = app().subject(id))
            subjects.append(*subject);
    }
    m_subjects.assign(subjects);
}
