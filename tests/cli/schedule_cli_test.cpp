// trophalia-cli's schedule commands run as a user runs them: the built program on a temporary
// content folder.
#include "support/clirun.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonObject>

using namespace Qt::StringLiterals;

namespace trophalia::test {
namespace {

// Group A: Mexico, Japan, Greece, Argentina. Group B: Brazil, Germany, Tunisia, Australia.
// Semifinals on 26/06 and 27/06, the final on 30/06 at 22:00.
class ScheduleCliTest : public CliProgramTest
{
protected:
    // Each test starts from its own copy of the sample tournament's data folder, placed as "data"
    // in the temporary program folder.
    void SetUp() override
    {
        CliProgramTest::SetUp();
        // A failed copy is a fatal failure in SetUp, and gtest then skips the test body.
        ASSERT_TRUE(copyFolder(QStringLiteral(TROPHALIA_TEST_DATA) + u"/tournament/data"_s, u"data"_s));
        // The machine's zone, unless a test gives another.
        environment[u"TZ"_s] = u"Etc/UTC"_s;
    }
};

TEST_F(ScheduleCliTest, DayListsTheCalendarsMatchesWithStoredAndLocalHours)
{
    SettingsStore settings = store();
    // A five-hour TimeDif makes localHour differ from the stored hour: 20:00 plus 5 wraps past
    // midnight to 01:00, and 17:00 plus 5 gives 22:00.
    settings.save(u"Options"_s, u"TimeDif"_s, u"5"_s);
    // The settings file's bytes are taken before any command runs (an empty array if it cannot be
    // opened), so the end of the test can show that no command rewrote it.
    const QByteArray settingsBefore = [&] {
        QFile file(settings.filePath());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }();

    // A one-digit month is accepted and echoed back padded, as 12/06.
    const QJsonObject twelfth = json({u"day"_s, u"12/6"_s});
    EXPECT_EQ(twelfth[u"day"].toString(), u"12/06"_s);
    const QJsonArray matches = twelfth[u"matches"].toArray();
    ASSERT_EQ(matches.size(), 2);
    // The whole object is compared, so a match's JSON must hold exactly these six keys, with slot
    // counted from 1.
    EXPECT_EQ(matches[0].toObject(), (QJsonObject{{u"slot"_s, 1}, {u"stage"_s, u"Group Stage"_s}, {u"home"_s, u"Mexico"_s},
                                                  {u"away"_s, u"Argentina"_s}, {u"hour"_s, u"20:00"_s},
                                                  {u"localHour"_s, u"01:00"_s}}));
    EXPECT_EQ(matches[1][u"home"].toString(), u"Brazil"_s);
    EXPECT_EQ(matches[1][u"localHour"].toString(), u"22:00"_s);

    // The final's home side comes out as the text stored in the fixture, not as one of the group
    // teams.
    const QJsonArray final = json({u"day"_s, u"30/06"_s})[u"matches"].toArray();
    ASSERT_EQ(final.size(), 1);
    EXPECT_EQ(final[0][u"stage"].toString(), u"Final"_s);
    EXPECT_EQ(final[0][u"home"].toString(), u"Ganador Semi P1"_s);

    // Without --json the same command prints a heading line, then each match with its stored hour
    // and its local hour two spaces apart; a semifinal side reads as a group place such as 1st
    // Group A.
    const CliRun text = cli({u"day"_s, u"26/06"_s});
    EXPECT_EQ(text.code, 0);
    EXPECT_TRUE(text.out.startsWith(u"Matches to be played on 26/06\n"_s)) << text.out.toStdString();
    EXPECT_TRUE(text.out.contains(u"1st Group A"_s));
    EXPECT_TRUE(text.out.contains(u"20:00  01:00"_s)) << text.out.toStdString();

    // A day with no matches still exits 0, with a one-line message as text and an empty matches
    // array as JSON.
    const CliRun none = cli({u"day"_s, u"01/07"_s});
    EXPECT_EQ(none.code, 0);
    EXPECT_EQ(none.out, u"No matches on 01/07\n"_s);
    EXPECT_TRUE(json({u"day"_s, u"01/07"_s})[u"matches"].toArray().isEmpty());

    // Each of these gives exit code 2: 31/02 is no real date, 12-06 uses another separator, 13 is
    // no month, and the empty string holds no date.
    for (const QString &bad : {u"31/02"_s, u"12-06"_s, u"1/13"_s, u""_s})
        EXPECT_EQ(cli({u"day"_s, bad}).code, 2) << bad.toStdString();
    // Leaving the day out is also a usage error.
    EXPECT_EQ(cli({u"day"_s}).code, 2);

    // The search opened the group stage on a copy only.
    QFile after(settings.filePath());
    // Listing days reads the group stage without saving it: the settings file is unchanged byte
    // for byte, and no groupa.res appears in the data folder.
    ASSERT_TRUE(after.open(QIODevice::ReadOnly));
    EXPECT_EQ(after.readAll(), settingsBefore);
    EXPECT_FALSE(QFile::exists(appPath() + u"/data/groupa.res"_s));
}

TEST_F(ScheduleCliTest, TodayTakesTheClock)
{
    // --now stands in for the clock, so today resolves to 13/06 whatever the real date is.
    const QJsonObject today = json({u"today"_s, u"--now"_s, u"2027-06-13 09:30"_s});
    EXPECT_EQ(today[u"day"].toString(), u"13/06"_s);
    EXPECT_EQ(today[u"matches"].toArray()[0][u"home"].toString(), u"Greece"_s);
    EXPECT_EQ(today[u"matches"].toArray()[1][u"home"].toString(), u"Tunisia"_s);
    // A day/month/year value with no time is refused as a usage error, and today takes no --year
    // option.
    EXPECT_EQ(cli({u"today"_s, u"--now"_s, u"13/06/2027"_s}).code, 2);
    EXPECT_EQ(cli({u"today"_s, u"--year"_s, u"2027"_s}).code, 2);
}

TEST_F(ScheduleCliTest, ZonesAndTimedifFollowTheConvertersRules)
{
    // Zones are listed in index order from 0, and the first zone with a +01 offset must be
    // Berlin's, which is also the tournament zone.
    const QJsonArray zones = json({u"zones"_s})[u"zones"].toArray();
    ASSERT_GT(zones.size(), 100);
    int firstPlusOne = -1;
    for (int i = 0; i < zones.size(); ++i) {
        EXPECT_EQ(zones[i][u"index"].toInt(), i);
        if (firstPlusOne < 0 && zones[i][u"display"].toString().contains(u"GMT+01"_s))
            firstPlusOne = i;
    }
    ASSERT_GE(firstPlusOne, 0);
    EXPECT_TRUE(zones[firstPlusOne][u"display"].toString().startsWith(u"(GMT+01:00) Berlin"_s));
    EXPECT_EQ(zones[firstPlusOne][u"std"].toString(), u"W. Europe Standard Time"_s);

    // Each case gives a zone by standard name or by zone id, a clock time, and the expected
    // whole-hour gap from Berlin. Sydney at +10 against Berlin's summer +2 gives 8, and in January
    // +11 against +1 gives 10. Sao Paulo's -3 against +2 gives -5, and Moscow's +3 against +1
    // gives 2. The lower-case Berlin row shows that case is ignored. Kolkata's +5:30 against +1
    // leaves 4.5 hours, which comes out as 4 or 5 by the minute of --now.
    const struct {
        QString zone;
        QString now;
        int hourDifference;
        QString display;
    } cases[] = {
        {u"AUS Eastern Standard Time"_s, u"2026-06-15 20:45"_s, 8, u"(GMT+10:00) Sydney"_s},
        {u"AUS Eastern Standard Time"_s, u"2026-01-15 12:00"_s, 10, u"(GMT+10:00) Sydney"_s},
        {u"America/Sao_Paulo"_s, u"2026-06-15 12:00"_s, -5, u"(GMT-03:00) Sao Paulo"_s},
        {u"w. europe standard time"_s, u"2026-12-31 23:30"_s, 0, u"(GMT+01:00) Berlin"_s},
        {u"Europe/Moscow"_s, u"2026-12-31 23:30"_s, 2, u"(GMT+03:00) Moscow"_s},
        // Half an hour off: the minute decides.
        {u"Asia/Kolkata"_s, u"2026-01-15 10:10"_s, 4, u"(GMT+05:30) "_s},
        {u"Asia/Kolkata"_s, u"2026-01-15 10:40"_s, 5, u"(GMT+05:30) "_s},
    };
    for (const auto &c : cases) {
        const QJsonObject result = json({u"timedif"_s, u"--zone"_s, c.zone, u"--now"_s, c.now});
        EXPECT_EQ(result[u"diferencia"].toInt(), c.hourDifference) << c.zone.toStdString() << " " << c.now.toStdString();
        // Each display shows the zone's standard offset: Sydney reads GMT+10:00 even in January.
        EXPECT_TRUE(result[u"userZone"].toString().startsWith(c.display)) << result[u"userZone"].toString().toStdString();
        EXPECT_TRUE(result[u"tournamentZone"].toString().startsWith(u"(GMT+01:00) Berlin"_s));
    }
    // Without --zone: the machine's zone.
    const QJsonObject machine = json({u"timedif"_s, u"--now"_s, u"2026-07-01 18:00"_s}, {{u"TZ"_s, u"America/New_York"_s}});
    // With no --zone the run's TZ decides: New York in July is -4 against Berlin's +2, giving -6,
    // while the display shows the standard -05:00.
    EXPECT_TRUE(machine[u"userZone"].toString().startsWith(u"(GMT-05:00) New York"_s));
    EXPECT_EQ(machine[u"diferencia"].toInt(), -6);

    // An unknown zone is a runtime failure with code 1 and names the bad zone in the error text;
    // --zone with no value is a usage error, code 2.
    const CliRun unknown = cli({u"timedif"_s, u"--zone"_s, u"Atlantis"_s});
    EXPECT_EQ(unknown.code, 1);
    EXPECT_TRUE(unknown.err.contains(u"Atlantis"_s));
    EXPECT_EQ(cli({u"timedif"_s, u"--zone"_s}).code, 2);
    // The default text comes back, so none of the timedif runs above wrote TimeDif.
    EXPECT_EQ(store().get(u"Options"_s, u"TimeDif"_s, u"(unset)"_s), u"(unset)"_s) << "timedif saves nothing";
}

TEST_F(ScheduleCliTest, IcsWritesTheScheduleForAYear)
{
    QDir(appPath()).mkpath(u"out"_s);
    const QString target = appPath() + u"/out/trophalia.ics"_s;
    const CliRun written = cli({u"ics"_s, u"-o"_s, target, u"--year"_s, u"2027"_s});
    ASSERT_EQ(written.code, 0) << written.err.toStdString();
    // 15 matches for 2027: two groups of four play 6 matches each, plus 2 semifinals and the
    // final.
    EXPECT_TRUE(written.out.contains(u"15 matches"_s)) << written.out.toStdString();
    QFile file(target);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray ics = file.readAll();
    EXPECT_TRUE(ics.startsWith("BEGIN:VCALENDAR\r\n"));
    EXPECT_EQ(ics.count("BEGIN:VEVENT"), 15);
    // 12/06 17:00 in Berlin's summer time of 2027.
    EXPECT_TRUE(ics.contains("UID:groupb-1-2027@trophalia\r\n"));
    // Berlin is UTC+2 on that day, so the event starts at 15:00Z and ends two hours later at
    // 17:00Z.
    EXPECT_TRUE(ics.contains("DTSTART:20270612T150000Z\r\n"));
    EXPECT_TRUE(ics.contains("DTEND:20270612T170000Z\r\n"));

    // Without -o the calendar goes to standard output, and without --year the year of --now is
    // used: the 2026 final at 22:00 Berlin time starts at 20:00Z.
    const CliRun printed = cli({u"ics"_s, u"--now"_s, u"2026-03-01 10:00"_s});
    ASSERT_EQ(printed.code, 0);
    EXPECT_TRUE(printed.out.contains(u"UID:final-1-2026@trophalia"_s));
    EXPECT_TRUE(printed.out.contains(u"DTSTART:20260630T200000Z"_s));

    // A two-digit year, --json on ics and --year on table are usage errors, code 2; a target
    // inside a folder that does not exist fails at writing, code 1.
    EXPECT_EQ(cli({u"ics"_s, u"--year"_s, u"27"_s}).code, 2);
    EXPECT_EQ(cli({u"ics"_s, u"--json"_s}).code, 2);
    EXPECT_EQ(cli({u"ics"_s, u"-o"_s, appPath() + u"/missing/x.ics"_s}).code, 1);
    EXPECT_EQ(cli({u"table"_s, u"a"_s, u"--year"_s, u"2027"_s}).code, 2);
}

} // namespace
} // namespace trophalia::test
