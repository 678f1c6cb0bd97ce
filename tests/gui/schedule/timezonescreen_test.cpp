/*
 * Drives the time zone screen through a fake ZoneSystem whose clock, zone list and machine zone
 * come from the fixture's fields, so each test sets those fields before open() builds the window.
 * The first list is set on Berlin and disabled. The second list is preset from the machine zone.
 * From the two zones and the clock the screen works out an hour difference, pushes it to
 * hourDifference and stores it under Options/TimeDif. Empty zone data ends in a message and the
 * injected end-of-program callback instead of a window.
 */
#include "support/screentest.h"

#include "gui/schedule/timezonescreen.h"

#include <QComboBox>
#include <QLabel>
#include <QSignalSpy>
#include <QTest>

using namespace Qt::StringLiterals;

namespace trophalia::test {
namespace {

// Builds a transition at the given month and hour; the occurrence number goes into the day field,
// so rule(3, 5, 2) is month 3, occurrence 5, hour 2.
TransitionRule rule(quint16 month, quint16 occurrence, quint16 hour)
{
    TransitionRule r;
    r.month = month;
    r.day = occurrence;
    r.hour = hour;
    return r;
}

// The bias has the opposite sign of the display name's offset: New York, GMT-05:00, gets 300. A
// zone gets a daylight bias of -60 only when its daylight rule has a month, so a default rule
// means no summer time.
ZoneRecord zone(const QString &display, const QString &std, qint32 bias, TransitionRule daylight = {},
                TransitionRule standard = {})
{
    ZoneRecord z;
    z.displayName = display;
    z.standardName = std;
    z.bias = bias;
    z.daylightBias = daylight.month != 0 ? -60 : 0;
    z.daylightStarts = daylight;
    z.daylightEnds = standard;
    return z;
}

// The lists show these five zones in this order: New York at 0, London 1, Berlin 2, Budapest 3,
// Sydney 4. Sydney's daylight period runs from month 10 to month 4, across the year's end.
const std::vector<ZoneRecord> kZones = {
    zone(u"(GMT-05:00) New York"_s, u"Eastern Standard Time"_s, 300, rule(3, 2, 2), rule(11, 1, 2)),
    zone(u"(GMT+00:00) London"_s, u"GMT Standard Time"_s, 0, rule(3, 5, 1), rule(10, 5, 2)),
    zone(u"(GMT+01:00) Berlin"_s, u"W. Europe Standard Time"_s, -60, rule(3, 5, 2), rule(10, 5, 3)),
    zone(u"(GMT+01:00) Budapest"_s, u"Central Europe Standard Time"_s, -60, rule(3, 5, 2), rule(10, 5, 3)),
    zone(u"(GMT+10:00) Sydney"_s, u"AUS Eastern Standard Time"_s, -600, rule(10, 1, 2), rule(4, 1, 3)),
};

class TimeZoneScreenTest : public ScreenTest
{
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        // Each opening builds a fresh ZoneSystem whose lambdas capture this, so clock, zones and
        // machineZone are read when the screen asks, not at registration. The zone lambda ignores
        // the date it is given. The fourth lambda's path only appears in the missing-data message,
        // and the end callback counts in programEnds.
        navigator.registerWindow(Windows::TimeZones, [this] {
            ZoneSystem system{[this] { return clock; }, [this](const QDateTime &) { return zones; },
                              [this] { return machineZone; }, [] { return u"/nowhere/zoneinfo"_s; }};
            return new TimeZoneScreen(*context, system, [this] { ++programEnds; });
        });
    }

    // Returns null, with a non-fatal failure, when the navigator gives no TimeZoneScreen. Callers
    // still ASSERT on the result, since a gtest helper that returns a value cannot ASSERT itself.
    TimeZoneScreen *open()
    {
        auto *screen = qobject_cast<TimeZoneScreen *>(navigator.show(Windows::TimeZones));
        EXPECT_NE(screen, nullptr);
        return screen;
    }

    // The "(unset)" default tells a missing key apart from any stored difference, "0" included.
    QString savedDifference() const { return store().get(u"Options"_s, u"TimeDif"_s, u"(unset)"_s); }

