#include "cli/clihelp.h"

namespace trophalia::cli {

using namespace Qt::StringLiterals;

namespace {

const QString kGeneralHelp = uR"(Usage: trophalia-cli [--app-folder DIR] COMMAND [ARGUMENTS] [OPTIONS]

Follow and record the Trophalia from a terminal, on the same content folder and
settings as the desktop program.

Commands:
  table a|b                    the group's table in rank order
  placings                     group placings as the group stage screen publishes them
  fixtures a|b|semi|final      matches with teams, stadium and kick-off times
  score a|b N HOME AWAY        type fixture N's two scores of a group
  score semi N HOME AWAY       type semifinal N's two scores
  score final HOME AWAY        type the final's two scores
  reset --yes                  reset all results
  status                       completion count, stage state and every stage key
  settings get SECTION KEY [DEFAULT]
  settings set SECTION KEY VALUE
  settings delete SECTION KEY
  day DD/MM                    the matches the calendar lists for a day
  today                        the matches "Today" lists
  zones                        the time zones in the converter's order
  timedif [--zone NAME]        the hour difference the converter computes
  ics [-o FILE] [--year YYYY]  the whole schedule as a calendar file

Options:
  --app-folder DIR   the content folder (default: the program's own folder)
  --json             print one JSON document (read commands)
  --help, -h         help; "trophalia-cli COMMAND --help" for a command
  --now "YYYY-MM-DD hh:mm"
                     the clock of day, today, zones, timedif and ics

Exit status: 0 done, 1 refused or failed (nothing is written when refused),
2 usage error.
)"_s;

const QString kTableHelp = uR"(Usage: trophalia-cli table a|b [--json]

The group's table from its fixture and results files, in rank order: points,
then goal difference, then goals for, then the order of the group file.
Columns: team, PTS, GF, GA, DIF, PLY.
)"_s;

const QString kPlacingsHelp = uR"(Usage: trophalia-cli placings [--json]

The placings as after the group stage screen opens (group a loaded, then
group b): A1 to B3, the thirds' points, goal difference and goals for, the
played totals GAMEA and GAMEB, and the best thirds M13 and M23.
)"_s;

const QString kFixturesHelp = uR"(Usage: trophalia-cli fixtures a|b|semi|final [--json]

Each match with its teams as the screens show them after they open (so the
semifinals and the final show the labels their screens would show now), its
stadium, its scores, the stored kick-off (tournament time) and the local
kick-off (stored hour difference Options/TimeDif, current locale). Nothing is
written.
)"_s;

const QString kScoreHelp = uR"(Usage: trophalia-cli score a|b N HOME AWAY [--unlock]
       trophalia-cli score semi N HOME AWAY [--unlock]
       trophalia-cli score final HOME AWAY

Opens the stage's screen as a user does (which evaluates the stages, as the
screen's opening does), then types match N's two scores into its boxes: each
box whose value changes is emptied, then gets the new value, and every change
is written and evaluated. A value is one character ("-" for not entered) or
empty. Boxes that keep their value are not typed.

A locked stage (24 group values counted, or all four semifinal values
entered) refuses, and so does a change whose first box locks the stage
before the second can be typed; nothing is written then. --unlock unlocks
the stage as the screen's unlock button does (without the question)
whenever a box has to be typed while it is locked. The semifinals take
results only once the group stage is complete, the final only once the
semifinals are.
)"_s;

const QString kResetHelp = uR"(Usage: trophalia-cli reset --yes

Resets all results: every stage back to "No" and every results file rewritten
empty. Semifinal winners and the champion are kept. Refused without --yes.
)"_s;

const QString kStatusHelp = uR"(Usage: trophalia-cli status [--json]

The completion count of the group results, the group stage's state (open or
locked), the count of entered semifinal values and every stage key that is
set.
)"_s;

const QString kSettingsHelp = uR"(Usage: trophalia-cli settings get SECTION KEY [DEFAULT] [--json]
       trophalia-cli settings set SECTION KEY VALUE
       trophalia-cli settings delete SECTION KEY

The program's per-user settings (application QUINTARO). Names are compared
without regard to letter case.
)"_s;

const QString kDayHelp = uR"(Usage: trophalia-cli day DD/MM [--json]

The matches a click on that day of the main menu's calendar lists: groups a
and b, the semifinals, the final, each match whose stored kick-off falls on
that day in tournament time. Each filled slot of the day list (four; the
list window shows the first two) with the stage, the teams (placeholders
such as "1st Group A" while undecided), the stored hour and the local hour
(stored hour difference Options/TimeDif; the day is not shown). The search
takes the group stage as its screen's opening would, on a scratch copy, so
nothing is written.
)"_s;

const QString kTodayHelp = uR"(Usage: trophalia-cli today [--now "YYYY-MM-DD hh:mm"] [--json]

The matches the main menu's "Today" lists for the clock's day: groups a to d
(missing ones skipped), the quarter-finals, the semifinals and the final. As
"day" otherwise.
)"_s;

const QString kZonesHelp = uR"(Usage: trophalia-cli zones [--now "YYYY-MM-DD hh:mm"] [--json]

The time zones of the machine's tz database as the time-zone converter lists
them, from west to east: index, display name and the Std name the machine's
zone is matched by. The first display name with "GMT+01" is the tournament's
zone.
)"_s;

const QString kTimedifHelp = uR"(Usage: trophalia-cli timedif [--zone NAME] [--now "YYYY-MM-DD hh:mm"] [--json]

The hour difference the time-zone converter computes now: the clock read as
tournament time and expressed in your zone, whole hours. Your zone is the
machine's unless --zone names one (its Std name, its display name, or a tz
name such as America/Sao_Paulo). Nothing is saved.
)"_s;

const QString kIcsHelp = uR"(Usage: trophalia-cli ics [-o FILE] [--year YYYY] [--now "YYYY-MM-DD hh:mm"]

The whole schedule as an iCalendar file that calendar programs import: every
match of every stage as a two-hour event, the teams as the screens show them
(placeholders while undecided), the stadium as its location, the times in
UTC from the tournament's zone in the given year (default: the current one).
Written to FILE, else to standard output. Kick-offs that are no date of that
year are left out and named on standard error.
)"_s;

} // namespace

QString helpFor(const QString &command)
{
    if (command == u"table")
        return kTableHelp;
    if (command == u"placings")
        return kPlacingsHelp;
    if (command == u"fixtures")
        return kFixturesHelp;
    if (command == u"score")
        return kScoreHelp;
    if (command == u"reset")
        return kResetHelp;
    if (command == u"status")
        return kStatusHelp;
    if (command == u"settings")
        return kSettingsHelp;
    if (command == u"day")
        return kDayHelp;
    if (command == u"today")
        return kTodayHelp;
    if (command == u"zones")
        return kZonesHelp;
    if (command == u"timedif")
        return kTimedifHelp;
    if (command == u"ics")
        return kIcsHelp;
    return kGeneralHelp;
}

} // namespace trophalia::cli
