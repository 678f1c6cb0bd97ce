/*
 * Holds the command-line tool's help texts as raw string constants and picks one by command word.
 * helpFor compares the word exactly against each command name in turn and returns the matching
 * text. Any other word, including an empty one, gets the general help. The score and unlock texts
 * name stage keys through brace placeholders, which withStageKeys fills from the StageKeys
 * declarations each time that help is asked for, so their help follows the keys' declared text.
 * The other texts are returned exactly as written.
 */
#include "cli/clihelp.h"

#include "cli/screenflow.h"

namespace trophalia::cli {

using namespace Qt::StringLiterals;

namespace {

// The general help, returned for any word helpFor does not match. Being a raw literal, its
// backslashes, quotes and $ signs print as typed and each line break is part of the text. A new
// command needs a line here and its own branch in helpFor; without the branch its --help falls
// back to this text.
const QString kGeneralHelp = uR"(Usage: trophalia-cli [--app-folder DIR] COMMAND [ARGUMENTS] [OPTIONS]

Follow and record the Trophalia from a terminal, on the same content folder and
settings as the desktop program.

Commands:
  table a|b                    the group's table in rank order
  placings                     group placings as the group stage screen publishes them
  fixtures a|b|semi|third|final  matches with teams, stadium and kick-off times
  fixtures quarter             the quarter-finals of a tournament of three groups
  score a|b N HOME AWAY        type fixture N's two scores of a group
  score semi N HOME AWAY       type semifinal N's two scores
  score final|third HOME AWAY  type the final's or the third-place match's scores
  score ... --penalties H-A    and the shoot-out of a drawn knockout match
  score quarter N HOME AWAY    type quarter-final N's two scores (three groups)
  play a|b|semi|third|final N  start the football game on a fixture (through wine)
  reset --yes                  reset all results
  status                       completion count, stage state and every stage key
  scenarios a|b                what each team of the group needs from its open fixtures
  report a|b|semi N            the report of fixture N, as the match report shows it
  report third|final           the third-place match's or the final's report
  stadiums                     the host cities with their stadiums
  stadium CITY                 one stadium's name, capacity, home team and matches
  settings get SECTION KEY [DEFAULT]   a setting's value
  settings set SECTION KEY VALUE       change a setting
  settings delete SECTION KEY          remove a setting
  players [--team NAME] [--search TEXT]
                               the player database's list of players
  player NUMBER.NAME --team NAME
                               one player's record, as the card shows it
  player --name NAME           the same, found by the player's name
  scorers                      the top scorers' ranking
  day DD/MM                    the matches the calendar lists for a day
  today                        the matches "Today" lists
  zones                        the time zones in the converter's order
  timedif [--zone NAME]        the hour difference the converter computes
  ics [-o FILE] [--year YYYY]  the whole schedule as a calendar file
  unlock group|semi|quarter    press a result screen's unlock button
  team [NAME]                  the teams screen's team text, coach and roster
  referees [NAME]              the referees, or one referee's page
  history [SUBJECT]            the history subjects, or one subject's page
  ball                         the official ball screen's two subjects
  helptext [TOPIC]             the help and credits viewer's topics, or one text
  sites                        where the web links, browser lists and banners lead

Options:
  --app-folder DIR   the content folder to work on (see below)
  --json             print one JSON document (read commands)
  --help, -h         help; "trophalia-cli COMMAND --help" for a command
  --version          the program's version
  --now "YYYY-MM-DD hh:mm"
                     the clock of day, today, zones, timedif and ics

Content folder and settings:
  The content folder holds the tournament's files and the results typed in.
  Without --app-folder it is the program's own folder when the content lies
  there, and otherwise (an installed program) your own copy in
  $XDG_DATA_HOME/trophalia (~/.local/share/trophalia), which the first start
  of trophalia or trophalia-cli makes from the installed sample content.
  Settings are kept in $XDG_CONFIG_HOME/QUINTARO/QUINTARO.ini
  (~/.config/QUINTARO/QUINTARO.ini).

Exit status:
  0 done, 1 refused or failed (nothing is written when refused), 2 usage
  error.
)"_s;

// Help for table. It states the ranking as points, then goal difference, then goals for, then
// group file order, and gives the column order. Output that changes either should change this text
// with it. It has no braces, so helpFor returns it unchanged.
const QString kTableHelp = uR"(Usage: trophalia-cli table a|b [--json]

The group's table from its fixture and results files, in rank order: points,
then goal difference, then goals for, then the order of the group file.
Columns: team, PTS, GF, GA, DIF, PLY.
)"_s;

