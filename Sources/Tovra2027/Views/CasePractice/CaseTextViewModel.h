/*
 * Gives QML the texts of one case as constant properties, nearly all read straight from the copy
 * in `m_item`. Constant properties have no change signal, so `start()` has to fill the copy before
 * a binding first reads them; a later change to `m_item` would not reach the screen.
 */
#pragma once

#include "Tovra2027/Views/Model/ViewModel.h"

/// The case as it is set. It is a copy, since the application model has dropped the case while the screen fades out.
class CaseTextViewModel : public ViewModel {
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(QString title READ title CONSTANT FINAL)
    Q_PROPERTY(QString suggestedTime READ suggestedTime CONSTANT FINAL)
    Q_PROPERTY(bool isRecall READ isRecall CONSTANT FINAL)
    Q_PROPERTY(QString type READ type CONSTANT FINAL)
    Q_PROPERTY(QString difficultyText READ difficultyText CONSTANT FINAL)
    Q_PROPERTY(Rows* subjects READ subjects CONSTANT FINAL)
    Q_PROPERTY(QStringList facts READ facts CONSTANT FINAL)
    Q_PROPERTY(QStringList prompts READ prompts CONSTANT FINAL)
    Q_PROPERTY(QStringList instructions READ instructions CONSTANT FINAL)
    Q_PROPERTY(QString answerNote READ answerNote CONSTANT FINAL)

public:
    CaseTextViewModel();

    QString title() const { return m_item.title; }
    QString suggestedTime() const { return u"建議 %1 分鐘"_s.arg(m_item.timeLimitMinutes); }
    bool isRecall() const { return m_item.isRecall; }
    QString type() const { return m_item.type; }
    QString difficultyText() const { return u"難度 %1 / 5"_s.arg(m_item.difficulty); }
    // Points at a member, so the rows live no longer than this view model.
    Rows* subjects() { return &m_subjects; }
    QStringList facts() const { return m_item.facts; }
    QStringList prompts() const;
    QStringList instructions() const { return m_item.instructions; }
    QString answerNote() const { return m_item.answerNote; }

private:
    // Without an active case, `m_item` becomes a default `SubjectiveCase` and the getters read
    // from that.
    void start() override;

    SubjectiveCase m_item;
    RowModel<Subject> m_subjects;
};
