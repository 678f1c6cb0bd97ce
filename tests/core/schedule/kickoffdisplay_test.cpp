/*
 * Checks the kick-off helpers. kickOffDisplay reads a stored dd/MM HH:mm text in a given year,
 * shifts it by an hour difference and formats it back the same way, rolling over days, months and
 * years. monthFirstKickOff turns the stored text into a date-time, and hourOnlyDisplay shifts a
 * bare HH:mm within one day. In the cases below, malformed text, or a day the year lacks, gives an
 * empty result.
 */
#include "core/schedule/kickoffdisplay.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace trophalia::test {
namespace {

// A common year and a leap year, so 28/02 plus two hours lands on 01/03 in one and 29/02 in the
// other.
constexpr int kCommonYear = 2023;
constexpr int kLeapYear = 2024;

TEST(KickOffDisplayTest, ShowsTheStoredDayPlusTheHourDifferenceOnEverySystem)
{
    // The difference is in hours and carries across midnight, month ends and the year end: 31/12
    // 23:00 plus 2 gives 01/01 01:00. Hour 24, a one-digit month, empty text and non-digits are
    // all rejected.
    const struct {
        QString stored;
        qint16 difference;
        int year;
        QString shown;
    } cases[] = {
        {u"15/06 20:45"_s, 0, kCommonYear, u"15/06 20:45"_s},
        {u"05/06 18:00"_s, 0, kCommonYear, u"05/06 18:00"_s}, // never read as 6 May
        {u"15/06 23:00"_s, 3, kCommonYear, u"16/06 02:00"_s},
        {u"30/06 22:00"_s, 5, kCommonYear, u"01/07 03:00"_s},
        {u"01/07 02:00"_s, -4, kCommonYear, u"30/06 22:00"_s},
        {u"31/12 23:00"_s, 2, kCommonYear, u"01/01 01:00"_s},
        {u"28/02 23:00"_s, 2, kCommonYear, u"01/03 01:00"_s},
        {u"28/02 23:00"_s, 2, kLeapYear, u"29/02 01:00"_s},
        {u"29/02 12:00"_s, 0, kCommonYear, QString()}, // no such day this year
        {u"15/06 24:00"_s, 0, kCommonYear, QString()},
        {u"15/6 20:45"_s, 0, kCommonYear, QString()},
        {u""_s, 0, kCommonYear, QString()},
        {u"ab/cd ef:gh"_s, 0, kCommonYear, QString()},
    };
    for (const auto &c : cases) {
        // The system date pattern, whether month-first, day-first, malformed or empty, must not
        // change the result.
        for (const QString &pattern : {u"M/d/yyyy"_s, u"dd/MM/yyyy"_s, u"m/d/yyyy"_s, QString()}) {
            EXPECT_EQ(kickOffDisplay(KickOffText(c.stored), c.difference, c.year, pattern), c.shown)
                << c.stored.toStdString() << " " << c.difference << " " << pattern.toStdString();
        }
    }
}

TEST(KickOffDisplayTest, EnglishdateReadsTheStoredTextMonthFirst)
{
    // 15/06 20:45 comes back as 15 June at 20:45, while 31/02, a day that does not exist, gives
    // nothing.
    const auto date = monthFirstKickOff(u"15/06 20:45"_s, kCommonYear);
    ASSERT_TRUE(date);
    EXPECT_EQ(date->date(), QDate(kCommonYear, 6, 15));
    EXPECT_EQ(date->time(), QTime(20, 45));
    EXPECT_FALSE(monthFirstKickOff(u"31/02 20:45"_s, kCommonYear));
}

TEST(KickOffDisplayTest, HourOnlyWrapsWithinTheDay)
{
    const struct {
        QString hour;
        qint16 difference;
        QString shown;
    } cases[] = {
        {u"20:45"_s, 5, u"01:45"_s},  {u"20:45"_s, -22, u"22:45"_s}, {u"18:00"_s, -7, u"11:00"_s},
        {u"18:00"_s, 48, u"18:00"_s}, {u""_s, 1, QString()},         {u"7pm"_s, 1, QString()},
    };
    // Shifts wrap modulo 24 hours: 20:45 plus 5 is 01:45, 20:45 minus 22 is 22:45, and plus 48
    // returns the same hour. Text that is not in HH:mm form gives an empty result.
    for (const auto &c : cases)
        EXPECT_EQ(hourOnlyDisplay(c.hour, c.difference), c.shown) << c.hour.toStdString() << " " << c.difference;
}

} // namespace
} // namespace trophalia::test
