/*
 * Tells QML where the user is in a session, what the main button says and does, and how much time
 * is left. Nearly everything is worked out from the session on each read; the members hold the
 * answer cells, the timer and two confirmation flags. Two signals announce changes: ticked for the
 * time, changed for the rest, so that a passing second does not make QML read every property
 * again.
 */
#pragma once

#include "Tovra2027/Views/Quiz/QuizSessionViewModel.h"

#include <QTimer>

/// The run through a session: where the user is in it, the ways on and out, and the exam's clock.
class QuizViewModel : public QuizSessionViewModel {
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(bool isFinished READ isFinished NOTIFY changed FINAL)
    Q_PROPERTY(int currentIndex READ currentIndex NOTIFY changed FINAL)
    Q_PROPERTY(QString positionText READ positionText NOTIFY changed FINAL)
    Q_PROPERTY(double progress READ progress NOTIFY changed FINAL)
    Q_PROPERTY(QString answeredText READ answeredText NOTIFY changed FINAL)
    Q_PROPERTY(QString answeredOfTotal READ answeredOfTotal NOTIFY changed FINAL)
    Q_PROPERTY(Rows* cells READ cells CONSTANT FINAL)
    Q_PROPERTY(bool offersPrevious READ offersPrevious NOTIFY changed FINAL)
    Q_PROPERTY(bool offersNext READ offersNext NOTIFY changed FINAL)
    Q_PROPERTY(QString stepTitle READ stepTitle NOTIFY changed FINAL)
    Q_PROPERTY(QString stepSymbol READ stepSymbol NOTIFY changed FINAL)
    Q_PROPERTY(bool canTakeStep READ canTakeStep NOTIFY changed FINAL)
    Q_PROPERTY(bool showExitConfirm READ showExitConfirm NOTIFY changed FINAL)
    Q_PROPERTY(bool showFinishConfirm READ showFinishConfirm NOTIFY changed FINAL)
    Q_PROPERTY(QString finishMessage READ finishMessage NOTIFY changed FINAL)
    Q_PROPERTY(QString countdown READ countdown NOTIFY ticked FINAL)
    Q_PROPERTY(bool isTimeShort READ isTimeShort NOTIFY ticked FINAL)

public:
    QuizViewModel();

    bool isFinished() const { return session().isFinished(); }
    int currentIndex() const { return static_cast<int>(session().currentIndex()); }
    QString positionText() const;
    double progress() const;
    QString answeredText() const { return u"已答 %1"_s.arg(session().answeredCount()); }
    QString answeredOfTotal() const;
    Rows* cells() { return &m_cells; }
    // The index counts from 0, so the first question has no way back.
    bool offersPrevious() const { return session().currentIndex() >= 1; }
    /// Only an exam lets a question be passed over; in practice the main button leads on.
    bool offersNext() const { return isExam() && !session().isLastQuestion(); }
    QString stepTitle() const;
    QString stepSymbol() const;
    // Holds back only a submission with nothing selected. An exam's step is handIn, so a paper can
    // be handed in with questions left open.
    bool canTakeStep() const { return step() != Step::submit || !session().currentSelected().isEmpty(); }
    bool showExitConfirm() const { return m_showExitConfirm; }
    bool showFinishConfirm() const { return m_showFinishConfirm; }
    QString finishMessage() const;
    QString countdown() const { return timeString(remainingSeconds()); }
    // True from 299 seconds down; at exactly 300 it is still false.
    bool isTimeShort() const { return remainingSeconds() < 300; }

    Q_INVOKABLE void previous() { session().previous(); }
    Q_INVOKABLE void next() { session().next(); }
    Q_INVOKABLE void jump(int index) { session().jump(index); }
    Q_INVOKABLE void takeStep();
    Q_INVOKABLE void leave();
    // Clears the flag and nothing else; the session goes on. confirmExit() calls it before
    // closing.
    Q_INVOKABLE void cancelExit() { change(m_showExitConfirm, false); }
    Q_INVOKABLE void confirmExit();
    // Raises the flag only; the paper is handed in by handIn(), which QML or the clock calls.
    Q_INVOKABLE void askToHandIn() { change(m_showFinishConfirm, true); }
    Q_INVOKABLE void cancelHandIn() { change(m_showFinishConfirm, false); }
    Q_INVOKABLE void handIn();

signals:
    // Comes from tick(), which start() connects for an exam only, so practice does not emit it.
    void ticked();
    // Comes after a practice answer has been submitted and recorded; an attempt with nothing
    // selected does not get this far.
    void submitted();

private:
    /// What the main button does. It is one button throughout, so the focus stays on it from step to step.
    enum class Step { handIn, submit, next, showResult };

    static QString timeString(qint64 seconds);

    void start() override;
    void update() override;
    Step step() const;
    // A missing limit is read as 0, which countdown() shows as 00:00. Code that must tell the two
    // apart has to ask the session, as tick() does.
    qint64 remainingSeconds() const { return session().remainingSeconds(app().now()).value_or(0); }
    void submitPractice();
    void tick();

    // One row for each question of the session; whether it is answered is looked up by question
    // ID, not stored in the row.
    RowModel<Question> m_cells;
    QTimer m_clock;
    // Both flags start out lowered and belong to this screen, not to the session.
    bool m_showExitConfirm = false;
    bool m_showFinishConfirm = false;
};
