/*
 * Checks that date keys follow the zone they are asked for and are read back in one strict form.
 */
#include "Tests/Support/Fixtures.h"
#include "TovraCore/Models/DateKey.h"

#include <gtest/gtest.h>

TEST(DateKey, NamesTheDayInTheGivenZone) {
    const Calendar utc(QTimeZone::utc());
    // 16:30 UTC is 00:30 the next day in Beijing, so the day there began 1800 seconds earlier.
    const Instant moment = Fixtures::at(u"2026-12-31 16:30"_s, utc);
    EXPECT_EQ(DateKey::string(moment, utc), u"2026-12-31"_s);
    EXPECT_EQ(DateKey::string(moment, Fixtures::beijing()), u"2027-01-01"_s);
    EXPECT_EQ(DateKey::day(moment, Fixtures::beijing()), moment - 1800);
}

TEST(DateKey, ReadsOnlyItsOwnForm) {
    EXPECT_EQ(DateKey::date(u"0927-09-05"), QDate(927, 9, 5));
    for (const char* text : {"", "2027-9-5", "2027/09/05", "2027-02-30", "2027-09-05 12:00", "0000-00-00"})
        EXPECT_FALSE(DateKey::date(QString::fromLatin1(text)).isValid()) << text;
}
