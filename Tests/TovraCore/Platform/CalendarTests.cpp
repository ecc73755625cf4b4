/*
 * Checks the conversion between instants, counted in seconds from 2001 UTC, and calendar days in a
 * given zone. Most cases sit on clock changes, where a wall clock time may be missing or occur
 * twice and a day need not begin at midnight.
 */
#include "Tests/Support/Fixtures.h"

#include <gtest/gtest.h>

namespace {

// The added Z makes Qt read the text as UTC, whatever zone the machine is in.
Instant utc(const char* text) {
    return Instant::fromDateTime(QDateTime::fromString(QString::fromLatin1(text) + u'Z', Qt::ISODateWithMs));
}

} // namespace

TEST(Instant, CountsFromTheYear2001AndKeepsEveryMillisecond) {
    EXPECT_EQ(utc("2001-01-02T00:00:00.500").seconds, 86400.5);
    for (const int year : {1969, 2001, 2018, 2027, 2035}) {
        for (int milliseconds = 0; milliseconds < 1000; ++milliseconds) {
            const QDateTime dateTime(QDate(year, 3, 1), QTime(8, 0, 0, milliseconds), Qt::UTC);
            // Seconds are held as a fraction, and most milliseconds have no exact binary form, so
            // the way back must not lose one, before 2001 either.
            ASSERT_EQ(Instant::fromDateTime(dateTime).toDateTime().msecsTo(dateTime), 0) << year;
        }
    }
}

TEST(Calendar, FindsTheFirstMomentOfAWallClockTime) {
    // A skipped time gives the moment of the jump: 02:30 in New York becomes 07:00 UTC, when
    // clocks go from 02:00 to 03:00. A repeated time gives its first pass, so 01:30 is 05:30 UTC,
    // still in summer time.
    const struct {
        const char* why;
        const char* zone;
        QDate day;
        QTime time;
        const char* expected;
    } cases[] = {
        {"ordinary", "Asia/Shanghai", {2027, 9, 11}, {12, 0}, "2027-09-11T04:00"},
        {"before the change", "America/New_York", {2027, 3, 14}, {0, 0}, "2027-03-14T05:00"},
        {"after the change", "America/New_York", {2027, 3, 14}, {12, 0}, "2027-03-14T16:00"},
        {"skipped time", "America/New_York", {2027, 3, 14}, {2, 30}, "2027-03-14T07:00"},
        {"repeated time", "America/New_York", {2027, 11, 7}, {1, 30}, "2027-11-07T05:30"},
        {"skipped midnight", "America/Sao_Paulo", {2018, 11, 4}, {0, 0}, "2018-11-04T03:00"},
        {"midnight put back to 23:00", "America/Sao_Paulo", {2018, 2, 18}, {0, 0}, "2018-02-18T03:00"},
        {"repeated midnight", "America/Havana", {2018, 11, 4}, {0, 0}, "2018-11-04T04:00"},
        {"23:30 jumps to 00:30", "America/Toronto", {1919, 3, 31}, {0, 0}, "1919-03-31T04:30"},
        {"skipped day", "Pacific/Apia", {2011, 12, 30}, {0, 0}, "2011-12-30T10:00"},
    };
    for (const auto& [why, zone, day, time, expected] : cases)
        EXPECT_EQ(Calendar(QTimeZone(zone)).instant(day, time), utc(expected)) << why;
}

TEST(Calendar, EveryDayBeginsWhereTheOneBeforeEnds) {
    for (const char* zone : {"America/Santiago", "America/Havana", "Asia/Beirut", "Australia/Lord_Howe"}) {
        ASSERT_TRUE(QTimeZone(zone).isValid()) << zone;
        const Calendar calendar{QTimeZone(zone)};
        // Zone files list their changes up to 2037, and give a rule for the years after.
        for (const int year : {2027, 2040}) {
            for (QDate day(year, 1, 1); day.year() == year; day = day.addDays(1)) {
                const Instant start = calendar.startOfDay(day);
                ASSERT_EQ(calendar.date(start), day) << zone << ' ' << testing::PrintToString(start);
                // A tenth of a millisecond earlier must already be the day before, so rounding to
                // the nearest millisecond would fail here.
                ASSERT_EQ(calendar.date(start - 0.0001), day.addDays(-1)) << zone << testing::PrintToString(start);
            }
        }
    }
}

TEST(Calendar, GivesADayForAnyNumber) {
    const Calendar calendar{QTimeZone("America/Havana")};
    // Which day comes out for such numbers is left open; it just has to be a valid one.
    for (const double seconds : {Instant::limit, -Instant::limit, 1e300, -1e300, qQNaN()})
        EXPECT_TRUE(calendar.date(calendar.startOfDay(calendar.date({seconds}))).isValid()) << seconds;
}

TEST(Calendar, FormatsInItsOwnZoneAndInChinese) {
    EXPECT_EQ(Fixtures::beijing().format(utc("2027-09-10T16:05"), u"yyyy年M月d日 dddd HH:mm"),
              u"2027年9月11日 星期六 00:05"_s);
}