    // A June date, so Berlin (bias -60 plus a -60 daylight bias) is on UTC+2 and Sydney, in its
    // winter, on UTC+10.
    QDateTime clock = QDateTime(QDate(2026, 6, 15), QTime(20, 45, 12));
    std::vector<ZoneRecord> zones = kZones;
    QString machineZone = u"AUS Eastern Standard Time"_s;
    int programEnds = 0;
};

TEST_F(TimeZoneScreenTest, OpeningPresetsBothZonesAndSavesTheirDifference)
{
    QSignalSpy changed(&hourDifference, &HourDifference::changed);
    TimeZoneScreen *screen = open();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->windowTitle(), u"Trophalia 2005"_s);
    EXPECT_TRUE(screen->windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_EQ(screen->findChild<QLabel *>(u"Label4"_s)->text(), u"Germnay Local Time"_s);
    EXPECT_EQ(screen->findChild<QLabel *>(u"Label5"_s)->text(), u"Your Local Time"_s);

    const QList<QComboBox *> lists = screen->findChildren<QComboBox *>(u"Combo1"_s);
    ASSERT_EQ(lists.size(), 2);
    EXPECT_EQ(lists[0]->property("index").toInt(), 0);
    EXPECT_EQ(lists[0]->count(), 5);
    EXPECT_EQ(lists[0]->currentText(), u"(GMT+01:00) Berlin"_s);
    EXPECT_FALSE(lists[0]->isEnabled());
    EXPECT_EQ(lists[1]->currentText(), u"(GMT+10:00) Sydney"_s);
    EXPECT_TRUE(lists[1]->isEnabled());

    // Berlin's summer time against Sydney's winter: eight hours.
    EXPECT_EQ(hourDifference.value(), 8);
    // The signal carries the difference as a qint16; the spy was attached before open(), so the
    // emission made while presetting is caught.
    EXPECT_EQ(changed.last().at(0).value<qint16>(), 8);
    EXPECT_EQ(savedDifference(), u"8"_s);
    EXPECT_EQ(screen->findChild<QLabel *>(u"Label3"_s)->text(), u"15/06 20:45"_s);
    // The user's time is the clock plus 8 hours: 20:45 on 15/06 becomes 04:45 on 16/06.
    EXPECT_EQ(screen->findChild<QLabel *>(u"Label1"_s)->text(), u"16/06   04:45"_s);
    EXPECT_FALSE(screen->findChild<QLabel *>(u"Label1"_s)->isVisible());
    EXPECT_TRUE(messages.isEmpty());
}

TEST_F(TimeZoneScreenTest, ChoosingAZoneChangesTheDifferenceAtOnceAndStoresIt)
{
    TimeZoneScreen *screen = open();
    ASSERT_NE(screen, nullptr);
    QComboBox *user = screen->zoneList(1);
    QSignalSpy changed(&hourDifference, &HourDifference::changed);

    user->setFocus();
    QTest::keyClick(user, Qt::Key_Home);
    EXPECT_EQ(user->currentText(), u"(GMT-05:00) New York"_s);
    // New York in June is on UTC-4 against Berlin's UTC+2, giving -6, and the key press causes
    // exactly one changed emission.
    EXPECT_EQ(hourDifference.value(), -6);
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(savedDifference(), u"-6"_s);

    QTest::keyClick(user, Qt::Key_Down);
    // Down moves to London, on UTC+1 in June: 1 - 2 = -1.
    EXPECT_EQ(hourDifference.value(), -1);
    EXPECT_EQ(savedDifference(), u"-1"_s);

    // The next start takes the stored difference.
    EXPECT_EQ(parseHourDifference(store().get(Settings::TimeDifference)), std::optional<qint16>(-1));
}

TEST_F(TimeZoneScreenTest, EveryOpeningPresetsAfreshAndAnUnknownMachineZoneStartsAtTheTop)
{
    machineZone = u"Nowhere Standard Time"_s;
    TimeZoneScreen *screen = open();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->zoneList(1)->currentIndex(), 0);
    // With no matching standard name the second list falls to index 0, New York, giving -6 as
    // above.
    EXPECT_EQ(hourDifference.value(), -6);
    screen->close();

    machineZone = u"W. Europe Standard Time"_s;
    // Both lists now show Berlin, so the difference is 0 even on 31 December, outside summer time.
    clock = QDateTime(QDate(2026, 12, 31), QTime(23, 30));
    screen = open();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->zoneList(1)->currentText(), u"(GMT+01:00) Berlin"_s);
    EXPECT_EQ(hourDifference.value(), 0);
    EXPECT_EQ(savedDifference(), u"0"_s);
}

TEST_F(TimeZoneScreenTest, WithoutZoneDataItSaysSoAndEndsTheProgram)
{
    zones.clear();
    // A value set beforehand shows that a failed opening leaves both the difference and the store
    // untouched.
    hourDifference.setValue(3);
    open();
    ASSERT_EQ(messages.size(), 1);
    EXPECT_EQ(messages[0], u"Unable to locate Time Zones information in Registry under the key: \n/nowhere/zoneinfo"_s);
    EXPECT_EQ(programEnds, 1);
    EXPECT_FALSE(navigator.isOpen(Windows::TimeZones));
    EXPECT_EQ(hourDifference.value(), 3);
    EXPECT_EQ(savedDifference(), u"(unset)"_s);
}

} // namespace
} // namespace trophalia::test
