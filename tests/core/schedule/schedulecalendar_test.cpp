/*
 * Checks scheduleCalendar, which turns the matches listed by scheduledMatches into iCalendar text.
 * It converts each dd/MM HH:mm kick-off, taken in the given zone and year, into a two-hour event
 * in UTC, and skips kick-offs that do not exist that year. Each output is parsed back with
 * libical, checked for errors and required properties, and its events are compared by UID. Result
 * files written into the copied data folder change which teams the knockout events name.
 */
#include "support/isolatedtest.h"

#include "core/schedule/schedulecalendar.h"

#include <QFile>

#include <libical/ical.h>

#include <map>
#include <memory>

using namespace Qt::StringLiterals;

namespace trophalia::test {
namespace {

// Berlin observes summer time, so the UTC offset of a kick-off depends on its date.
const QTimeZone kBerlin("Europe/Berlin");
// A fixed creation stamp, so every event's DTSTAMP can be compared exactly.
const QDateTime kStamp(QDate(2026, 5, 1), QTime(8, 0), Qt::UTC);

// The deleter lets the owning pointer release a parsed tree with icalcomponent_free, including on
// the early return.
struct ComponentFree
{
    void operator()(icalcomponent *component) const { icalcomponent_free(component); }
};
using Component = std::unique_ptr<icalcomponent, ComponentFree>;

// One event as a calendar program reads it back.
struct ReadEvent
{
    QString summary, description, location;
    QDateTime start, end;
};

QDateTime utcOf(icaltimetype time)
{
    // Start and end must be written as UTC times, not as local times with a zone.
    EXPECT_TRUE(icaltime_is_utc(time));
    return QDateTime::fromSecsSinceEpoch(icaltime_as_timet(time), Qt::UTC);
}

QString textOf(icalcomponent *event, icalproperty_kind kind)
{
    icalproperty *property = icalcomponent_get_first_property(event, kind);
    // An absent property reads as an empty string.
    return property ? QString::fromUtf8(icalproperty_get_value_as_string(property)) : QString();
}

// Parses the file with libical, checks that it parsed without errors and has what every
// iCalendar file and event must have, and returns its events by UID.
std::map<QString, ReadEvent> parseBack(const QByteArray &text)
{
    std::map<QString, ReadEvent> events;
    Component root(icalparser_parse_string(text.constData()));
    // A parse failure is recorded and yields no events rather than stopping the caller.
    EXPECT_NE(root, nullptr);
    if (!root)
        return events;
    EXPECT_EQ(icalcomponent_isa(root.get()), ICAL_VCALENDAR_COMPONENT);
    // icalrestriction_check returns 1 when the calendar meets the standard's rules on which
    // properties must or may appear.
    EXPECT_EQ(icalrestriction_check(root.get()), 1);
    EXPECT_EQ(icalcomponent_count_errors(root.get()), 0) << icalcomponent_as_ical_string(root.get());
    EXPECT_EQ(textOf(root.get(), ICAL_VERSION_PROPERTY), u"2.0"_s);
    EXPECT_FALSE(textOf(root.get(), ICAL_PRODID_PROPERTY).isEmpty());
    for (icalcomponent *event = icalcomponent_get_first_component(root.get(), ICAL_VEVENT_COMPONENT); event;
         event = icalcomponent_get_next_component(root.get(), ICAL_VEVENT_COMPONENT)) {
        // Events are keyed by UID. A repeated UID would overwrite an earlier event, so the size
        // checks in the tests also confirm that UIDs are unique.
        events[QString::fromUtf8(icalcomponent_get_uid(event))] = {
            QString::fromUtf8(icalcomponent_get_summary(event)), QString::fromUtf8(icalcomponent_get_description(event)),
            QString::fromUtf8(icalcomponent_get_location(event)), utcOf(icalcomponent_get_dtstart(event)),
            utcOf(icalcomponent_get_dtend(event))};
        // Each event carries the stamp passed in, in UTC basic format.
        EXPECT_EQ(textOf(event, ICAL_DTSTAMP_PROPERTY), u"20260501T080000Z"_s);
        // These four properties must occur exactly once per event.
        for (icalproperty_kind once : {ICAL_UID_PROPERTY, ICAL_DTSTAMP_PROPERTY, ICAL_DTSTART_PROPERTY, ICAL_DTEND_PROPERTY})
            EXPECT_EQ(icalcomponent_count_properties(event, once), 1) << icalproperty_kind_to_string(once);
    }
    return events;
}

QDateTime utc(int year, int month, int day, int hour, int minute = 0)
{
    return QDateTime(QDate(year, month, day), QTime(hour, minute), Qt::UTC);
}

class ScheduleCalendarTest : public IsolatedTest
{
protected:
    void copyTournament()
    {
        ASSERT_TRUE(copyFolder(QStringLiteral(TROPHALIA_TEST_DATA) + u"/tournament/data"_s, u"data"_s));
    }
};

TEST_F(ScheduleCalendarTest, EveryMatchOfTheTournamentImportsAsATwoHourEventInUtc)
{
    copyTournament();
    const auto matches = scheduledMatches(FileTournamentStore(appFolder(), store()));
    ASSERT_EQ(matches.size(), 15u);
    const ScheduleCalendar calendar = scheduleCalendar(matches, kBerlin, 2026, kStamp);
    EXPECT_EQ(calendar.events, 15);
    EXPECT_TRUE(calendar.skipped.isEmpty());

    const auto events = parseBack(calendar.text);
    ASSERT_EQ(events.size(), 15u);
    // UIDs combine the stage, the match's place in it and the year.
    const ReadEvent &opener = events.at(u"groupb-1-2026@trophalia"_s);
    EXPECT_EQ(opener.summary, u"Brazil - Australia"_s);
    EXPECT_EQ(opener.description, u"Group B"_s);
    EXPECT_EQ(opener.location, u"Olympiastadion"_s);
    // 12/06 17:00 in Berlin's summer time.
    EXPECT_EQ(opener.start, utc(2026, 6, 12, 15));
    // The event lasts two hours, so it ends at 17:00 UTC.
    EXPECT_EQ(opener.end, utc(2026, 6, 12, 17));
    // Text beyond ASCII, read from the fixture file's code page, arrives whole.
    EXPECT_EQ(events.at(u"groupa-2-2026@trophalia"_s).location, u"Estádio do Maracanã"_s);
    // Undecided knockout teams show as placeholders.
    const ReadEvent &semi = events.at(u"semi-1-2026@trophalia"_s);
    EXPECT_EQ(semi.summary, u"1st Group A - 2nd Group B"_s);
    EXPECT_EQ(semi.description, u"Semifinal 1"_s);
    const ReadEvent &final = events.at(u"final-1-2026@trophalia"_s);
    EXPECT_EQ(final.summary, u"Winner Semifinal 1 - Winner Semifinal 2"_s);
    // 22:00 in Berlin on 30 June is 20:00 UTC.
    EXPECT_EQ(final.start, utc(2026, 6, 30, 20));
    // Nothing of the user's was written on the way.
    EXPECT_FALSE(QFile::exists(store().filePath()));
    EXPECT_FALSE(QFile::exists(appPath() + u"/data/groupa.res"_s));
}

TEST_F(ScheduleCalendarTest, TheSemifinalistsShowOnceTheGroupStageIsComplete)
{
    copyTournament();
    // Results for every group match, written before the matches are read, so the semifinal events
    // name teams instead of placeholders.
    writeFile(u"data/groupa.res"_s, "\"0\",\"2\"\r\n\"0\",\"1\"\r\n\"1\",\"1\"\r\n\"2\",\"0\"\r\n\"1\",\"0\"\r\n\"3\",\"0\"\r\n");
    writeFile(u"data/groupb.res"_s, "\"1\",\"0\"\r\n\"0\",\"2\"\r\n\"3\",\"0\"\r\n\"1\",\"1\"\r\n\"2\",\"2\"\r\n\"1\",\"0\"\r\n");
    const auto matches = scheduledMatches(FileTournamentStore(appFolder(), store()));
    const auto events = parseBack(scheduleCalendar(matches, kBerlin, 2026, kStamp).text);
    EXPECT_EQ(events.at(u"semi-1-2026@trophalia"_s).summary, u"Argentina - Brazil"_s);
    EXPECT_EQ(events.at(u"semi-2-2026@trophalia"_s).summary, u"Japan - Germany"_s);
}

TEST_F(ScheduleCalendarTest, TimesFollowTheTournamentZoneOfTheYearAndBadKickOffsAreSkipped)
{
    // Match a has commas, quotes and a semicolon in its names. b starts half an hour before the
    // new year and has no location. c has zero for day and month, and d falls on 29 February.
    const std::vector<ScheduledMatch> matches = {
        {u"a"_s, u"Group A"_s, u"Home, \"quoted\"; and more"_s, u"Away"_s, u"Park, Town"_s, KickOffText(u"29/03 20:00"_s)},
        {u"b"_s, u"Group A"_s, u"H"_s, u"A"_s, QString(), KickOffText(u"31/12 23:30"_s)},
        {u"c"_s, u"Group A"_s, u"H"_s, u"A"_s, u"S"_s, KickOffText(u"00/00 00:00"_s)},
        {u"d"_s, u"Group A"_s, u"H"_s, u"A"_s, u"S"_s, KickOffText(u"29/02 12:00"_s)},
    };
    // Summer time starts on 29 March 2026 but on 30 March 2025.
    const ScheduleCalendar in2026 = scheduleCalendar(matches, kBerlin, 2026, kStamp);
    // Only a and b exist in 2026: c never does, and d needs a leap year.
    EXPECT_EQ(in2026.events, 2);
    EXPECT_EQ(in2026.skipped.size(), 2);
    auto events = parseBack(in2026.text);
    // On 29 March 2026 summer time (UTC+2) has begun, so 20:00 becomes 18:00 UTC.
    EXPECT_EQ(events.at(u"a-2026@trophalia"_s).start, utc(2026, 3, 29, 18));
    // The special characters survive the iCalendar escaping and come back unchanged.
    EXPECT_EQ(events.at(u"a-2026@trophalia"_s).summary, u"Home, \"quoted\"; and more - Away"_s);
    EXPECT_EQ(events.at(u"a-2026@trophalia"_s).location, u"Park, Town"_s);
    // Winter time is UTC+1, so 23:30 becomes 22:30, and the two-hour end crosses into 2027.
    EXPECT_EQ(events.at(u"b-2026@trophalia"_s).start, utc(2026, 12, 31, 22, 30));
    EXPECT_EQ(events.at(u"b-2026@trophalia"_s).end, utc(2027, 1, 1, 0, 30));
    EXPECT_EQ(events.at(u"b-2026@trophalia"_s).location, QString());

    const ScheduleCalendar in2024 = scheduleCalendar(matches, kBerlin, 2024, kStamp);
    events = parseBack(in2024.text);
    EXPECT_EQ(in2024.events, 3) << "29 February exists in 2024";
    // On 29 March 2024 Berlin was still on winter time, so the same kick-off is 19:00 UTC.
    EXPECT_EQ(events.at(u"a-2024@trophalia"_s).start, utc(2024, 3, 29, 19));
    // 12:00 winter time on 29 February 2024 is 11:00 UTC.
    EXPECT_EQ(events.at(u"d-2024@trophalia"_s).start, utc(2024, 2, 29, 11));
}

} // namespace
} // namespace trophalia::test
