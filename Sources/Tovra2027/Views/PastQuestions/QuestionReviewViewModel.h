/*
 * Presents a single question for review: its text, options, answer and linked knowledge, with
 * actions to mark it, practise it or follow a link. Setting the ID looks the question up and
 * stores a whole copy, from which the getters read and `update()` refills the three row models.
 * Only the favourite mark is read from the app's store each time.
 */
#pragma once

#include "Tovra2027/Views/Model/QuestionText.h"
#include "Tovra2027/Views/Model/ViewModel.h"

#include <QColor>

class QuestionReviewViewModel : public ViewModel {
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(QString questionID READ questionID WRITE setQuestionID NOTIFY changed FINAL)
    Q_PROPERTY(QString eyebrow READ eyebrow NOTIFY changed FINAL)
    Q_PROPERTY(Rows* badges READ badges CONSTANT FINAL)
    Q_PROPERTY(QString stem READ stem NOTIFY changed FINAL)
    Q_PROPERTY(Rows* options READ options CONSTANT FINAL)
    Q_PROPERTY(QString analysis READ analysis NOTIFY changed FINAL)
    Q_PROPERTY(bool hasKnowledge READ hasKnowledge NOTIFY changed FINAL)
    Q_PROPERTY(Rows* knowledge READ knowledge CONSTANT FINAL)
    Q_PROPERTY(QString sourceLine READ sourceLine NOTIFY changed FINAL)
    Q_PROPERTY(bool isFavorite READ isFavorite NOTIFY changed FINAL)

public:
    QuestionReviewViewModel();

    // Gives the question actually shown: after an ID that isn't found was set, it still returns
    // the former one.
    QString questionID() const { return m_question.id; }
    /// An id that names no question changes nothing, so a sheet that is closing keeps its content.
    void setQuestionID(const QString& id) { change(m_question, app().question(id).value_or(m_question)); }
    QString eyebrow() const;
    Rows* badges() { return &m_badges; }
    QString stem() const { return m_question.stem; }
    Rows* options() { return &m_options; }
    // A question without an analysis reads as an empty string, so the view needs no separate flag.
    QString analysis() const { return m_question.analysis.value_or(QString()); }
    bool hasKnowledge() const { return !m_question.knowledgeIDs.isEmpty(); }
    Rows* knowledge() { return &m_knowledge; }
    QString sourceLine() const { return QuestionText::source(m_question); }
    bool isFavorite() const { return app().store().isFavorite(m_question.id); }

    // The mark lives in the store alone; no copy here has to be kept in step.
    Q_INVOKABLE void toggleFavorite() { app().store().toggleFavorite(m_question.id); }
    Q_INVOKABLE void practise();
    Q_INVOKABLE void openKnowledge(const QString& id);

signals:
    /// The sheet is to close, since something else is about to take the window.
    void leaving();

private:
    struct Badge {
        QString title;
        QColor tint;
    };

    void update() override;

    // Held by value, so it stays whole when the app's questions are replaced. It is default-made
    // until a first ID is found.
    Question m_question;
    RowModel<Badge> m_badges;
    RowModel<QuestionOption> m_options;
    RowModel<KnowledgePoint> m_knowledge;
};
