#pragma once

#include <QDateTime>

#include <compare>
#include <functional>

/// A moment in time, held exactly as the data files hold it, so that it reads back unchanged.
struct Instant {
    /// Seconds since 2001-01-01 00:00:00 UTC.
    double seconds = 0;

    /// Some 31,000 years either way. A stored date beyond it is damage, not a date.
    static constexpr double limit = 1e12;

    static Instant now();
    static Instant fromDateTime(const QDateTime& dateTime);

    /// In UTC, rounded down to the millisecond.
    QDateTime toDateTime() const;

    auto operator<=>(const Instant&) const = default; // NOLINT(modernize-use-nullptr): misreads the generated code

    Instant operator+(double span) const { return {seconds + span}; }
    Instant operator-(double span) const { return {seconds - span}; }
    double operator-(Instant earlier) const { return seconds - earlier.seconds; }
};

using Clock = std::function<Instant()>;
