#pragma once

#include "core/tournament/kickofftext.h"
#include "core/tournament/tournamentstore.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QTimeZone>

#include <vector>

namespace trophalia {

// One match of the tournament's schedule, its teams as the result screens show them now.
struct ScheduledMatch
{
    QString id;    // "groupa-1", "semi-2", "third-1", "final-1": stable from one export to the next
    QString stage; // "Group A", "Semifinal 1", "3rd Place", "Final"
    QString home;
    QString away;
    QString stadium;
    KickOffText kickOff;
};

// Every match of every stage in play order of the files: group a, group b, the semifinals, the
// third-place match, the final. Group names as the group files give them; the semifinals' teams once the group stage is
// complete and "1st Group A", "2nd Group B", "1st Group B", "2nd Group A" until then; the final's
// and the third-place match's as the final screen shows them ("Winner Semifinal 1" and "Loser
// Semifinal 1" until decided), the screens opened as a
// user reaches the final, on a view that writes nothing. A stage whose fixture file is missing is
// left out.
std::vector<ScheduledMatch> scheduledMatches(const TournamentStore &store);

// The schedule as an iCalendar file (RFC 5545, written by libical): one two-hour event per match,
// the teams as its summary, the stage as its description, the stadium as its location, and its
// times in UTC, the stored kick-off being tournament-zone time in `year`. `stamp` is the moment of
// the export. Matches whose kick-off is no date of that year are left out and named in `skipped`.
struct ScheduleCalendar
{
    QByteArray text;
    int events = 0;
    QStringList skipped;
};
ScheduleCalendar scheduleCalendar(const std::vector<ScheduledMatch> &matches, const QTimeZone &tournamentZone,
                                  int year, const QDateTime &stamp);

} // namespace trophalia
