/*
 * Fills the two row lists of the subjective page, answer templates and cases, and opens a chosen
 * case for practice. The constructor fixes which values are drawn from each record; update() then
 * assigns the records, taking the templates whole and the cases through filteredCases(). The
 * chosen chip narrows only the case list, while the progress text goes by all cases of the
 * content. Chip texts and the filter both rest on chipSubjects, so their order must stay the same.
 */
#include "Tovra2027/Views/Subjective/SubjectiveViewModel.h"

#include "Tovra2027/Views/Style/Format.h"

namespace {

/// The subjects of the chips after the first.
constexpr std::array<QStringView, 7> chipSubjects{
    u"criminal-law",   u"civil-law", u"criminal-procedure", u"civil-procedure", u"administrative-law",
    u"commercial-law", u"cheling",
};

QString subjectName(const QString& id) {
    static const QHash<QString, QString> names{
        {u"cheling"_s, u"法治思想"_s},         {u"jurisprudence"_s, u"法理"_s},
        {u"constitution"_s, u"憲法"_s},        {u"criminal-law"_s, u"刑法"_s},
        {u"civil-law"_s, u"民法"_s},           {u"criminal-procedure"_s, u"刑訴"_s},
        {u"civil-procedure"_s, u"民訴"_s},     {u"administrative-law"_s, u"行政法"_s},
        {u"commercial-law"_s, u"商法"_s},      {u"legal-history"_s, u"法史"_s},
        {u"judicial-ethics"_s, u"司法制度"_s},
    };
    // An id without an entry is shown as it is, so a new subject still gets a visible tag.
    return names.value(id, id);
}

QStringList tags(const SubjectiveCase& item) {
    // Takes at most three ids; mid() gives fewer, or none, when the case has fewer. The copy is
    // then overwritten in place with the names.
    QStringList names = item.subjectIDs.mid(0, 3);
    std::ranges::transform(names, names.begin(), subjectName);
    return names;
}

QString summary(const SubjectiveCase& item) {
    return u"%1 · %2 · %3 個設問"_s.arg(item.shortTitle, item.type, QString::number(item.questions.size()));
}

} // namespace

// Each entry pairs a name with the member, function or lambda that yields its value from a record.
// A template with an empty structure gives an empty "firstStep", as value(0) does not fail on an
// empty list.
SubjectiveViewModel::SubjectiveViewModel()
    : m_templates{
          {"title", &AnswerTemplate::title},
          {"kind", &AnswerTemplate::kind},
          {"firstStep", [](const AnswerTemplate& item) { return item.structure.value(0); }},
      },
      m_cases{
          {"title", &SubjectiveCase::title},
          {"summary", &summary},
          {"tags", &tags},
          {"suggestedTime", [](const SubjectiveCase& item) { return u"建議 %1 分鐘"_s.arg(item.timeLimitMinutes); }},
          {"isRecall", &SubjectiveCase::isRecall},
          {"isPractised", [this](const SubjectiveCase& item) { return isPractised(item); }},
      } {}

QString SubjectiveViewModel::completedText() const {
    return Format::outOf(completedCount(), app().content().cases.size()) + u" 題"_s;
}

bool SubjectiveViewModel::hasRecalledCase() const {
    return std::ranges::any_of(app().content().cases, &SubjectiveCase::isRecall);
}

QStringList SubjectiveViewModel::chips() const {
    QStringList titles{u"全部"_s};
    for (const QStringView id : chipSubjects) {
        const Subject* subject = app().subject(id.toString());
        // A subject that is not found still gets a chip, labelled with its id. Skipping it would
        // shift the later chips against chipSubjects.
        titles.append(subject ? subject->shortName : id.toString());
    }
    return titles;
}

void SubjectiveViewModel::openCase(int index) {
    // The index counts rows of the filtered list, not of the whole content, so the record must
    // come from m_cases. It has to be a row that exists now.
    app().setActiveCasePractice(m_cases.records()[index]);
    app().setActiveQuiz(nullptr);
}

void SubjectiveViewModel::update() {
    m_templates.assign(app().content().templates);
    m_cases.assign(filteredCases());
}

bool SubjectiveViewModel::isPractised(const SubjectiveCase& item) const {
    // Ticks made while reading ahead are stored too, but are no hand-in.
    const auto submission = app().store().caseSubmission(item.id);
    return submission && submission->submittedAt;
}

qsizetype SubjectiveViewModel::completedCount() const {
    return std::ranges::count_if(app().content().cases,
                                 [this](const SubjectiveCase& item) { return isPractised(item); });
}

QList<SubjectiveCase> SubjectiveViewModel::filteredCases() const {
    QList<SubjectiveCase> cases = app().content().cases;
    // Chip 0 keeps everything. The others are one ahead of the array: chip 3 looks up
    // chipSubjects[2], "criminal-procedure", and drops the cases that do not list it.
    if (m_chip > 0)
        cases.removeIf(
            [this](const SubjectiveCase& item) { return !item.subjectIDs.contains(chipSubjects[m_chip - 1]); });
    return cases;
}
