/*
 * Lays out the grid of days around the cursor and hands a chosen day to the draft, whose calendar
 * it then hides.
 */
#include "Tovra2027/Views/Settings/MonthCalendarViewModel.h"

MonthCalendarViewModel::MonthCalendarViewModel()
    : m_days{
          {"title", &title},
          {"number", [](QDate day) { return day.day(); }},
          {"isInMonth", [this](QDate day) { return day.month() == m_cursor.month(); }},
          {"isCursor", [this](QDate day) { return day == m_cursor; }},
          {"isToday", [this](QDate day) { return day == today(); }},
          {"isSelected", [this](QDate day) { return m_draft && day == m_draft->date(); }},
      } {}

void MonthCalendarViewModel::setDraft(DateDraft* draft) {
    m_draft = draft;
    if (draft && draft->isValid())
        m_cursor = draft->date();
    refresh();
}

void MonthCalendarViewModel::update() {
    const QDate first(m_cursor.year(), m_cursor.month(), 1);
    // Qt counts Monday as 1, so a month that starts on a Wednesday goes back 1 - 3 = -2 days to
    // its Monday.
    QList<QDate> days{first.addDays(Qt::Monday - first.dayOfWeek())};
    // A 31-day month that starts on a Sunday needs 6 + 31 = 37 cells, so six weeks hold every
    // month.
    while (days.size() < 42)
        days.append(days.last().addDays(1));
    m_days.assign(days);
}

void MonthCalendarViewModel::choose(QDate day) {
    m_draft->setDate(day);
    m_draft->setShowCalendar(false);
}
