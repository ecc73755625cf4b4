/*
 * Exposes the mistakes screen's lists and forwards its buttons to the application model. The lists
 * are members that live as long as this object, so their pointers are constant and only their rows
 * change, while the total is text that has to be announced through `changed`.
 */
#pragma once

#include "Tovra2027/Views/Model/StatRows.h"
#include "Tovra2027/Views/Model/ViewModel.h"

class MistakesViewModel : public ViewModel {
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(Rows* stats READ stats CONSTANT FINAL)
    Q_PROPERTY(QString wrongTotal READ wrongTotal NOTIFY changed FINAL)
    Q_PROPERTY(Rows* recentWrong READ recentWrong CONSTANT FINAL)

public:
    MistakesViewModel();

    Rows* stats() { return &m_stats; }
    QString wrongTotal() const;
    Rows* recentWrong() { return &m_recentWrong; }

    Q_INVOKABLE void startWrongReview() { app().startWrongReview(); }
    Q_INVOKABLE void startFavoriteReview() { app().startFavoriteReview(); }
    Q_INVOKABLE void startDueReview() { app().startDueReview(); }
    Q_INVOKABLE void redo(int row);

private:
    void update() override;
    QString subjectName(const Question& question) const;

    StatRows m_stats;
    RowModel<Question> m_recentWrong;
};