// Help for placings. It names the fields A1 to B3, GAMEA, GAMEB, M13 and M23, and the load order
// group a then group b. A reader will look for these names in the output, so renaming a field
// means editing this text.
const QString kPlacingsHelp = uR"(Usage: trophalia-cli placings [--json]

The placings as after the group stage screen opens (group a loaded, then
group b): A1 to B3, the thirds' points, goal difference and goals for, the
played totals GAMEA and GAMEB, and the best thirds M13 and M23.
)"_s;

// Help for fixtures, including the quarter stage that only a three-group tournament has. The JSON
// names it quotes (championLine, penalties with home and away, winner) are the fields a script is
// told to read. Paths such as data\groupc.txt keep their single backslash because the literal is
// raw.
const QString kFixturesHelp = uR"(Usage: trophalia-cli fixtures a|b|semi|third|final|quarter [--json]

Each match with its teams as the screens show them after they open (so the
semifinals and the final show the labels their screens would show now), its
stadium, its scores, the stored kick-off (tournament time) and the local
kick-off (stored hour difference Options/TimeDif, current locale). For the
final, the congratulation line once the final has a winner (JSON:
"championLine"). A knockout match decided on penalties shows its shoot-out
with its score ("1:1, 6-5 on penalties"; JSON: "penalties": {"home": 6,
"away": 5}, else null), and every match the team its result sends through
(JSON: "winner", null while undecided). third: the match for third place
between the losers of semifinal 1 (home) and 2, known once both semifinals
are decided. Nothing is written.

quarter: the quarter-finals of a tournament of three groups (data\groupc.txt
and data\4tos.txt): A2 v B2, A1 v the second-best third, C1 v the best third,
B1 v C2. Their scores show as "-" until all three groups are complete, as the
quarter-finals screen wipes them then. Refused without a third group.
)"_s;

// Help for score. Its braced names are placeholders, filled only because helpFor passes this text
// through withStageKeys. A new placeholder added here also needs a replace call in withStageKeys,
// or it prints with its braces. The 24 and 36 group values and the lock rules it states are the
// counts a user relies on.
const QString kScoreHelp = uR"(Usage: trophalia-cli score a|b N HOME AWAY [--unlock]
       trophalia-cli score semi N HOME AWAY [--unlock]
       trophalia-cli score final|third HOME AWAY
       trophalia-cli score quarter N HOME AWAY [--unlock]
       --penalties H-A on score semi, quarter, third and final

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
results only once the group stage is complete; the final and the third-place
match only once the semifinals are complete and both their teams are
decided (no "A o B" pair, no placeholder), else they are refused.

--penalties H-A types the match's shoot-out (each side one or two digits,
"-" to remove it) once its scores are typed: only a drawn match takes one,
also on a locked stage; any other is refused and nothing is written. A drawn
match's winner is the shoot-out's. A score that stops being drawn loses its
shoot-out. Shoot-outs are kept in data\pens.res.

quarter (a tournament of three groups, refused without data\groupc.txt): the
quarter-finals take results only once all three groups are complete (36
values); each decided match names its winner as a semifinalist, from
{Semifinalists}, and all eight values lock the stage and set
{SemifinalsOpen}.
)"_s;

// Help for reset. It documents --yes as required and lists everything the reset clears. It has no
// placeholders, so it is returned as written.
const QString kResetHelp = uR"(Usage: trophalia-cli reset --yes

