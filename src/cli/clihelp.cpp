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

Options:
  --app-folder DIR   the content folder (default: the program's own folder)
  --json             print one JSON document (read commands)
  --help, -h         help; "trophalia-cli COMMAND --help" for a command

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
kick-off (stored hour difference Options/TimeDif, current locale). For the
final, the congratulation line once the final has a winner (JSON:
"championLine"). Nothing is written.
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
    return kGeneralHelp;
}

} // namespace trophalia::cli
