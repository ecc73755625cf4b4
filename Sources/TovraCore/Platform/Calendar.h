#pragma once

#include "TovraCore/Platform/Instant.h"

#include <QTimeZone>

/// The Gregorian calendar in one time zone. Count days on `QDate` and come back through `startOfDay`:
/// that is right across daylight-saving changes, where adding 86400 seconds is not.
class Calendar {
public:
    explicit Calendar(const QTimeZone& zone) : m_zone(zone) {}

    /// The calendar of the system's time zone.
    static Calendar current();

    QDate date(Instant instant) const;
    QTime time(Instant instant) const;

    /// The first moment of the day, also where the clocks skip or repeat midnight.
    Instant startOfDay(QDate day) const;

    /// The first moment at which the clocks show `time` on `day`, or the moment they jump over it.
    Instant instant(QDate day, QTime time) const;

    /// `instant` in a `QLocale` date pattern, with Traditional Chinese names.
    QString format(Instant instant, QStringView pattern) const;

private:
    /// What the clocks show, as a UTC value so that Qt applies no zone of its own.
    QDateTime wallClock(Instant instant) const;
    int offset(Instant instant) const;

    QTimeZone m_zone;
};