Resets all results: every stage back to "No", every results file rewritten
empty and every shoot-out removed, with the semifinal winners and losers and
the champion they decided. Refused without --yes.
)"_s;

// Help for status. It names the penalty match keys a JSON reader sees: semi-1, semi-2, third,
// final and quarter-1 to quarter-4. Adding a knockout match means extending that list here.
const QString kStatusHelp = uR"(Usage: trophalia-cli status [--json]

The completion count of the group results, the group stage's state (open or
locked), the count of entered semifinal values, the shoot-outs typed
("penalties semi-2  6-5"; JSON: "penalties" by match: semi-1, semi-2, third,
final, quarter-1 to quarter-4) and every stage key that is set.
)"_s;

// Help for settings, covering the three verbs get, set and delete with their argument counts. It
// also states that section and key names are compared without regard to letter case.
const QString kSettingsHelp = uR"(Usage: trophalia-cli settings get SECTION KEY [DEFAULT] [--json]
       trophalia-cli settings set SECTION KEY VALUE
       trophalia-cli settings delete SECTION KEY

The program's per-user settings (application QUINTARO). Names are compared
without regard to letter case.
)"_s;

// Help for play. It lists --side, --home-kit and --away-kit with their defaults, --dry-run, and
// the JSON field names printed for a start (pid only once the game runs). The failure rule it
// states is that loading nothing within a minute counts as failure.
const QString kPlayHelp = uR"(Usage: trophalia-cli play a|b N [OPTIONS]
       trophalia-cli play semi N [OPTIONS]
       trophalia-cli play third|final [1] [OPTIONS]

Starts EA SPORTS' Euro 2004 game on a fixture, as the match launcher does:
the two teams, the stadium and the kick-off hour as the stage's screen shows
them (a semifinal or the final only once both its teams are known), the game
options stored by the game options screen, and a fixed match situation. The
game runs through wine in the Wine prefix it is installed in
(Options/WCpath, else the registration in $WINEPREFIX or ~/.wine), with each
part of its command line passed as one argument. The command says that the
game runs once wine has loaded it, then waits until the game ends; wine that
ends, or runs for a minute, without loading the game is a failure (and is
ended).

Options:
  --side home|away       the team you control (default home)
  --home-kit home|away   the home team's kit (default home)
  --away-kit home|away   the away team's kit (default home)
  --dry-run              print the program, its folder, its arguments and the
                         command line the game receives instead of starting it
  --json                 print them as one JSON document: program,
                         workingFolder, winePrefix, arguments, commandLine
                         (and pid, once the game runs)
)"_s;

// Help for scenarios. The quoted answers show the wording style, and the team names in them are
// only examples. With --json it names the remaining list and the per-team counts of first, top
// two, out and on goals.
const QString kScenariosHelp = uR"(Usage: trophalia-cli scenarios a|b [--json]

What each team of the group needs. Every fixture with a side not entered is
still to be played; every combination of their results (home win, draw, away
win) is ranked by points as the group table ranks. Where teams level on points
would be separated only by goals still to come, the place is "on goals". Each
team gets a short answer ("Through whatever happens", "Needs a win against
Japan, or a draw if Mexico do not beat Greece", ...).

With --json: the open fixtures ("remaining"), per team the number of outcomes
in which it finishes first, in the top two, out or on goals, and every
outcome with each team's place.
)"_s;

// Help for report. The pattern results\<Hom>-<Awa>-<gr|se|tp|fi>.html is printed literally: its
// angle brackets and bars are not placeholders, and withStageKeys never sees this text. Fixture
// numbers are those the fixtures command lists.
const QString kReportHelp = uR"(Usage: trophalia-cli report a|b|semi N [--json]
       trophalia-cli report third|final [1] [--json]

