/*
 * Keeps a cursor day that moves by days or months, and derives both titles and the grid from it. A
 * new draft puts the cursor on its date if that is valid; choosing, by the cursor or by a row of
 * the grid, writes the day into the draft.
 */
#pragma once

#include "Tovra2027/Views/Model/ViewModel.h"
#include "Tovra2027/Views/Settings/DateDraft.h"

#include <QPointer>

/// Six weeks around the month of a cursor. The draft changes only when a day is chosen.
class MonthCalendarViewModel : public ViewModel {
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(DateDraft* draft READ draft WRITE setDraft NOTIFY changed REQUIRED FINAL)
    Q_PROPERTY(QString monthTitle READ monthTitle NOTIFY changed FINAL)
    Q_PROPERTY(QString cursorTitle READ cursorTitle NOTIFY changed FINAL)
    Q_PROPERTY(Rows* days READ days CONSTANT FINAL)

public:
    MonthCalendarViewModel();

    DateDraft* draft() const { return m_draft; }
    void setDraft(DateDraft* draft);
    QString monthTitle() const { return m_cursor.toString(u"yyyy 年 M 月"); }
    QString cursorTitle() const { return title(m_cursor); }
    Rows* days() { return &m_days; }

    Q_INVOKABLE void moveDays(int days) { change(m_cursor, m_cursor.addDays(days)); }
    // A day that the target month lacks becomes its last: 31 January 2027 moves to 28 February,
    // and back again to 28 January.
    Q_INVOKABLE void moveMonths(int months) { change(m_cursor, m_cursor.addMonths(months)); }
    Q_INVOKABLE void chooseCursor() { choose(m_cursor); }
    Q_INVOKABLE void chooseDay(int index) { choose(m_days.records().value(index)); }

private:
    static QString title(QDate day) { return day.toString(u"yyyy 年 M 月 d 日"); }

    // Until this or a valid draft sets it, the cursor is a null date, which has no month to lay
    // out.
    void start() override { m_cursor = today(); }
    void update() override;
    QDate today() const { return app().calendar().date(app().now()); }
    void choose(QDate day);

    // Not owned; becomes null by itself when the draft is destroyed.
    QPointer<DateDraft> m_draft;
    QDate m_cursor;
    RowModel<QDate> m_days;
};
