#include "TovraCore/Platform/Instant.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr qint64 referenceMSecsSinceEpoch = 978'307'200'000;

} // namespace

Instant Instant::now() {
    return fromDateTime(QDateTime::currentDateTimeUtc());
}

Instant Instant::fromDateTime(const QDateTime& dateTime) {
    return {static_cast<double>(dateTime.toMSecsSinceEpoch() - referenceMSecsSinceEpoch) / 1000};
}

QDateTime Instant::toDateTime() const {
    // Twice the limit leaves room for date arithmetic on the furthest date that can be stored.
    const double bounded = std::isnan(seconds) ? 0 : std::clamp(seconds, -2 * limit, 2 * limit);
    // Flooring the product would lose a millisecond wherever it falls just short of a whole one.
    const double nearest = std::round(bounded * 1000);
    const auto milliseconds = static_cast<qint64>(nearest / 1000 > bounded ? nearest - 1 : nearest);
    return QDateTime::fromMSecsSinceEpoch(milliseconds + referenceMSecsSinceEpoch, Qt::UTC);
}