The report of fixture N of the stage (numbered as "fixtures" lists them), as
the match report screen shows it: the summary, the referee, both line-ups
with their card markers, the goals of each side, the goal lines and the
substitution lines. The teams are those the stage's screen shows now, so a
knockout fixture has a report only once its teams are known. The report file
is results\<Hom>-<Awa>-<gr|se|tp|fi>.html; the names come from data\rosters.txt
(a shirt number no roster holds shows without a name). A fixture without a
report file prints the program's message and exits with 1. Nothing is
written.
)"_s;

// Help for stadiums. It documents the five host cities and the matches.txt file under each city
// folder as the source of name, capacity and home team.
const QString kStadiumsHelp = uR"(Usage: trophalia-cli stadiums [--json]

The five host cities of the stadium map with their stadium's name, capacity
and home team, from stadiums\<City>\matches.txt.
)"_s;

// Help for stadium. It documents that matches.txt is read eight fields at a time, each further
// group replacing the one before. It also says letter case and trailing blanks in CITY do not
// matter, and that an unknown city gives exit status 1.
const QString kStadiumHelp = uR"(Usage: trophalia-cli stadium CITY [--json]

One stadium's page as its detail screen shows it: the name, the capacity, the
home team, the matches and the text. CITY names the folder stadiums\CITY
(letter case and trailing blanks do not matter). matches.txt is read eight
fields at a time, each further group replacing the previous one. A city
without a folder is refused (exit 1).
)"_s;

// Help for players. It lists the eight team names --team accepts, exactly as written, plus "All
// Teams". It explains that --search alone matches the screen, while both options together narrow
// the list further than the screen can.
const QString kPlayersHelp = uR"(Usage: trophalia-cli players [--team NAME] [--search TEXT] [--json]

The players of data\rosters.txt in file order, as the player database lists
them: name, shirt number and team.

--team NAME is the screen's team filter: one team's players. NAME is one of
Argentina, Brazil, Australia, Tunisia, Japan, Germany, Mexico, Greece
(exactly so written) or "All Teams".

--search TEXT is the screen's search box: the players whose name contains
TEXT in any letter case. On the screen the search always runs over all
teams, whatever the team filter shows (the list follows whichever of the
two was used last); --search alone gives that list.

Given both, trophalia-cli narrows the list further than the screen can:
only the players of team NAME whose name contains TEXT.
)"_s;

// Help for player. It documents the two lookup forms: NUMBER.NAME with --team shows the last
// record with that entry, while --name finds the first record with that player name.
const QString kPlayerHelp = uR"(Usage: trophalia-cli player NUMBER.NAME --team NAME [--json]
       trophalia-cli player --name NAME [--json]

One player's record with every value the player card shows and the path of
the photo (players\NOBODY.jpg when the player has none).

NUMBER.NAME is a roster entry as the teams screen lists it ("10.Nicolás
Echeverría"); when several records have that entry, the last one is shown,
as on the card. --team names the team whose players the card's selector
lists (printed after the record). --name finds the first record of that
player name, as the player database does.
)"_s;

// Help for scorers. The "03 goals" example shows counts printed with two digits. Ties keep file
// order, and an empty ranking shows the screen's single "No goals" entry.
const QString kScorersHelp = uR"(Usage: trophalia-cli scorers [--json]

The top scorers' ranking from data\rosters.txt: every player with at least
one goal, most goals first, equal counts in file order, each entry as the
screen shows it, such as: 03 goals - Name (ARG). When nobody has scored,
the list holds the screen's "No goals have been scored yet" entry.
)"_s;

// Help for day. DD/MM is day then month in tournament time. The day list has four slots, of which
// the list window shows the first two, and the search writes nothing.
const QString kDayHelp = uR"(Usage: trophalia-cli day DD/MM [--json]

The matches a click on that day of the main menu's calendar lists: groups a
and b, the semifinals, the final, each match whose stored kick-off falls on
that day in tournament time. Each filled slot of the day list (four; the
list window shows the first two) with the stage, the teams (placeholders
such as "1st Group A" while undecided), the stored hour and the local hour
(stored hour difference Options/TimeDif; the day is not shown). The search
takes the group stage as its screen's opening would, and writes nothing.
)"_s;

