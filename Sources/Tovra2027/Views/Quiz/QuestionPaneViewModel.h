/*
 * Gives QML the question on show, the state of its answer and the actions open to the user. The
 * wording comes from copies that update() makes, while the selection, the reveal and the favourite
 * mark are read from the session or the store each time. The actions likewise go to the session,
 * the store or the application and do not touch the copies.
 */
#pragma once

#include "Tovra2027/Views/Model/QuestionText.h"
#include "Tovra2027/Views/Quiz/QuizSessionViewModel.h"

#include <QColor>

/// The session's current question, with its options and its explanation.
class QuestionPaneViewModel : public QuizSessionViewModel {
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(bool hasQuestion READ hasQuestion NOTIFY changed FINAL)
    Q_PROPERTY(bool isFavorite READ isFavorite NOTIFY changed FINAL)
    Q_PROPERTY(QString year READ year NOTIFY changed FINAL)
    Q_PROPERTY(QString subjectName READ subjectName NOTIFY changed FINAL)
    Q_PROPERTY(QColor subjectColor READ subjectColor NOTIFY changed FINAL)
    Q_PROPERTY(QString kindName READ kindName NOTIFY changed FINAL)
    Q_PROPERTY(bool isMultiple READ isMultiple NOTIFY changed FINAL)
    Q_PROPERTY(QString provenance READ provenance NOTIFY changed FINAL)
    Q_PROPERTY(QString stem READ stem NOTIFY changed FINAL)
    Q_PROPERTY(Rows* options READ options CONSTANT FINAL)
    Q_PROPERTY(bool isRevealed READ isRevealed NOTIFY changed FINAL)
    Q_PROPERTY(bool isCorrect READ isCorrect NOTIFY changed FINAL)
    Q_PROPERTY(QString correctAnswer READ correctAnswer NOTIFY changed FINAL)
    Q_PROPERTY(QString yourAnswer READ yourAnswer NOTIFY changed FINAL)
    /// The explanation's verdict in words, for assistive technology; empty until the answer is revealed.
    Q_PROPERTY(QString verdict READ verdict NOTIFY changed FINAL)
    Q_PROPERTY(QString analysis READ analysis NOTIFY changed FINAL)
    Q_PROPERTY(bool isLinked READ isLinked NOTIFY changed FINAL)
    Q_PROPERTY(Rows* links READ links CONSTANT FINAL)
    Q_PROPERTY(QString source READ source NOTIFY changed FINAL)

public:
    QuestionPaneViewModel();

    // Asks the session, because m_question holds a default Question when there is no current one
    // and cannot tell the difference.
    bool hasQuestion() const { return session().currentQuestion() != nullptr; }
    bool isFavorite() const { return app().store().isFavorite(m_question.id); }
    QString year() const { return QString::number(m_question.year); }
    /// Empty for an unknown subject.
    QString subjectName() const { return m_subject.name; }
    QColor subjectColor() const;
    QString kindName() const { return displayName(m_question.kind); }
    bool isMultiple() const { return m_question.kind == QuestionKind::multiple; }
    QString provenance() const;
    QString stem() const { return m_question.stem; }
    Rows* options() { return &m_options; }
    bool isRevealed() const { return session().currentRevealed(); }
    // Judges whatever is selected at the moment, even before the answer is revealed; verdict() is
    // the one that waits for the reveal.
    bool isCorrect() const;
    QString correctAnswer() const { return QuestionText::correctAnswer(m_question); }
    QString yourAnswer() const { return QuestionText::yourAnswer(session().currentSelected()); }
    QString verdict() const;
    QString analysis() const { return m_question.analysis.value_or(QString()); }
    // Looks at the IDs listed in the question, not at the rows that update() put into m_links.
    bool isLinked() const { return !m_question.knowledgeIDs.isEmpty(); }
    Rows* links() { return &m_links; }
    QString source() const { return QuestionText::source(m_question); }

    // Passes the label on without checking it or the reveal; pressKey() makes its own checks
    // before it comes here.
    Q_INVOKABLE void select(const QString& label) { session().select(label); }
    /// Selects the option whose letter was pressed, if any.
    Q_INVOKABLE void pressKey(int key, int modifiers, bool isAutoRepeat);
    Q_INVOKABLE void toggleFavorite() { app().store().toggleFavorite(m_question.id); }
    Q_INVOKABLE void openKnowledge(const QString& id) { app().openKnowledge(id); }

signals:
    // Emitted after a key press has selected an option, but not when QML calls select() itself, so
    // a receiver can tell the two apart.
    void selectedByKey();

private:
    void update() override;

    // Default-constructed while the session has no current question, which spares the getters a
    // null check.
    Question m_question;
    // Looked up by the question's subjectID in update(), so it must be set again whenever the
    // question changes.
    Subject m_subject;
    RowModel<QuestionOption> m_options;
    RowModel<KnowledgePoint> m_links;
};
