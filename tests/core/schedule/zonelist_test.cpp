/*
 * Checks the zone list built from the tz database against what the converter relies on. The
 * presets must find Berlin as the tournament zone, and entries must run west to east with unique
 * standard names. Southern and rule-less zones must carry the right rules, and every zone's rules
 * must reproduce the tz clock at noon on each day of a year. The list is built once for a
 * reference moment in 2026 and shared by all tests, and byStd finds entries by standard name.
 */
#include "core/schedule/zonearithmetic.h"
#include "core/schedule/zoneconverter.h"
#include "core/schedule/zonelist.h"

#include <QRegularExpression>
#include <QSet>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace trophalia::test {
namespace {

constexpr int kYear = 2026;

// The function-local static builds the list on the first call and keeps it, so the pointers and
// references taken from it stay valid for the whole run.
const std::vector<ZoneRecord> &records()
{
    static const std::vector<ZoneRecord> list =
        tzZoneRecords(QDateTime(QDate(kYear, 6, 1), QTime(12, 0), Qt::UTC));
    return list;
}

// Linear search that returns the first entry with exactly this standard name, or nullptr; every
// caller asserts against nullptr before using the result.
const ZoneRecord *byStd(const QString &std)
{
    for (const ZoneRecord &record : records()) {
        if (record.standardName == std)
            return &record;
    }
    return nullptr;
}

// Unlike the arithmetic tests' helper, this one leaves dayOfWeek at the rule's default, so the
// equality checks also require the records to carry that default.
TransitionRule rule(quint16 month, quint16 occurrence, quint16 hour)
{
    TransitionRule r;
    r.month = month;
    r.day = occurrence;
    r.hour = hour;
    return r;
}

TEST(ZoneListTest, TheFirstGmtPlusOneZoneIsGermanysCentralEuropeanTime)
{
    ASSERT_FALSE(records().empty());
    const int index = ZonePresets::tournamentZone(records());
    ASSERT_GE(index, 0);
    const ZoneRecord &tournament = records()[static_cast<std::size_t>(index)];
    EXPECT_TRUE(tournament.displayName.startsWith(u"(GMT+01:00) Berlin"_s)) << tournament.displayName.toStdString();
    EXPECT_EQ(tournament.ianaId, QByteArray("Europe/Berlin"));
    EXPECT_EQ(tournament.standardName, u"W. Europe Standard Time"_s);
    EXPECT_EQ(tournament.daylightName, u"W. Europe Daylight Time"_s);
    EXPECT_EQ(tournament.bias, -60);
    EXPECT_EQ(tournament.daylightBias, -60);
    EXPECT_EQ(tournament.daylightStarts, rule(3, 5, 2));
    EXPECT_EQ(tournament.daylightEnds, rule(10, 5, 3));
}

// Entries run from a larger bias (further west) to a smaller one, with ties ordered by display
// name. Standard names must be unique, since the machine zone is looked up by them.
TEST(ZoneListTest, TheListIsOrderedWestToEastWithOneEntryPerZoneName)
{
    static const QRegularExpression display(u"^\\(GMT[+-]\\d\\d:\\d\\d\\) \\S.*$"_s);
    QSet<QString> names;
    for (std::size_t i = 0; i < records().size(); ++i) {
        const ZoneRecord &record = records()[i];
        EXPECT_TRUE(display.match(record.displayName).hasMatch()) << record.displayName.toStdString();
        EXPECT_FALSE(names.contains(record.standardName)) << record.standardName.toStdString();
        names.insert(record.standardName);
        if (i > 0) {
            const ZoneRecord &before = records()[i - 1];
            EXPECT_TRUE(before.bias > record.bias || (before.bias == record.bias && before.displayName < record.displayName))
                << before.displayName.toStdString() << " before " << record.displayName.toStdString();
        }
    }
    // The machine's zone must be findable whatever it is, the plain universal zones included.
    EXPECT_TRUE(names.contains(u"UTC"_s));
    // UTC itself has to be listed, with a zero offset in its display name.
    const ZoneRecord *utc = byStd(u"UTC"_s);
    ASSERT_NE(utc, nullptr);
    EXPECT_EQ(utc->displayName, u"(GMT+00:00) Coordinated Universal Time"_s);
    // Half-hour offsets must show in the display name: India as +05:30 and Newfoundland as -03:30.
    const ZoneRecord *india = byStd(u"India Standard Time"_s);
    ASSERT_NE(india, nullptr);
    EXPECT_TRUE(india->displayName.startsWith(u"(GMT+05:30) "_s)) << india->displayName.toStdString();
    const ZoneRecord *newfoundland = byStd(u"Newfoundland Standard Time"_s);
    ASSERT_NE(newfoundland, nullptr);
    EXPECT_TRUE(newfoundland->displayName.startsWith(u"(GMT-03:30) "_s)) << newfoundland->displayName.toStdString();
}

TEST(ZoneListTest, ASouthernZoneChangesInSpringAndAutumnOfItsOwn)
{
    const ZoneRecord *sydney = byStd(u"AUS Eastern Standard Time"_s);
    ASSERT_NE(sydney, nullptr);
    EXPECT_EQ(sydney->bias, -600);
    EXPECT_EQ(sydney->daylightStarts, rule(10, 1, 2));
    EXPECT_EQ(sydney->daylightEnds, rule(4, 1, 3));
    // With daylight time running from October to April, noon in late June is standard time and
    // noon in late December is daylight time.
    EXPECT_FALSE(isDaylightTime(QDateTime(QDate(kYear, 6, 21), QTime(12, 0), Qt::UTC), *sydney));
    EXPECT_TRUE(isDaylightTime(QDateTime(QDate(kYear, 12, 21), QTime(12, 0), Qt::UTC), *sydney));
    const ZoneRecord *tokyo = byStd(u"Tokyo Standard Time"_s);
    ASSERT_NE(tokyo, nullptr);
    EXPECT_EQ(tokyo->daylightStarts, TransitionRule{});
    EXPECT_EQ(tokyo->daylightEnds, TransitionRule{});
}

// The records, put through the converter's arithmetic, give every zone's clock as the tz database
// does, at noon of every day of the year.
TEST(ZoneListTest, TheRulesReproduceTheTzDatabaseAllYear)
{
    // For each zone and each noon of the year, localToUniversal must agree with Qt's conversion
    // through the IANA zone. A round trip back through universalToLocal must also return the
    // starting reading.
    int checked = 0;
    for (const ZoneRecord &record : records()) {
        const QTimeZone zone(record.ianaId);
        ASSERT_TRUE(zone.isValid()) << record.ianaId.constData();
        int wrong = 0;
        for (QDate day(kYear, 1, 1); day.year() == kYear; day = day.addDays(1)) {
            const QDateTime local(day, QTime(12, 0), Qt::UTC);
            const QDateTime expected = QDateTime(day, QTime(12, 0), zone).toUTC();
            const QDateTime universal = localToUniversal(local, record);
            // The result is re-tagged UTC before the comparison, so only its date and time count.
            // Because of short-circuiting, wrong only grows on a mismatch; both checks share it,
            // so each zone reports at most two failures.
            if (QDateTime(universal.date(), universal.time(), Qt::UTC) != expected && ++wrong <= 2) {
                ADD_FAILURE() << record.standardName.toStdString() << " (" << record.ianaId.constData() << ") on "
                              << day.toString(Qt::ISODate).toStdString();
            }
            if (universalToLocal(localToUniversal(local, record), record) != local && ++wrong <= 2)
                ADD_FAILURE() << record.standardName.toStdString() << " round trip on " << day.toString(Qt::ISODate).toStdString();
        }
        ++checked;
    }
    // Requiring more than 100 checked zones stops a nearly empty list from passing.
    EXPECT_GT(checked, 100);
}

TEST(ZoneListTest, TheMachineZoneIsFoundThroughItsWindowsName)
{
    // TZ is restored before any assertion, because a failing ASSERT returns early and would leave
    // the change in place for later tests. A null old value means TZ was unset, so it is unset
    // again rather than set to empty.
    const QByteArray old = qgetenv("TZ");
    qputenv("TZ", "America/Argentina/Cordoba");
    const QString machine = tzMachineZone();
    if (old.isNull())
        qunsetenv("TZ");
    else
        qputenv("TZ", old);
    EXPECT_EQ(machine, u"Argentina Standard Time"_s);
    ASSERT_NE(byStd(machine), nullptr);
    // userZone must return the index of that same entry.
    EXPECT_EQ(records()[static_cast<std::size_t>(ZonePresets::userZone(records(), machine))].standardName, machine);
}

} // namespace
} // namespace trophalia::test