// Help for today. --now replaces the clock that picks the day, and groups c and d are skipped when
// missing. Everything else is referred to the day help.
const QString kTodayHelp = uR"(Usage: trophalia-cli today [--now "YYYY-MM-DD hh:mm"] [--json]

The matches the main menu's "Today" lists for the clock's day: groups a to d
(missing ones skipped), the quarter-finals, the semifinals and the final. As
"day" otherwise.
)"_s;

// Help for zones. Zones run west to east, and the first display name containing GMT+01 is named as
// the tournament's zone.
const QString kZonesHelp = uR"(Usage: trophalia-cli zones [--now "YYYY-MM-DD hh:mm"] [--json]

The time zones of the machine's tz database as the time-zone converter lists
them, from west to east: index, display name and the Std name the machine's
zone is matched by. The first display name with "GMT+01" is the tournament's
zone.
)"_s;

// Help for timedif. It names the three forms --zone accepts (Std name, display name, tz name) and
// that the result is whole hours and is not saved.
const QString kTimedifHelp = uR"(Usage: trophalia-cli timedif [--zone NAME] [--now "YYYY-MM-DD hh:mm"] [--json]

The hour difference the time-zone converter computes now: the clock read as
tournament time and expressed in your zone, whole hours. Your zone is the
machine's unless --zone names one (its Std name, its display name, or a tz
name such as America/Sao_Paulo). Nothing is saved.
)"_s;

// Help for ics. Events last two hours and times are in UTC for the chosen year. "-o -" or no -o
// writes to standard output, and kick-offs that are no date in that year go to standard error
// instead.
const QString kIcsHelp = uR"(Usage: trophalia-cli ics [-o FILE] [--year YYYY] [--now "YYYY-MM-DD hh:mm"]

The whole schedule as an iCalendar file that calendar programs import: every
match of every stage as a two-hour event, the teams as the screens show them
(placeholders while undecided), the stadium as its location, the times in
UTC from the tournament's zone in the given year (default: the current one).
Written to FILE, else (or with "-o -") to standard output. Kick-offs that are
no date of that year are left out and named on standard error.
)"_s;

// Help for unlock, the text with the most placeholders: GroupStageComplete, SemifinalsOpen,
// FinalOpen, Semifinalists and SemifinalSlots in braces. helpFor runs it through withStageKeys,
// the one place they are resolved. It explains why the next score command finds a full stage
// locked again.
const QString kUnlockHelp = uR"(Usage: trophalia-cli unlock group|semi|quarter [--json]

Presses a locked stage's unlock button (without the question), after opening
its screen as a user does:

group    the group stage screen opens (which evaluates the stage) and, when
         it is locked (24 values counted), unlocks: {SemifinalsOpen} becomes
         "No", {Semifinalists} and {SemifinalSlots} are deleted, and
         data\semi.res, data\3rd.res and data\fina.res are cleared with
         their shoot-outs, the semifinal winners and losers and the
         champion. {GroupStageComplete}, {FinalOpen} and data\4tos.res
         stay.
semi     "Final Stage" opens the semifinals screen; when all four values are
         entered it unlocks: data\3rd.res and data\fina.res are cleared
         with their shoot-outs and the champion, and {FinalOpen} becomes
         "No". The semifinal results, their shoot-outs and winners stay.
quarter  the quarter-finals screen of a tournament of three groups (refused
         without data\groupc.txt); when all eight values are entered it
         unlocks: {SemifinalsOpen} becomes "No". The semifinals screen it
         keeps open reloads then, and finding {SemifinalsOpen} "No" it wipes
         the semifinal results, their winners, data\3rd.res and data\fina.res.

Each screen works its lock out from the results files whenever it opens, so
the next command that opens it (every score command does) finds the stage
locked again while all its values are entered ({SemifinalsOpen} back at "Yes"
for the group stage); to change a result give score ... --unlock.

