/*
 * Builds the tournament's schedule and writes it as an iCalendar file. scheduledMatches reads the
 * matches through a read-only TournamentView opened up to the semifinals, giving each one a stable
 * id, a stage caption and the teams to show. scheduleCalendar turns that list into VEVENT
 * components with libical. It reads each kick-off month-first in the given year, takes it as
 * tournament-zone wall time and converts it to UTC. The root component owns every event added to
 * it and is freed through a unique_ptr once serialised.
 */
#include "core/schedule/schedulecalendar.h"

#include "core/schedule/kickoffdisplay.h"
#include "core/schedule/matchdaysearch.h"
#include "core/tournament/fixturefile.h"
#include "core/tournament/tournamentview.h"

#include <libical/ical.h>

#include <cstdlib>
#include <memory>

namespace trophalia {

using namespace Qt::StringLiterals;

namespace {

// Each event lasts two hours from its kick-off.
constexpr qint64 kMatchSeconds = 2 * 3600;

struct ComponentFree
{
    // icalcomponent_free also frees the child components, so freeing the root releases every event
    // added to it.
    void operator()(icalcomponent *component) const { icalcomponent_free(component); }
};
using Component = std::unique_ptr<icalcomponent, ComponentFree>;

icaltimetype utcTime(const QDateTime &moment)
{
    // The seconds since the epoch become a libical time marked as UTC, which serialises with a
    // trailing "Z".
    return icaltime_from_timet_with_zone(static_cast<time_t>(moment.toSecsSinceEpoch()), 0,
                                         icaltimezone_get_utc_timezone());
}

QByteArray utf8(const QString &text)
{
    return text.toUtf8();
}

} // namespace

std::vector<ScheduledMatch> scheduledMatches(const TournamentStore &store)
{
    // Unlike the day search, this view reaches the semifinals, so the later stages' teams are as
    // the final screen would show them.
    const TournamentView view(store, TournamentView::Reach::Semifinals);
    const Tournament &tournament = view.tournament();

    std::vector<ScheduledMatch> list;
    for (const Stage stage : {Stage::GroupA, Stage::GroupB}) {
        const QString letter = groupLetter(stage);
        const auto group = FixtureFile::readGroup(tournament.folder(), letter);
        const auto matches = tournament.matches(stage);
        // A group whose file or match list is missing is left out entirely.
        if (!group || !matches)
            continue;
        // Numbers restart at 1 for each group, so the ids are "group" + letter + "-1", "-2" and so
        // on, in the group's match order.
        int number = 0;
        for (const MatchView &match : *matches) {
            ++number;
            list.push_back({u"group"_s + letter + u'-' + QString::number(number), group->title(), match.home,
                            match.away, match.stadium, match.kickOff});
        }
    }
    if (const auto semifinals = tournament.matches(Stage::Semifinals)) {
        // The real semifinal teams are shown only when the semifinals-open key is exactly kYes;
        // any other value gives placeholders.
        const bool decided = view.store().get(StageKeys::SemifinalsOpen) == StageKeys::kYes;
        int number = 0;
        for (const MatchView &match : *semifinals) {
            // The slot index is taken before the increment: the second semifinal has number 1, so
            // first = 2, giving "1st Group B" against "2nd Group A".
            const std::size_t first = static_cast<std::size_t>(number) * 2;
            ++number;
            list.push_back({u"semi-"_s + QString::number(number), u"Semifinal "_s + QString::number(number),
                            decided ? match.home : semifinalistPlaceholder(first),
                            decided ? match.away : semifinalistPlaceholder(first + 1), match.stadium, match.kickOff});
        }
    }
    // The third-place match is listed before the final, following the play order of the files.
    if (const auto thirdPlace = tournament.matches(Stage::ThirdPlace)) {
        for (const MatchView &match : *thirdPlace)
            list.push_back({u"third-1"_s, u"3rd Place"_s, match.home, match.away, match.stadium, match.kickOff});
    }
    if (const auto final = tournament.matches(Stage::Final)) {
        for (const MatchView &match : *final)
            list.push_back({u"final-1"_s, u"Final"_s, match.home, match.away, match.stadium, match.kickOff});
    }
    return list;
}

ScheduleCalendar scheduleCalendar(const std::vector<ScheduledMatch> &matches, const QTimeZone &tournamentZone,
                                  int year, const QDateTime &stamp)
{
    ScheduleCalendar calendar;
    Component root(icalcomponent_new_vcalendar());
    // VERSION and PRODID are required properties of every iCalendar object; CALSCALE states the
    // Gregorian calendar explicitly.
    icalcomponent_add_property(root.get(), icalproperty_new_version("2.0"));
    icalcomponent_add_property(root.get(), icalproperty_new_prodid("-//Trophalia//Trophalia companion//EN"));
    icalcomponent_add_property(root.get(), icalproperty_new_calscale("GREGORIAN"));
    const QByteArray yearText = QByteArray::number(year);
    for (const ScheduledMatch &match : matches) {
        // The month-first reading gives the same date as the day-first one, so the result does not
        // depend on the system.
        const auto local = monthFirstKickOff(match.kickOff.text(), year);
        // An invalid tournament zone sends every match to the skipped list, each named as "stage:
        // home - away (kick-off)".
        if (!local || !tournamentZone.isValid()) {
            calendar.skipped << match.stage + u": "_s + match.home + u" - "_s + match.away + u" ("_s
                    + match.kickOff.text() + u')';
            continue;
        }
        // The plain clock reading is taken as wall time in the tournament zone, and Qt then
        // converts it to UTC with that zone's offset on that date.
        const QDateTime start = QDateTime(local->date(), local->time(), tournamentZone).toUTC();
        icalcomponent *event = icalcomponent_new_vevent();
        // The UID joins the id, the year and "@trophalia", so exporting the same year again gives
        // the same UIDs and calendar programs can update the events instead of duplicating them.
        icalcomponent_add_property(event, icalproperty_new_uid(QByteArray(utf8(match.id) + '-' + yearText + "@trophalia").constData()));
        icalcomponent_add_property(event, icalproperty_new_dtstamp(utcTime(stamp)));
        icalcomponent_add_property(event, icalproperty_new_dtstart(utcTime(start)));
        icalcomponent_add_property(event, icalproperty_new_dtend(utcTime(start.addSecs(kMatchSeconds))));
        icalcomponent_add_property(event, icalproperty_new_summary(utf8(match.home + u" - "_s + match.away).constData()));
        icalcomponent_add_property(event, icalproperty_new_description(utf8(match.stage).constData()));
        if (!match.stadium.isEmpty())
            icalcomponent_add_property(event, icalproperty_new_location(utf8(match.stadium).constData()));
        icalcomponent_add_property(event, icalproperty_new_categories("Trophalia"));
        // From here the root owns the event, so it is not freed separately.
        icalcomponent_add_component(root.get(), event);
        ++calendar.events;
    }
    // The "_r" variant returns a buffer the caller owns; it is copied into the QByteArray before
    // being freed with libical's own free call.
    char *text = icalcomponent_as_ical_string_r(root.get());
    calendar.text = QByteArray(text);
    icalmemory_free_buffer(text);
    return calendar;
}

} // namespace trophalia
