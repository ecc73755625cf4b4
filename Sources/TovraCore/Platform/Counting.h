#pragma once

#include <QtGlobal>

#include <limits>

/// `a + b`, staying at the 64-bit limits instead of overflowing.
constexpr qint64 saturatingAdd(qint64 a, qint64 b) {
    using Limits = std::numeric_limits<qint64>;
    if (b > 0 && a > Limits::max() - b)
        return Limits::max();
    if (b < 0 && a < Limits::min() - b)
        return Limits::min();
    return a + b;
}

constexpr void increase(qint64& counter, qint64 amount = 1) {
    counter = saturatingAdd(counter, amount);
}

/// `part / whole`, or 0 when there is no whole to speak of.
constexpr double fraction(qint64 part, qint64 whole) {
    return whole > 0 ? static_cast<double>(part) / static_cast<double>(whole) : 0;
}