A stage that is not locked (or whose screen is closed) is refused with exit
status 1 and nothing is written. --json prints the stage, the values counted
and every stage key afterwards.
)"_s;

// Help for team. It matches what Cli::team prints: the title in capitals, the team text, the coach
// text, the coach photo named from the title's first three letters, and the roster picked by that
// team code. It adds that JSON keeps CR LF and names the animation and anthem files.
const QString kTeamHelp = uR"(Usage: trophalia-cli team [NAME] [--json]

Without NAME, the teams of the teams screen's selector, in its order.

With NAME (one of them, letter case aside), what the screen shows for it:
the title (the name in capitals), the team text (the lines of
teams\<NAME>\texto.txt joined without separators), the coach text (every
line of teams\<NAME>\coach.txt preceded by a line break, so it begins with
one), the coach photo coaches\<first three letters>.jpg, and the roster (the
players of data\rosters.txt whose team code is the title's first three
letters, as NUMBER.NAME). A missing file gives an empty text or list. JSON
keeps the screen's CR LF line breaks and adds the animation and anthem file
names.
)"_s;

const QString kRefereesHelp = uR"(Usage: trophalia-cli referees [NAME] [--json]

Without NAME, the referees screen's list: every entry of referees\ whose name
is longer than 3 characters, folders and files alike, in order of name.

With NAME (one of them, letter case aside): the referee's text (every line of
referees\<NAME>\texto.txt preceded by a line break, so it begins with an
empty line) and the photo referees\<NAME>\photo.jpg. A name that is not
listed is refused (exit 1).
)"_s;

// Help for history. It documents the L and C alignment lines, with the last one winning and JSON
// null when there is none. It also gives the fallback picture history\america.jpg when a subject
// has no p.jpg.
const QString kHistoryHelp = uR"(Usage: trophalia-cli history [SUBJECT] [--json]

Without SUBJECT, the history screen's subjects: the entries of history\ whose
name is longer than 3 characters and whose size is 0 (folders), in order of
name.

With SUBJECT (one of them, letter case aside): the picture
history\<SUBJECT>\p.jpg, or history\america.jpg when it is missing; the text
of text.txt, every line followed by a line break, without the lines that are
exactly "L" or "C": they set the text's alignment to left or centred (the last
one wins; without one the alignment stays as it was, JSON null); and the
games of games.txt, every line followed by a line break. A subject that is
not listed is refused (exit 1).
)"_s;

// Help for ball. The order it gives is the order of ballSubjects(). Cli::ball reports the first of
// them as the opening subject, so reordering that list changes both the output and what this text
// claims.
const QString kBallHelp = uR"(Usage: trophalia-cli ball [--json]

The official ball screen's two subjects, in its list's order: "Official Match
Ball" (stuff\roteiro.swf and stuff\roteiro.txt), which the screen opens on,
and "Trophalia" (stuff\kinas.swf, stuff\kinas.txt). Each text is its file's
lines joined without any separator. A missing file gives an empty text.
)"_s;

// Help for helptext. It documents the two topics the viewer is opened with and how text.txt lines
// are joined: leading empty lines dropped, later ones kept, no trailing line break.
const QString kHelptextHelp = uR"(Usage: trophalia-cli helptext [TOPIC] [--json]

Without TOPIC, the topics the help and credits viewer is opened with: credits
(the main menu's credits, titled "Trophalia Ririzo Credits") and schedule (the
group stage screen's help, titled "Ayuda del Fixture").

With TOPIC, the title and the text the viewer shows for help\<TOPIC>.txt: its
lines joined by line breaks, without one at the end; empty lines before the
first line with text are dropped, later empty lines kept. A topic without a
file is refused (exit 1); the viewer would show an empty text.
)"_s;

// Help for sites. It documents the [Websites] override keys and that an empty value counts as
// absent. The banner odds it states add up to seven: banner 1 takes two openings and each of the
// other five takes one.
const QString kSitesHelp = uR"(Usage: trophalia-cli sites [--json]

