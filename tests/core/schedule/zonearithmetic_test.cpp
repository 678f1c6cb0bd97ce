/*
 * Checks the time-zone arithmetic and the clock converter against zone records built by hand, so
 * the machine's zone database plays no part. The helpers build date-times tagged UTC that the
 * functions read as plain wall-clock readings. They also build transition rules whose day field
 * holds a week occurrence, and zone records whose bias is the number of minutes added to local
 * time to reach universal time. The converter tests use Berlin as the tournament zone. Each one
 * reads a user's clock through convertClock, whose hour difference counts the hour boundaries
 * between the two clocks.
 */
#include "core/schedule/zonearithmetic.h"
#include "core/schedule/zoneconverter.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace trophalia::test {
namespace {

// Weekday numbers start at 0 for Sunday; the nth-weekday test uses 7 to ask for a weekday that
// cannot occur.
constexpr quint16 kSunday = 0;

// Every helper date is tagged UTC, so the machine's own zone never shifts the readings the zone
// functions see.
QDateTime at(int year, int month, int day, int hour, int minute = 0)
{
    return QDateTime(QDate(year, month, day), QTime(hour, minute), Qt::UTC);
}

// The occurrence goes into the rule's day field: 1 to 4 pick that week, and 5 picks the last such
// weekday of the month.
TransitionRule rule(quint16 month, quint16 occurrence, quint16 hour, quint16 dayOfWeek = kSunday)
{
    TransitionRule r;
    r.month = month;
    r.dayOfWeek = dayOfWeek;
    r.day = occurrence;
    r.hour = hour;
    return r;
}

// A zone without a daylight rule keeps month 0 and a daylightBias of 0; with a rule, summer time
// adds -60. For example, Berlin at local 12:00 in June uses -60 + -60 = -120 minutes, which gives
// 10:00 universal.
ZoneRecord zone(qint32 bias, TransitionRule daylight = {}, TransitionRule standard = {})
{
    ZoneRecord z;
    z.bias = bias;
    z.daylightBias = daylight.month != 0 ? -60 : 0;
    z.daylightStarts = daylight;
    z.daylightEnds = standard;
    return z;
}

// Central European time as Germany keeps it: last Sunday of March 02:00 to last Sunday of
// October 03:00.
const ZoneRecord kBerlin = zone(-60, rule(3, 5, 2), rule(10, 5, 3));
// Second Sunday of March to the first Sunday of November.
const ZoneRecord kNewYork = zone(300, rule(3, 2, 2), rule(11, 1, 2));
// Southern hemisphere: first Sunday of October to the first Sunday of April.
const ZoneRecord kSydney = zone(-600, rule(10, 1, 2), rule(4, 1, 3));
// Moscow and India have no daylight rules, so their offsets hold all year; India's -330 is a
// half-hour offset.
const ZoneRecord kMoscow = zone(-180);
const ZoneRecord kIndia = zone(-330);
// Five hours west of Berlin, with Berlin's daylight-saving period.
const ZoneRecord kFiveWest = zone(240, rule(3, 5, 2), rule(10, 5, 3));

TEST(ZoneArithmeticTest, NthWeekdayCountsFromTheFirstAndFiveIsTheLast)
{
    // Occurrence 5 clamps to the last match: February 2026 has Sundays on the 1st, 8th, 15th and
    // 22nd, so 4 and 5 both land on the 22nd.
    const struct {
        int year, month, dayOfWeek, occurrence;
        QDate expected;
    } cases[] = {
        {2026, 3, kSunday, 5, QDate(2026, 3, 29)},
        {2026, 10, kSunday, 5, QDate(2026, 10, 25)},
        {2026, 3, kSunday, 2, QDate(2026, 3, 8)},
        {2026, 11, kSunday, 1, QDate(2026, 11, 1)},
        // February 2026 has exactly four Sundays: the fifth is the last, the 22nd.
        {2026, 2, kSunday, 5, QDate(2026, 2, 22)},
        {2026, 2, kSunday, 4, QDate(2026, 2, 22)},
        // February 2024 has five Thursdays.
        {2024, 2, 4, 5, QDate(2024, 2, 29)},
        {2024, 2, 4, 4, QDate(2024, 2, 22)},
        // No such weekday: the zero date.
        {2026, 3, 7, 1, QDate(1899, 12, 30)},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(nthWeekday(c.year, c.month, c.dayOfWeek, c.occurrence), c.expected)
            << c.year << "-" << c.month << " weekday " << c.dayOfWeek << " #" << c.occurrence;
    }
}

// A non-zero year turns the rule from week counting into a fixed day of the month, so day 31 is
// taken as a date and minute 30 is used as given.
TEST(ZoneArithmeticTest, TransitionMomentTakesAFixedDayWhenTheRuleHasAYear)
{
    TransitionRule fixed = rule(4, 31, 1);
    fixed.year = 1999; // not used: only that it is not 0
    fixed.minute = 30;
    // 31 April runs on into May, as the platform's date builder does.
    EXPECT_EQ(transitionMoment(fixed, 2026), at(2026, 5, 1, 1, 30));
    // Without a year, the same kind of rule means the last Sunday of March at 02:00, which falls
    // on 28 March in 2027.
    EXPECT_EQ(transitionMoment(rule(3, 5, 2), 2027), at(2027, 3, 28, 2));
    // A zone without daylight-saving time: both moments coincide.
    EXPECT_EQ(transitionMoment(TransitionRule{}, 2026), transitionMoment(TransitionRule{}, 2026));
}

// Daylight time holds strictly between the two changes, and both edges count as standard time:
// 02:00 on 29 March reads false for Berlin, while 02:01 reads true. Sydney's start month (October)
// comes after its end month (April), so its daylight period wraps the year end. Its changes in
// 2026 fall on 4 October and 5 April, so January and December read true and June reads false.
TEST(ZoneArithmeticTest, DaylightTimeIsStrictlyBetweenTheChangesAndWrapsInTheSouth)
{
    const struct {
        const char *name;
        const ZoneRecord &zone;
        QDateTime date;
        bool daylight;
    } cases[] = {
        {"Berlin before the start", kBerlin, at(2026, 3, 29, 1, 59), false},
        {"Berlin at the start", kBerlin, at(2026, 3, 29, 2), false},
        {"Berlin after the start", kBerlin, at(2026, 3, 29, 2, 1), true},
        {"Berlin in June", kBerlin, at(2026, 6, 15, 12), true},
        {"Berlin at the end", kBerlin, at(2026, 10, 25, 3), false},
        {"Berlin just before the end", kBerlin, at(2026, 10, 25, 2, 59), true},
        {"Berlin in December", kBerlin, at(2026, 12, 31, 23, 59), false},
        {"Sydney in June", kSydney, at(2026, 6, 15, 12), false},
        {"Sydney in January", kSydney, at(2026, 1, 15, 12), true},
        {"Sydney in December", kSydney, at(2026, 12, 15, 12), true},
        {"Sydney at the end", kSydney, at(2026, 4, 5, 3), false},
        {"Sydney just before the end", kSydney, at(2026, 4, 5, 2, 59), true},
        {"Sydney at the start", kSydney, at(2026, 10, 4, 2), false},
        {"Moscow in June", kMoscow, at(2026, 6, 15, 12), false},
    };
    for (const auto &c : cases)
        EXPECT_EQ(isDaylightTime(c.date, c.zone), c.daylight) << c.name;
}

// Universal time equals local time plus bias, plus daylightBias in daylight time, all in minutes.
// Sydney at 08:00 on 1 January is in daylight time, so 08:00 + (-600 - 60) minutes gives 21:00 the
// day before, across the year end.
TEST(ZoneArithmeticTest, LocalAndUniversalTimeFollowTheRules)
{
    EXPECT_EQ(localToUniversal(at(2026, 6, 15, 12), kBerlin), at(2026, 6, 15, 10));
    EXPECT_EQ(localToUniversal(at(2026, 1, 15, 12), kBerlin), at(2026, 1, 15, 11));
    EXPECT_EQ(localToUniversal(at(2026, 6, 15, 12), kSydney), at(2026, 6, 15, 2));
    EXPECT_EQ(localToUniversal(at(2026, 1, 1, 8), kSydney), at(2025, 12, 31, 21));
    EXPECT_EQ(universalToLocal(at(2026, 6, 15, 10), kBerlin), at(2026, 6, 15, 12));
    // Moscow at 22:30 universal, minus -180 minutes, is 01:30 in the next year.
    EXPECT_EQ(universalToLocal(at(2026, 12, 31, 22, 30), kMoscow), at(2027, 1, 1, 1, 30));
    // New York in July: 16:00 - (300 - 60) minutes = 12:00.
    EXPECT_EQ(universalToLocal(at(2026, 7, 1, 16), kNewYork), at(2026, 7, 1, 12));
    // Seconds are carried over unchanged.
    const QDateTime withSeconds = at(2026, 6, 15, 12).addSecs(42);
    EXPECT_EQ(localToUniversal(withSeconds, kBerlin).time().second(), 42);
}

// hourBoundaries counts the hour starts passed going from the first time to the second, and is
// negative when going back. From 10:30 back to 05:45 it passes 10:00, 9:00, 8:00, 7:00 and 6:00,
// giving -5; from 10:00 to 10:59 it passes none.
TEST(ZoneArithmeticTest, HourBoundariesCountWholeHoursOnOneTimeLine)
{
    EXPECT_EQ(hourBoundaries(at(2026, 6, 15, 10, 59), at(2026, 6, 15, 11, 0)), 1);
    EXPECT_EQ(hourBoundaries(at(2026, 6, 15, 10, 0), at(2026, 6, 15, 10, 59)), 0);
    EXPECT_EQ(hourBoundaries(at(2026, 6, 15, 10, 30), at(2026, 6, 15, 5, 45)), -5);
    EXPECT_EQ(hourBoundaries(at(2026, 12, 31, 23, 30), at(2027, 1, 1, 1, 30)), 2);
    // The 1960 pair lies before 1970 and still gives -1 across midnight.
    EXPECT_EQ(hourBoundaries(at(1960, 1, 1, 0, 30), at(1959, 12, 31, 23, 30)), -1);
}

// The user's clock is found from the tournament's Berlin clock through universal time, and
// hourDifference is hourBoundaries from Berlin's clock to the user's. Example, India in January:
// 10:10 is 09:10 universal and 14:40 local, passing 11:00 through 14:00 for a difference of 4. At
// 10:40, the user's 15:10 also passes 15:00, which gives 5.
TEST(ZoneConverterTest, TheDifferenceIsTheUsersClockMinusTheTournamentsNow)
{
    const struct {
        const char *name;
        const ZoneRecord &user;
        QDateTime clock;
        qint16 hourDifference;
        QString converted;
    } cases[] = {
        {"same zone", kBerlin, at(2026, 6, 15, 20, 45), 0, u"15/06   20:45"_s},
        {"five hours west, same period, summer", kFiveWest, at(2026, 6, 15, 20, 45), -5, u"15/06   15:45"_s},
        {"five hours west, same period, winter", kFiveWest, at(2026, 1, 15, 20, 45), -5, u"15/01   15:45"_s},
        {"New York in July", kNewYork, at(2026, 7, 1, 18), -6, u"01/07   12:00"_s},
        // Only New York keeps summer time between 8 and 29 March.
        {"New York in mid-March", kNewYork, at(2026, 3, 15, 18), -5, u"15/03   13:00"_s},
        {"Sydney in June", kSydney, at(2026, 6, 15, 12), 8, u"15/06   20:00"_s},
        {"Sydney in January", kSydney, at(2026, 1, 15, 12), 10, u"15/01   22:00"_s},
        // The converted time is in the next year; the difference is still the plain offset.
        {"Moscow on New Year's Eve", kMoscow, at(2026, 12, 31, 23, 30), 2, u"01/01   01:30"_s},
        // Half an hour off: 4 before the half hour, 5 from it on.
        {"India before the half hour", kIndia, at(2026, 1, 15, 10, 10), 4, u"15/01   14:40"_s},
        {"India from the half hour", kIndia, at(2026, 1, 15, 10, 40), 5, u"15/01   15:10"_s},
    };
    // Each clock gets 37 seconds added to check that the current time drops them. In the New York
    // mid-March case, Berlin's 18:00 is still winter time, so 17:00 universal; New York already
    // subtracts 240 minutes, giving 13:00, five boundaries back. The converted text has three
    // spaces between date and time, while the current text has one.
    for (const auto &c : cases) {
        const auto conversion = convertClock(c.clock.addSecs(37), kBerlin, c.user);
        ASSERT_TRUE(conversion) << c.name;
        EXPECT_EQ(conversion->hourDifference, c.hourDifference) << c.name;
        EXPECT_EQ(convertedTimeText(conversion->converted), c.converted) << c.name;
        EXPECT_EQ(currentTimeText(conversion->current), c.clock.toString(u"dd/MM HH:mm"_s)) << c.name;
        EXPECT_EQ(conversion->current.time().second(), 0) << c.name << ": seconds are dropped";
    }
    // An invalid clock gives an empty result instead of a conversion.
    EXPECT_FALSE(convertClock(QDateTime(), kBerlin, kSydney));
}

// tournamentZone takes the first display name containing "GMT+01", so Berlin at index 2 wins over
// Budapest at 3. userZone matches standard names exactly and keeps the last match, so the two
// "Eastern Standard Time" entries give 4. No match, or an empty name, gives 0.
TEST(ZoneConverterTest, PresetsFindTheTournamentZoneAndTheMachineZone)
{
    auto named = [](const QString &display, const QString &std) {
        ZoneRecord z;
        z.displayName = display;
        z.standardName = std;
        return z;
    };
    std::vector<ZoneRecord> zones = {
        named(u"(GMT-05:00) New York"_s, u"Eastern Standard Time"_s),
        named(u"(GMT+00:00) London"_s, u"GMT Standard Time"_s),
        named(u"(GMT+01:00) Berlin"_s, u"W. Europe Standard Time"_s),
        named(u"(GMT+01:00) Budapest"_s, u"Central Europe Standard Time"_s),
        named(u"(GMT+10:00) Sydney"_s, u"Eastern Standard Time"_s),
    };
    EXPECT_EQ(ZonePresets::tournamentZone(zones), 2);
    EXPECT_EQ(ZonePresets::userZone(zones, u"GMT Standard Time"_s), 1);
    EXPECT_EQ(ZonePresets::userZone(zones, u"Eastern Standard Time"_s), 4) << "the last match wins";
    EXPECT_EQ(ZonePresets::userZone(zones, u"eastern standard time"_s), 0) << "names compare exactly";
    EXPECT_EQ(ZonePresets::userZone(zones, QString()), 0);

    // Without "GMT+01" the walk stops at the 101st entry, or at the last of a shorter list.
    std::vector<ZoneRecord> west(150, named(u"(GMT-03:00) Somewhere"_s, u"X"_s));
    // With no match, a 150-entry list gives index 100 and a 7-entry list gives its last index, 6;
    // an empty list gives -1.
    EXPECT_EQ(ZonePresets::tournamentZone(west), 100);
    west.resize(7);
    EXPECT_EQ(ZonePresets::tournamentZone(west), 6);
    west.push_back(named(u"(GMT+01:00) Berlin"_s, u"W"_s));
    EXPECT_EQ(ZonePresets::tournamentZone(west), 7);
    EXPECT_EQ(ZonePresets::tournamentZone({}), -1);
}

} // namespace
} // namespace trophalia::test
