/*
 * Turns the chosen filters into criteria, picks the questions that match and shows them newest
 * first. `update()` does this work and leaves the sorted pointers in the row model and the full
 * list beside them, from which the counts are read. Titles and criteria draw on the same lists in
 * the same order, so a choice's place means the same thing in both.
 */
#include "Tovra2027/Views/PastQuestions/PastQuestionsViewModel.h"

#include "Tovra2027/Views/Style/Format.h"
#include "Tovra2027/Views/Style/Palette.h"

namespace {

constexpr std::array<qint64, 5> years{2018, 2019, 2020, 2021, 2022};
// The order is part of the contract with the view: choice 1 is single, choice 2 is multiple.
constexpr std::array kinds{QuestionKind::single, QuestionKind::multiple};

/// None for the first choice, which stands for all of `values`.
template <class Values>
std::optional<typename Values::value_type> chosen(const Values& values, int choice) {
    // Places are shifted by one for the leading "all": among the years, choice 2 reads index 1,
    // which is 2019. A choice must not exceed the number of values.
    return choice > 0 ? std::optional(values.at(choice - 1)) : std::nullopt;
}

bool isNewer(const Question* a, const Question* b) {
    // Equal questions compare false both ways, as sorting requires. Within a year the greater ID
    // comes first.
    return a->year != b->year ? a->year > b->year : a->id > b->id;
}

} // namespace

// The subject columns capture `this`, which holds as long as the rows do, since they are a member
// of the same object.
PastQuestionsViewModel::PastQuestionsViewModel()
    : m_rows{
          {"questionID", &Question::id},
          {"year", [](const Question* question) { return QString::number(question->year); }},
          {"isMultiple", [](const Question* question) { return question->kind == QuestionKind::multiple; }},
          {"subject", [this](const Question* question) { return subjectName(*question); }},
          {"tint", [this](const Question* question) { return subjectTint(*question); }},
          {"paper", [](const Question* question) { return u"· "_s + shortName(question->paper); }},
          {"stem", &Question::stem},
      } {}

QString PastQuestionsViewModel::subtitle() const {
    return u"2018—2022 客觀題公開題庫，共 %1 題。按年份、科目、題型查找；點擊查看答案與關聯考點。"_s.arg(
        questionTotal());
}

QStringList PastQuestionsViewModel::subjectTitles() const {
    QStringList titles{u"全部科目"_s};
    for (const Subject& subject : app().content().subjects)
        titles.append(subject.name);
    return titles;
}

QString PastQuestionsViewModel::subjectLabel() const {
    const std::optional<Subject> subject = chosen(app().content().subjects, m_choices.subject);
    return subject ? subject->shortName : u"全部科目"_s;
}

QStringList PastQuestionsViewModel::yearTitles() {
    QStringList titles{u"全部"_s};
    for (const qint64 year : years)
        titles.append(QString::number(year));
    return titles;
}

QStringList PastQuestionsViewModel::yearNames() {
    QStringList names = yearTitles();
    // Only the first title is replaced, so each name stays at the place of its chip.
    names.first() = u"全部年份"_s;
    return names;
}

QString PastQuestionsViewModel::countLine() const {
    return u"顯示 %1 題"_s.arg(Format::outOf(m_rows.rowCount(), m_questions.size()));
}

void PastQuestionsViewModel::open(const QString& questionID) {
    m_selectedQuestionID = questionID;
    emit selectionChanged();
}

void PastQuestionsViewModel::update() {
    const QList<Question> questions = app().questions();
    QList<const Question*> filtered = QuestionSelector::matching(questions, criteria());
    std::stable_sort(filtered.begin(), filtered.end(), isNewer);
    m_rows.assign(filtered);
    // Copying the list shares its data, so the pointers taken from `questions` stay good after the
    // local goes. It comes last because the rows point into the old list until `assign` replaces
    // them. Changing `m_questions` in place could detach it and leave the rows pointing elsewhere.
    m_questions = questions;
}

QuestionFilter PastQuestionsViewModel::criteria() const {
    const std::optional<Subject> subject = chosen(app().content().subjects, m_choices.subject);
    return {.subjectID = subject ? std::optional(subject->id) : std::nullopt,
            .year = chosen(years, m_choices.year),
            .kind = chosen(kinds, m_choices.kind),
            .paper = chosen(allPapers, m_choices.paper),
            .search = m_choices.query};
}

QString PastQuestionsViewModel::subjectName(const Question& question) const {
    const Subject* subject = app().subject(question.subjectID);
    // A question whose subject isn't found shows the bare subject ID, and crimson as its tint.
    return subject ? subject->name : question.subjectID;
}

QColor PastQuestionsViewModel::subjectTint(const Question& question) const {
    const Subject* subject = app().subject(question.subjectID);
    return subject ? Color::fromHex(subject->color) : Palette::crimson;
}
