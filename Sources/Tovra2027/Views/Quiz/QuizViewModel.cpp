/*
 * Leads the user through a session and out of it. takeStep() asks step() what the main button
 * means at the moment and acts on it. Leaving or handing in an exam goes through a confirmation
 * flag, while practice closes at once. In an exam a one-second timer and the application's own
 * changes both run tick(), which hands the paper in when the time is up.
 */
#include "Tovra2027/Views/Quiz/QuizViewModel.h"

#include "Tovra2027/Views/Style/Format.h"
#include "TovraCore/Platform/Counting.h"

using namespace std::chrono_literals;

namespace {

// Holds views of string literals, which live as long as the program, so the table can be
// constexpr; the getters make a QString on demand.
struct StepFace {
    QStringView title;
    QStringView symbol;
};

/// In the order of `Step`.
constexpr std::array<StepFace, 4> stepFaces{{
    {u"交卷", u"checkmark.seal"},
    {u"提交答案", u"checkmark.circle"},
    {u"下一題", u"chevron.right"},
    {u"查看結果", u"flag.checkered"},
}};

} // namespace

QuizViewModel::QuizViewModel()
    : m_cells{{"isAnswered", [this](const Question& question) { return !session().selected(question.id).isEmpty(); }}} {
}

QString QuizViewModel::positionText() const {
    return u"第 %1 題"_s.arg(Format::outOf(session().currentNumber(), session().totalCount()));
}

double QuizViewModel::progress() const {
    return fraction(session().currentNumber(), session().totalCount());
}

QString QuizViewModel::answeredOfTotal() const {
    return Format::outOf(session().answeredCount(), session().totalCount());
}

QString QuizViewModel::stepTitle() const {
    // The enum value is the index: Step::next is 2 and picks the third face. A new step needs a
    // face at the same position.
    return stepFaces[static_cast<std::size_t>(step())].title.toString();
}

QString QuizViewModel::stepSymbol() const {
    return stepFaces[static_cast<std::size_t>(step())].symbol.toString();
}

QString QuizViewModel::finishMessage() const {
    return u"尚有 %1 題未作答；未作答按 0 分計。交卷後不可修改。"_s.arg(
        std::max<qint64>(session().totalCount() - session().answeredCount(), 0));
}

void QuizViewModel::takeStep() {
    // The screen outlives the session while it fades out, and a press in that time must not submit
    // or finish anything.
    if (!isActive())
        return;
    switch (step()) {
    case Step::handIn:
        return askToHandIn();
    case Step::submit:
        return submitPractice();
    case Step::next:
        return next();
    case Step::showResult:
        return session().finish(app().now());
    }
}

void QuizViewModel::leave() {
    if (isExam())
        change(m_showExitConfirm, true);
    else
        close();
}

void QuizViewModel::confirmExit() {
    cancelExit();
    close();
}

void QuizViewModel::handIn() {
    // The clock can call this while the confirmation is open, so the flag is cleared whether or
    // not the paper is still active.
    cancelHandIn();
    // A paper that was left records nothing, even if its time runs out while the screen fades.
    if (isActive())
        app().finishExam(session());
}

QString QuizViewModel::timeString(qint64 seconds) {
    // Below an hour the hours are left out: 3599 gives 59:59, 3600 gives 1:00:00 and 3725 gives
    // 1:02:05.
    if (seconds < 3600)
        return QString::asprintf("%02lld:%02lld", seconds / 60, seconds % 60);
    return QString::asprintf("%lld:%02lld:%02lld", seconds / 3600, seconds % 3600 / 60, seconds % 60);
}

void QuizViewModel::start() {
    // Must come first: it sets the session that isExam() reads on the next line.
    QuizSessionViewModel::start();
    if (!isExam())
        return;
    connect(&m_clock, &QTimer::timeout, this, &QuizViewModel::tick);
    // Coming back to the window is announced too, so the time is right at once after the machine has slept.
    connect(&app(), &AppModel::changed, this, &QuizViewModel::tick);
    m_clock.setTimerType(Qt::PreciseTimer);
    m_clock.start(1s);
}

void QuizViewModel::update() {
    m_cells.assign(session().questions());
    if (isFinished())
        m_clock.stop();
}

QuizViewModel::Step QuizViewModel::step() const {
    // The order matters: an exam has one step throughout, and in practice an answer must be
    // submitted before the last question can lead to the result.
    if (isExam())
        return Step::handIn;
    if (!session().currentSubmitted())
        return Step::submit;
    return session().isLastQuestion() ? Step::showResult : Step::next;
}

void QuizViewModel::submitPractice() {
    const Question* question = session().currentQuestion();
    if (!question)
        return;
    const QStringList selected = session().currentSelected();
    // canTakeStep() is false in this case, but takeStep() does not check it, so an empty selection
    // is caught here and nothing is recorded.
    if (selected.isEmpty()) {
        app().showToast(u"先選擇答案，再提交"_s, ToastMessage::Kind::warning);
        return;
    }
    session().submitCurrent();
    app().store().recordAttempt(*question, selected, 0, session().mode());
    emit submitted();
}

void QuizViewModel::tick() {
    emit ticked();
    // The session's value is optional, and an empty one does not equal 0, so a session without a
    // time limit is not handed in.
    if (session().remainingSeconds(app().now()) == 0)
        handIn();
}
