/*
 * Gives a detail sheet the contents of one knowledge card. Writing `pointID` runs `show`, which
 * replaces the copy in `m_point`; most getters read that copy, while the subject's name and the
 * bookmark are looked up in the application model when asked for.
 */
#pragma once

#include "Tovra2027/Views/Model/ViewModel.h"

class KnowledgeDetailViewModel : public ViewModel {
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(QString pointID READ pointID WRITE show NOTIFY changed REQUIRED FINAL)
    Q_PROPERTY(QString subjectName READ subjectName NOTIFY changed FINAL)
    Q_PROPERTY(QString title READ title NOTIFY changed FINAL)
    Q_PROPERTY(bool isNew READ isNew NOTIFY changed FINAL)
    Q_PROPERTY(QString frequency READ frequency NOTIFY changed FINAL)
    Q_PROPERTY(QString importance READ importance NOTIFY changed FINAL)
    Q_PROPERTY(QString summary READ summary NOTIFY changed FINAL)
    Q_PROPERTY(QStringList rules READ rules NOTIFY changed FINAL)
    Q_PROPERTY(QStringList lawBasis READ lawBasis NOTIFY changed FINAL)
    Q_PROPERTY(QStringList traps READ traps NOTIFY changed FINAL)
    Q_PROPERTY(QString memoryHook READ memoryHook NOTIFY changed FINAL)
    Q_PROPERTY(QString source READ source NOTIFY changed FINAL)
    Q_PROPERTY(bool isBookmarked READ isBookmarked NOTIFY changed FINAL)

public:
    // The id of the card last found, which is not the id last written if that one named no card.
    QString pointID() const { return m_point.id; }
    /// Records the card as read. An id that names no card changes nothing.
    void show(const QString& pointID);

    QString subjectName() const;
    QString title() const { return m_point.title; }
    bool isNew() const { return m_point.isNew; }
    QString frequency() const { return m_point.frequency; }
    QString importance() const;
    QString summary() const { return m_point.summary; }
    QStringList rules() const { return m_point.rules; }
    QStringList lawBasis() const { return m_point.lawBasis; }
    QStringList traps() const { return m_point.traps; }
    QString memoryHook() const { return m_point.memoryHook; }
    QString source() const;
    // Kept in the store under the card's id, not in the card, so the copy in `m_point` cannot go
    // stale in this respect.
    bool isBookmarked() const { return app().store().isKnowledgeBookmarked(m_point.id); }

    Q_INVOKABLE void toggleBookmark() { app().store().toggleKnowledgeBookmark(m_point.id); }
    /// Closes the sheet at once; the practice follows when it has gone.
    Q_INVOKABLE void practise();

signals:
    // Emitted by `practise` once the practice has been handed to the application model.
    void dismissed();

private:
    // Default-constructed until `show` first finds a card.
    KnowledgePoint m_point;
};
