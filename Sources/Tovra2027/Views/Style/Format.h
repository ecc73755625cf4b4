#pragma once

#include "TovraCore/Platform/Text.h"

#include <cmath>

/// Wording that several screens share.
namespace Format {

/// A fraction as a percentage, rounded to the nearest whole number.
inline QString percent(double fraction) {
    return QString::number(std::nearbyint(fraction * 100), 'f', 0) + u'%';
}

/// Rounded down, so that only what is complete reads "100%".
inline QString percentDone(qint64 done, qint64 total) {
    return QString::number(total > 0 ? done * 100 / total : 0) + u'%';
}

/// "3 / 12"
inline QString outOf(qint64 part, qint64 whole) {
    return u"%1 / %2"_s.arg(part).arg(whole);
}

} // namespace Format
