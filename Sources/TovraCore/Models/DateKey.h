#pragma once

#include "TovraCore/Platform/Calendar.h"

/// Day keys, "yyyy-MM-dd": the names under which daily activity and plan weeks are filed.
namespace DateKey {

inline QString string(QDate date) {
    return QString::asprintf("%04d-%02d-%02d", date.year(), date.month(), date.day());
}

inline QString string(Instant instant, const Calendar& calendar) {
    return string(calendar.date(instant));
}

/// The day a key names; invalid for any other text.
inline QDate date(QStringView key) {
    const QDate date = QDate::fromString(key, Qt::ISODate);
    return string(date) == key ? date : QDate();
}

/// The start of the day that contains `instant`.
inline Instant day(Instant instant, const Calendar& calendar) {
    return calendar.startOfDay(calendar.date(instant));
}

} // namespace DateKey