Where the program's links lead: each site's address (built in, or set in the
settings file's section [Websites] under the site's key; an empty value
counts as absent) and list name (SisterName, FirstSubSiteName and
SecondSubSiteName set the sister site's and the sub-sites' names); the page
the web browser window opens on (the main site); its "Zindaro Websites" and
"Trophalia Websites" lists with the address each item goes to and the text
the address box shows; and the site each of the banner panel's six banners
opens, with "http://" put in front unless the address begins with exactly
"http://". The panel shows banner 1 in 2 of 7 openings, each other banner in
1 of 7.
)"_s;

// The help with the stage keys it names filled in from their declarations.
QString withStageKeys(QString text)
{
    // front() and back() need at least one entry in Semifinalists; on an empty sequence either
    // call is undefined behaviour.
    const auto &semifinalists = StageKeys::Semifinalists;
    // QString::replace changes every occurrence, so a placeholder may appear more than once in a
    // text. A placeholder spelled differently from these is left in the help with its braces.
    text.replace(u"{GroupStageComplete}"_s, keyText(StageKeys::GroupStageComplete));
    text.replace(u"{SemifinalsOpen}"_s, keyText(StageKeys::SemifinalsOpen));
    text.replace(u"{FinalOpen}"_s, keyText(StageKeys::FinalOpen));
    // The range becomes the first key's text, then " to ", then the last key's bare key in double
    // quotes. With first key text X and last key K it reads X to "K"; keys in between are not
    // named.
    text.replace(u"{Semifinalists}"_s,
                 keyText(semifinalists.front()) + u" to \""_s + QString(semifinalists.back().key) + u'"');
    // SemifinalSlots is indexed at 0 and 1 directly, so it needs at least two entries. Only those
    // two are named: the first's text, a comma, then the second's bare key in quotes.
    text.replace(u"{SemifinalSlots}"_s,
                 keyText(StageKeys::SemifinalSlots[0]) + u", \""_s + QString(StageKeys::SemifinalSlots[1].key) + u'"');
    // The parameter is a copy, so the shared constant is never altered, and the filled text is
    // built again on every call.
    return text;
}

} // namespace

// Each comparison is exact and case-sensitive, so "Table" or "tables" falls through to the general
// help. The chain's order does not matter because the names are distinct.
QString helpFor(const QString &command)
{
    // unlock and score are the only texts that hold placeholders, so only they go through
    // withStageKeys.
    if (command == u"unlock")
        return withStageKeys(kUnlockHelp);
    if (command == u"team")
        return kTeamHelp;
    if (command == u"referees")
        return kRefereesHelp;
    if (command == u"history")
        return kHistoryHelp;
    if (command == u"ball")
        return kBallHelp;
    if (command == u"helptext")
        return kHelptextHelp;
    if (command == u"sites")
        return kSitesHelp;
    if (command == u"scenarios")
        return kScenariosHelp;
    if (command == u"table")
        return kTableHelp;
    if (command == u"placings")
        return kPlacingsHelp;
    if (command == u"fixtures")
        return kFixturesHelp;
    if (command == u"score")
        return withStageKeys(kScoreHelp);
    if (command == u"reset")
        return kResetHelp;
    if (command == u"status")
        return kStatusHelp;
    if (command == u"settings")
        return kSettingsHelp;
    if (command == u"play")
        return kPlayHelp;
    if (command == u"report")
        return kReportHelp;
    if (command == u"stadiums")
        return kStadiumsHelp;
    if (command == u"stadium")
        return kStadiumHelp;
    if (command == u"players")
        return kPlayersHelp;
    if (command == u"player")
        return kPlayerHelp;
    if (command == u"scorers")
        return kScorersHelp;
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
    // Any word not matched above, including an empty one, gets the general help.
    return kGeneralHelp;
}

} // namespace trophalia::cli
