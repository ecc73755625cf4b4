/*
 * Keeps the date as its typed text and parses the day from it anew each time, while stepping and
 * picking a day rewrite that text through `edit`.
 */
#include "Tovra2027/Views/Settings/DateDraft.h"

#include "TovraCore/Models/DateKey.h"
#include "TovraCore/Platform/Text.h"

#include <QRegularExpression>

QDate DateDraft::parse(const QString& text) {
    // The branch reset `(?|` numbers month and day 2 and 3 in both the separated and the
    // eight-digit form.
    static const QRegularExpression pattern(
        uR"(\A([1-9]\d{3})(?| *[-/.。年 ] *(\d\d?) *[-/.。月 ] *(\d\d?) *日?|(\d\d)(\d\d))\z)"_s);
    // A Chinese input method may give full-width digits and marks.
    const auto match = pattern.match(text.normalized(QString::NormalizationForm_KC).trimmed());
    // Without a match the captures are empty and read as 0, and QDate(0, 0, 0) is invalid, as is
    // 2027-02-30.
    return {match.captured(1).toInt(), match.captured(2).toInt(), match.captured(3).toInt()};
}

void DateDraft::setDate(QDate date) {
    edit(DateKey::string(date));
}

void DateDraft::edit(const QString& text) {
    m_text = text;
    emit changed();
}

void DateDraft::step(int days) {
    if (isValid())
        setDate(date().addDays(days));
}

void DateDraft::setShowCalendar(bool show) {
    if (std::exchange(m_showCalendar, show) != show)
        emit changed();
}
