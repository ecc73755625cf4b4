/*
 * Holds the state of the knowledge library screen: the three filters, the open card and the two
 * row models drawn from them. Changes to a single filter or to the open card go through `change`;
 * `update` is where the rows are rebuilt. The models are members whose addresses do not change, so
 * `rail` and `cards` are constant properties while their rows vary.
 */
#pragma once

#include "Tovra2027/Views/Model/CategoryChips.h"
#include "Tovra2027/Views/Model/ViewModel.h"

#include <QColor>

class KnowledgeViewModel : public ViewModel {
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(QString subtitle READ subtitle NOTIFY changed FINAL)
    Q_PROPERTY(QString readCount READ readCount NOTIFY changed FINAL)
    Q_PROPERTY(QString query READ query NOTIFY changed FINAL)
    Q_PROPERTY(QStringList categories READ categories CONSTANT FINAL)
    Q_PROPERTY(int category READ category NOTIFY changed FINAL)
    Q_PROPERTY(QString shownCount READ shownCount NOTIFY changed FINAL)
    Q_PROPERTY(QString subjectNote READ subjectNote NOTIFY changed FINAL)
    Q_PROPERTY(bool showsDetail READ showsDetail NOTIFY changed FINAL)
    Q_PROPERTY(QString selectedKP READ selectedKP NOTIFY changed FINAL)
    Q_PROPERTY(Rows* rail READ rail CONSTANT FINAL)
    Q_PROPERTY(Rows* cards READ cards CONSTANT FINAL)

public:
    KnowledgeViewModel();

    QString subtitle() const;
    QString readCount() const;
    QString query() const { return m_query; }
    static QStringList categories() { return CategoryChips::titles(); }
    int category() const { return m_category; }
    // Counts the rows that passed the filters, whereas `subtitle` gives the size of the whole
    // library.
    QString shownCount() const;
    /// Empty while the whole library is on show.
    QString subjectNote() const;
    // Whether a card is open follows from `m_selectedKP` alone, so there is no separate flag to
    // keep in step.
    bool showsDetail() const { return m_selectedKP.has_value(); }
    QString selectedKP() const { return m_selectedKP.value_or(QString()); }
    Rows* rail() { return &m_rail; }
    Rows* cards() { return &m_cards; }

    Q_INVOKABLE void selectSubject(int railIndex);
    Q_INVOKABLE void selectCategory(int chip) { change(m_category, chip); }
    Q_INVOKABLE void search(const QString& query) { change(m_query, query); }
    Q_INVOKABLE void clearFilters();
    // The id is stored as given, without checking that it names a card.
    Q_INVOKABLE void open(const QString& pointID) { change(m_selectedKP, pointID); }
    Q_INVOKABLE void close() { change(m_selectedKP, std::nullopt); }

signals:
    /// The rail has chosen other cards, which are to be read from the top.
    void subjectChanged();

private:
    // One row of the rail. Its card count and whether it is selected are not stored here but
    // worked out by the model's role functions.
    struct RailEntry {
        /// None for the whole library.
        std::optional<QString> subjectID;
        QString title;
        QString symbol;
        QColor tint;
    };

    void update() override;
    /// Opens the card that another screen has asked for.
    void consumeSelection();
    qsizetype cardCount(const RailEntry& entry) const;
    QList<KnowledgePoint> filteredKnowledge() const;

    std::optional<QString> m_selectedSubject;
    std::optional<QString> m_selectedKP;
    QString m_query;
    // An index into `categories`; 0 is what clearing the filters returns to.
    int m_category = 0;

    RowModel<RailEntry> m_rail;
    RowModel<KnowledgePoint> m_cards;
};
