#include "TovraCore/Platform/Calendar.h"

#include <QLocale>

#include <algorithm>
#include <cmath>

Calendar Calendar::current() {
    const QTimeZone zone = QTimeZone::systemTimeZone();
    return Calendar(zone.isValid() ? zone : QTimeZone(QDateTime::currentDateTime().offsetFromUtc()));
}

QDate Calendar::date(Instant instant) const {
    return wallClock(instant).date();
}

QTime Calendar::time(Instant instant) const {
    return wallClock(instant).time();
}

Instant Calendar::startOfDay(QDate day) const {
    return instant(day, QTime(0, 0));
}

Instant Calendar::instant(QDate day, QTime time) const {
    // Around a change of the clocks two offsets are in play; elsewhere both candidates are the same.
    constexpr double oneDay = 86400;
    const QDateTime wanted(day, time, Qt::UTC);
    const Instant asUTC = Instant::fromDateTime(wanted);
    auto [earlier, later] = std::minmax({asUTC - offset(asUTC - oneDay), asUTC - offset(asUTC + oneDay)});
    if (earlier == later || wallClock(earlier) >= wanted)
        return earlier;

    // Where the clocks skip the wanted time, the jump lies somewhere between the two.
    while (later - earlier > 1 && wallClock(later) > wanted) {
        const Instant middle = earlier + std::ceil((later - earlier) / 2);
        (wallClock(middle) < wanted ? earlier : later) = middle;
    }
    return later;
}

QString Calendar::format(Instant instant, QStringView pattern) const {
    return QLocale(QLocale::Chinese, QLocale::TraditionalHanScript).toString(wallClock(instant), pattern);
}

QDateTime Calendar::wallClock(Instant instant) const {
    return instant.toDateTime().addSecs(offset(instant));
}

int Calendar::offset(Instant instant) const {
    return m_zone.offsetFromUtc(instant.toDateTime());
}
