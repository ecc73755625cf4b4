/*
 * Takes one case through writing, reading ahead and handing in, and `m_stage` decides what the
 * other methods do. `start()` copies the active case, fills in what the store holds for it and
 * starts the clock. The clock raises `m_elapsed` in memory alone; it reaches the store with
 * `handIn()`.
 */
#include "Tovra2027/Views/CasePractice/CasePracticeViewModel.h"

#include "TovraCore/Platform/Counting.h"

using namespace std::chrono_literals;

// `constLast()` needs a list that is not empty, which holds here: the rows are assigned from
// `m_item.questions`, so where there is a row there is a last question.
CasePracticeViewModel::CasePracticeViewModel()
    : m_questions{
          {"prompt", &SubQuestion::prompt},
          {"referenceAnswer", &SubQuestion::referenceAnswer},
          {"scoringPoints", &SubQuestion::scoringPoints},
          {"ticks", [this](const SubQuestion& question) { return ticks(question); }},
          {"isLast", [this](const SubQuestion& question) { return question.id == m_item.questions.constLast().id; }},
      } {}

QString CasePracticeViewModel::lengthAdvice() const {
    return m_item.minimumWords ? u"建議 %1 字以上"_s.arg(*m_item.minimumWords) : QString();
}

QString CasePracticeViewModel::essayAdvice() const {
    return m_item.minimumWords && !submitted() ? u"論述題建議 %1 字以上"_s.arg(*m_item.minimumWords) : QString();
}

void CasePracticeViewModel::setAnswer(const QString& answer) {
    m_answer = answer;
    emit answerChanged();
}

void CasePracticeViewModel::readAhead() {
    emit aboutToStopWriting();
    change(m_stage, Stage::readingAhead);
}

void CasePracticeViewModel::handIn() {
    // Comes before the answer is looked at, so that text the editor reports in reply still counts,
    // both for the empty check and for what is recorded.
    emit aboutToStopWriting();
    if (m_answer.trimmed().isEmpty()) {
        app().showToast(u"先寫下你的答案，再交卷"_s, ToastMessage::Kind::warning);
        return;
    }
    app().store().recordCaseSubmission(m_item.id, m_answer, m_elapsed, {});
    change(m_stage, Stage::handedIn);
}

void CasePracticeViewModel::write() {
    // Coming back from reading ahead skips this and keeps answer, ticks and time.
    if (submitted()) {
        setAnswer({});
        m_checked.clear();
        m_elapsed = 0;
        emit elapsedChanged();
    }
    change(m_stage, Stage::writing);
}

void CasePracticeViewModel::togglePoint(int question, int point) {
    const QString key = m_item.questions.at(question).pointKey(point);
    // `insert` tells whether the key was new; if it was there already, this toggle takes it out.
    if (!m_checked.insert(key).second)
        m_checked.erase(key);
    app().store().updateCaseChecks(m_item.id, QStringList(m_checked.begin(), m_checked.end()));
}

void CasePracticeViewModel::tick() {
    // The timer runs on in each stage, but time counts only while writing.
    if (showReference())
        return;
    increase(m_elapsed);
    emit elapsedChanged();
}

void CasePracticeViewModel::start() {
    m_item = app().activeCasePractice().value_or(SubjectiveCase());
    load();
    connect(&m_clock, &QTimer::timeout, this, &CasePracticeViewModel::tick);
    m_clock.setTimerType(Qt::PreciseTimer);
    m_clock.start(1s);
}

void CasePracticeViewModel::load() {
    const auto stored = app().store().caseSubmission(m_item.id);
    if (!stored)
        return;
    m_answer = stored->answer;
    m_elapsed = stored->elapsedSeconds;
    // A record without `submittedAt` is taken up again as unfinished writing.
    m_stage = stored->submittedAt ? Stage::handedIn : Stage::writing;
    m_checked.insert(stored->checkedPoints.begin(), stored->checkedPoints.end());
}

QList<bool> CasePracticeViewModel::ticks(const SubQuestion& question) const {
    QList<bool> ticks;
    for (qsizetype point = 0; point < question.scoringPoints.size(); ++point)
        ticks.append(m_checked.contains(question.pointKey(point)));
    return ticks;
}
