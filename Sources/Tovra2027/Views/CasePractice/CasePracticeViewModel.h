#pragma once

#include "Tovra2027/Views/Model/ViewModel.h"

#include <QTimer>

#include <set>

/// The work on one case: writing against the clock, reading ahead, handing in and ticking scoring points.
/// Only a hand-in and a tick are saved.
class CasePracticeViewModel : public ViewModel {
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(bool submitted READ submitted NOTIFY changed FINAL)
    Q_PROPERTY(bool showReference READ showReference NOTIFY changed FINAL)
    Q_PROPERTY(QString timeString READ timeString NOTIFY elapsedChanged FINAL)
    Q_PROPERTY(QString lengthText READ lengthText NOTIFY answerChanged FINAL)
    Q_PROPERTY(QString lengthAdvice READ lengthAdvice CONSTANT FINAL)
    Q_PROPERTY(QString essayAdvice READ essayAdvice NOTIFY changed FINAL)
    Q_PROPERTY(Rows* questions READ questions CONSTANT FINAL)

public:
    CasePracticeViewModel();

    bool submitted() const { return m_stage == Stage::handedIn; }
    bool showReference() const { return m_stage != Stage::writing; }
    QString timeString() const { return QString::asprintf("%02lld:%02lld", m_elapsed / 60, m_elapsed % 60); }
    QString lengthText() const { return u"%1 字"_s.arg(Text::length(m_answer)); }
    /// Both are empty when there is no advice to give.
    QString lengthAdvice() const;
    QString essayAdvice() const;
    Rows* questions() { return &m_questions; }

    /// Not a property: an editor starts from it, and would lose its cursor and history if it were set again.
    Q_INVOKABLE QString answer() const { return m_answer; }
    Q_INVOKABLE void setAnswer(const QString& answer);
    Q_INVOKABLE void readAhead();
    Q_INVOKABLE void handIn();
    /// Goes on with the answer, or after a hand-in starts it afresh.
    Q_INVOKABLE void write();
    Q_INVOKABLE void togglePoint(int question, int point);
    Q_INVOKABLE void close() { app().setActiveCasePractice(std::nullopt); }
    /// A second has passed.
    void tick();

signals:
    void answerChanged();
    void elapsedChanged();
    /// The editor's last chance to report text that is still being composed.
    void aboutToStopWriting();

private:
    enum class Stage { writing, readingAhead, handedIn };

    void start() override;
    void update() override { m_questions.assign(m_item.questions); }
    void load();
    QList<bool> ticks(const SubQuestion& question) const;

    SubjectiveCase m_item;
    RowModel<SubQuestion> m_questions;
    QTimer m_clock;
    Stage m_stage = Stage::writing;
    QString m_answer;
    qint64 m_elapsed = 0;
    std::set<QString> m_checked;
};
