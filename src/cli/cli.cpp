#include "cli/cli.h"

#include "core/schedule/clsregionalsettings.h"
#include "core/schedule/hourdifference.h"
#include "core/schedule/kickoffdisplay.h"
#include "core/tournament/datafile.h"
#include "core/tournament/finalstage.h"
#include "core/tournament/fixturefile.h"
#include "core/tournament/groupstage.h"
#include "core/tournament/knockoutstage.h"
#include "core/tournament/semifinalstage.h"

#include <QDate>
#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>

#include <functional>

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

Each match with its teams as the screens show them, its stadium, the stored
kick-off (tournament time) and the local kick-off (stored hour difference
Options/TimeDif, current locale).
)"_s;

const QString kScoreHelp = uR"(Usage: trophalia-cli score a|b N HOME AWAY [--unlock]
       trophalia-cli score semi N HOME AWAY [--unlock]
       trophalia-cli score final HOME AWAY

Types match N's two scores into its boxes as a user does on the screen: each
box whose value changes is emptied, then gets the new value, and every change
is written and evaluated. A value is one character ("-" for not entered) or
empty. Boxes that keep their value are not typed.

A locked stage (all group values, or all four semifinal values, entered)
refuses. --unlock first unlocks it as the screen's unlock button does
(without the question), and again whenever a change locks it before the
other box is typed. The semifinals take results only once the group stage
is complete, the final only once the semifinals are.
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

bool isGroupLetter(const QString &word)
{
    return word == u"a" || word == u"b";
}

// A score box holds at most one character; the results format cannot hold a double quote.
bool isBoxValue(const QString &value)
{
    if (value.size() > 1)
        return false;
    return value.isEmpty() || (value[0] != u'"' && value[0].isPrint());
}

QString shown(const ScoreText &value)
{
    return value.isEmpty() ? u"(empty)"_s : value;
}

// Aligned columns for people; scripts use --json.
QString columns(const QList<QStringList> &rows, const QList<bool> &rightAligned = {})
{
    QList<qsizetype> widths;
    for (const QStringList &row : rows) {
        for (qsizetype c = 0; c < row.size(); ++c) {
            if (widths.size() <= c)
                widths << 0;
            widths[c] = std::max(widths[c], row[c].size());
        }
    }
    QString text;
    for (const QStringList &row : rows) {
        QString line;
        for (qsizetype c = 0; c < row.size(); ++c) {
            const bool right = c < rightAligned.size() && rightAligned[c];
            const QString cell = right ? row[c].rightJustified(widths[c]) : row[c].leftJustified(widths[c]);
            line += (c ? u"  "_s : QString()) + cell;
        }
        while (line.endsWith(u' '))
            line.chop(1);
        text += line + u'\n';
    }
    return text;
}

// One edit of the plan for a score command: the unlock button, or one change of a box.
struct Step
{
    bool unlock = false;
    std::size_t box = 0;
    ScoreText value;
};

// Plans typing `edits` (box, value) into boxes that take input while `enabled`: each box whose
// value changes is emptied, then gets its value; `enabledAfter` tells how the stage's boxes stand
// after a change (nothing: as they were). A box met while the boxes are locked needs the unlock
// button first; without `mayUnlock` the plan is refused.
template <std::size_t N>
std::optional<std::vector<Step>> planTyping(std::array<ScoreText, N> boxes, bool enabled,
                                            const std::vector<std::pair<std::size_t, ScoreText>> &edits,
                                            bool mayUnlock,
                                            const std::function<std::optional<bool>(const std::array<ScoreText, N> &)> &enabledAfter)
{
    std::vector<Step> steps;
    auto change = [&](std::size_t box, const ScoreText &value) {
        boxes[box] = value;
        steps.push_back({false, box, value});
        if (const auto after = enabledAfter(boxes))
            enabled = *after;
    };
    for (const auto &[box, value] : edits) {
        if (boxes[box] == value)
            continue;
        if (!enabled) {
            if (!mayUnlock)
                return std::nullopt;
            steps.push_back({true, 0, {}});
            enabled = true;
        }
        if (!boxes[box].isEmpty())
            change(box, QString());
        // The typed character still enters a box that the emptying has just locked.
        if (!value.isEmpty())
            change(box, value);
    }
    return steps;
}

// The first group fixture file that cannot be read, or empty. The placings need both.
QString missingGroupFile(const AppFolder &folder)
{
    for (QStringView letter : {u"a", u"b"}) {
        if (!FixtureFile::readGroup(folder, letter))
            return DataFile::builtName(FixtureFile::groupFileName(letter));
    }
    return QString();
}

} // namespace

Cli::Cli(QTextStream &out, QTextStream &err) : out_(out), err_(err) {}

int Cli::usage(const QString &message)
{
    err_ << "trophalia-cli: " << message << "\n" << "Try 'trophalia-cli --help'.\n";
    err_.flush();
    return Usage;
}

int Cli::refuse(const QString &message)
{
    err_ << "trophalia-cli: " << message << "\n";
    err_.flush();
    return Refused;
}

int Cli::finish(const QStringList &failures)
{
    out_.flush();
    if (failures.isEmpty())
        return Done;
    for (const QString &failure : failures)
        err_ << "trophalia-cli: could not " << failure << "\n";
    err_.flush();
    return Refused;
}

bool Cli::checkWords(qsizetype min, qsizetype max)
{
    const qsizetype count = args_.words.size() - 1;
    return count >= min && count <= max;
}

bool Cli::checkOptions(bool json, bool unlock, bool yes)
{
    return (json || !args_.json) && (unlock || !args_.unlock) && (yes || !args_.yes);
}

void Cli::printJson(const QJsonObject &object)
{
    out_ << QJsonDocument(object).toJson(QJsonDocument::Indented);
    out_.flush();
}

QString Cli::localKickOff(const KickOffText &kickOff) const
{
    return kickOffDisplay(kickOff, diferencia, QDate::currentDate().year(), clsRegionalSettings().ShortDate());
}

int Cli::run(const QStringList &arguments)
{
    args_ = CliArguments::parse(arguments);
    if (!args_.error.isEmpty())
        return usage(args_.error);
    const QString command = args_.words.value(0);
    if (args_.help) {
        out_ << helpFor(command);
        out_.flush();
        return Done;
    }
    if (command.isEmpty())
        return usage(u"no command given"_s);

    const QString root = args_.appFolder.value_or(AppFolder::executableFolder());
    if (!QFileInfo(root).isDir())
        return usage(u"no such folder: "_s + root);
    folder_.emplace(root);

    // As the main menu does at startup.
    diferencia = parseHourDifference(store_.get(u"Options"_s, u"TimeDif"_s, u"0"_s)).value_or(0);

    if (command == u"table")
        return table();
    if (command == u"placings")
        return placings();
    if (command == u"fixtures")
        return fixtures();
    if (command == u"score")
        return score();
    if (command == u"reset")
        return reset();
    if (command == u"status")
        return status();
    if (command == u"settings")
        return settings();
    return usage(u"unknown command "_s + command);
}

int Cli::table()
{
    if (!checkWords(1, 1) || !isGroupLetter(args_.words[1]) || !checkOptions(true, false, false))
        return usage(u"usage: table a|b [--json]"_s);
    const QString letter = args_.words[1];
    GroupPlacings unused;
    const LoadedGroup group = GroupStage(*folder_, store_).load(letter, unused);
    if (!group.fixturesFound)
        return refuse(u"cannot read "_s + DataFile::builtName(FixtureFile::groupFileName(letter)));

    const auto rows = group.table.inRankOrder();
    if (args_.json) {
        QJsonArray list;
        for (const GroupStanding &row : rows) {
            list.append(QJsonObject{{u"rank"_s, row.rank()},
                                    {u"position"_s, row.position},
                                    {u"team"_s, row.team},
                                    {u"points"_s, row.points},
                                    {u"goalsFor"_s, row.goalsFor},
                                    {u"goalsAgainst"_s, row.goalsAgainst},
                                    {u"difference"_s, row.difference()},
                                    {u"played"_s, row.played}});
        }
        printJson({{u"group"_s, letter}, {u"title"_s, group.fixtures.title()}, {u"rows"_s, list}});
        return Done;
    }
    QList<QStringList> lines = {{u"#"_s, u"Team"_s, u"PTS"_s, u"GF"_s, u"GA"_s, u"DIF"_s, u"PLY"_s}};
    for (const GroupStanding &row : rows) {
        lines << QStringList{QString::number(row.rank()), row.team, QString::number(row.points),
                             QString::number(row.goalsFor), QString::number(row.goalsAgainst),
                             QString::number(row.difference()), QString::number(row.played)};
    }
    out_ << group.fixtures.title() << "\n" << columns(lines, {false, false, true, true, true, true, true});
    out_.flush();
    return Done;
}

int Cli::placings()
{
    if (!checkWords(0, 0) || !checkOptions(true, false, false))
        return usage(u"usage: placings [--json]"_s);
    if (const QString missing = missingGroupFile(*folder_); !missing.isEmpty())
        return refuse(u"cannot read "_s + missing);
    const GroupPlacings p = GroupStage(*folder_, store_).openingPlacings();
    const QList<std::pair<QString, QJsonValue>> entries = {
        {u"A1"_s, p.A1},       {u"A2"_s, p.A2},       {u"A3"_s, p.A3},       {u"A3PUN"_s, p.A3PUN},
        {u"A3DIF"_s, p.A3DIF}, {u"A3GOL"_s, p.A3GOL}, {u"B1"_s, p.B1},       {u"B2"_s, p.B2},
        {u"B3"_s, p.B3},       {u"B3PUN"_s, p.B3PUN}, {u"B3DIF"_s, p.B3DIF}, {u"B3GOL"_s, p.B3GOL},
        {u"GAMEA"_s, p.GAMEA}, {u"GAMEB"_s, p.GAMEB}, {u"M13"_s, p.M13},     {u"M23"_s, p.M23},
    };
    if (args_.json) {
        QJsonObject object;
        for (const auto &[name, value] : entries)
            object.insert(name, value);
        printJson(object);
        return Done;
    }
    QList<QStringList> lines;
    for (const auto &[name, value] : entries)
        lines << QStringList{name, value.isString() ? value.toString() : QString::number(value.toInteger())};
    out_ << columns(lines);
    out_.flush();
    return Done;
}

int Cli::fixtures()
{
    static const QStringList stages = {u"a"_s, u"b"_s, u"semi"_s, u"final"_s};
    if (!checkWords(1, 1) || !stages.contains(args_.words[1]) || !checkOptions(true, false, false))
        return usage(u"usage: fixtures a|b|semi|final [--json]"_s);
    const QString stage = args_.words[1];

    std::vector<Fixture> matches;
    if (isGroupLetter(stage)) {
        const auto group = FixtureFile::readGroup(*folder_, stage);
        if (!group)
            return refuse(u"cannot read "_s + DataFile::builtName(FixtureFile::groupFileName(stage)));
        const auto all = group->fixtures();
        matches.assign(all.begin(), all.end());
    } else {
        const KnockoutStage knockout = stage == u"semi" ? KnockoutStage::Semifinals : KnockoutStage::Final;
        const auto read = FixtureFile::readKnockout(*folder_, knockout);
        if (!read)
            return refuse(u"cannot read "_s + DataFile::builtName(knockoutFiles(knockout).fixtureFile));
        const SemifinalTeams semifinalTeams = SemifinalStage::teams(GroupStage(*folder_, store_).openingPlacings());
        if (knockout == KnockoutStage::Semifinals) {
            for (std::size_t k = 0; k < read->size(); ++k)
                matches.push_back({semifinalTeams[2 * k], semifinalTeams[2 * k + 1], (*read)[k].stadium, (*read)[k].kickOff});
        } else {
            const Finalists finalists = FinalStage(*folder_, store_).finalists(semifinalTeams);
            matches.push_back({finalists[0], finalists[1], read->front().stadium, read->front().kickOff});
        }
    }

    if (args_.json) {
        QJsonArray list;
        for (const Fixture &match : matches) {
            list.append(QJsonObject{{u"home"_s, match.home},
                                    {u"away"_s, match.away},
                                    {u"stadium"_s, match.stadium},
                                    {u"kickOff"_s, match.kickOff.text()},
                                    {u"localKickOff"_s, localKickOff(match.kickOff)}});
        }
        printJson({{u"matches"_s, list}});
        return Done;
    }
    QList<QStringList> lines = {{u"#"_s, u"Home"_s, u"Away"_s, u"Stadium"_s, u"Kick-off"_s, u"Local"_s}};
    int number = 0;
    for (const Fixture &match : matches) {
        lines << QStringList{QString::number(++number), match.home, match.away, match.stadium, match.kickOff.text(),
                             localKickOff(match.kickOff)};
    }
    out_ << columns(lines);
    out_.flush();
    return Done;
}

int Cli::score()
{
    const QString stage = args_.words.value(1);
    if (isGroupLetter(stage))
        return scoreGroup(stage);
    if (stage == u"semi")
        return scoreSemifinal();
    if (stage == u"final")
        return scoreFinal();
    return usage(u"usage: score a|b|semi N HOME AWAY [--unlock], or score final HOME AWAY"_s);
}

int Cli::scoreGroup(const QString &letter)
{
    bool numberOk = false;
    const int number = args_.words.value(2).toInt(&numberOk);
    if (!checkWords(4, 4) || !numberOk || number < 1 || number > 6 || !checkOptions(false, true, false))
        return usage(u"usage: score a|b N HOME AWAY [--unlock], with N from 1 to 6"_s);
    const QString home = args_.words[3];
    const QString away = args_.words[4];
    if (!isBoxValue(home) || !isBoxValue(away))
        return usage(u"a score is one character (\"-\" for not entered) or empty, and not a double quote"_s);

    GroupStage stage(*folder_, store_);
    GroupPlacings placings;
    const LoadedGroup group = stage.load(letter, placings);
    if (!group.fixturesFound)
        return refuse(u"cannot read "_s + DataFile::builtName(FixtureFile::groupFileName(letter)));

    const qint64 count = stage.state().completionCount();
    const bool locked = StageState::isLocked(count);
    const std::size_t homeBox = static_cast<std::size_t>(2 * (number - 1));
    const StageState &state = stage.state();
    const auto steps = planTyping<12>(
        group.scores, !locked, {{homeBox, home}, {homeBox + 1, away}}, args_.unlock,
        [&](const GroupScores &boxes) -> std::optional<bool> {
            const qint64 after = state.completionCountWith(letter, boxes);
            if (StageState::isLocked(after))
                return false;
            if (after < StageState::kGroupValues)
                return true;
            return std::nullopt;
        });
    if (!steps)
        return refuse(u"the group stage is locked (all results entered); give --unlock to change a result"_s);

    QStringList failures;
    GroupScores boxes = group.scores;
    GroupStageEvaluation last;
    last.count = count;
    for (const Step &step : *steps) {
        if (step.unlock) {
            failures << stage.state().unlock().failures;
            continue;
        }
        boxes[step.box] = step.value;
        last = stage.changeScores(letter, group.fixtures.teams, boxes);
        failures << last.failures;
    }
    if (steps->empty() || steps->back().unlock) {
        // Nothing typed: the stage is still evaluated, as when the screen opens.
        last = stage.state().evaluate();
        failures << last.failures;
    }

    const Fixture fixture = group.fixtures.fixture(number);
    out_ << group.fixtures.title() << ", fixture " << number << ": " << fixture.home << " " << shown(boxes[homeBox])
         << " - " << shown(boxes[homeBox + 1]) << " " << fixture.away << "\n";
    out_ << "Group stage: " << (StageState::isLocked(last.count) ? "locked" : "open") << " (" << last.count << " of "
         << StageState::kGroupValues << " values)\n";
    return finish(failures);
}

int Cli::scoreSemifinal()
{
    bool numberOk = false;
    const int number = args_.words.value(2).toInt(&numberOk);
    if (!checkWords(4, 4) || !numberOk || number < 1 || number > 2 || !checkOptions(false, true, false))
        return usage(u"usage: score semi N HOME AWAY [--unlock], with N 1 or 2"_s);
    const QString home = args_.words[3];
    const QString away = args_.words[4];
    if (!isBoxValue(home) || !isBoxValue(away))
        return usage(u"a score is one character (\"-\" for not entered) or empty, and not a double quote"_s);
    if (const QString missing = missingGroupFile(*folder_); !missing.isEmpty())
        return refuse(u"cannot read "_s + missing);

    GroupStage groups(*folder_, store_);
    if (groups.state().completionCount() < StageState::kGroupValues)
        return refuse(u"the semifinals are closed: the group stage is not complete"_s);

    SemifinalStage semifinals(*folder_, store_);
    const KnockoutFiles files = knockoutFiles(KnockoutStage::Semifinals);
    const auto lines = ResultsFile::read(*folder_, files.resultsFile, files.matches);
    const SemifinalScores current = {lines[0].home, lines[0].away, lines[1].home, lines[1].away};
    const std::size_t homeBox = static_cast<std::size_t>(2 * (number - 1));
    const auto steps = planTyping<4>(
        current, semifinals.enteredCount() != SemifinalStage::kValues, {{homeBox, home}, {homeBox + 1, away}},
        args_.unlock, [](const SemifinalScores &boxes) -> std::optional<bool> {
            const auto entered = std::count_if(boxes.begin(), boxes.end(), [](const ScoreText &b) { return isEntered(b); });
            return entered != SemifinalStage::kValues;
        });
    if (!steps)
        return refuse(u"the semifinals are locked (all four values entered); give --unlock to change a result"_s);

    // The group stage screen's "Final Stage": both groups loaded, the stage evaluated; then the
    // semifinals screen loads.
    QStringList failures;
    GroupPlacings placings;
    groups.load(u"b", placings);
    groups.load(u"a", placings);
    failures << groups.state().evaluate().failures;
    const SemifinalView view = semifinals.load(placings);
    failures << view.failures;

    SemifinalScores boxes = view.scores;
    for (const Step &step : *steps) {
        if (step.unlock) {
            failures << semifinals.unlock().failures;
            continue;
        }
        boxes[step.box] = step.value;
        failures << semifinals.changeScores(view.teams, boxes).failures;
    }

    out_ << "Semifinal " << number << ": " << view.teams[homeBox] << " " << shown(boxes[homeBox]) << " - "
         << shown(boxes[homeBox + 1]) << " " << view.teams[homeBox + 1] << "\n";
    out_ << "Semifinals: " << (semifinals.enteredCount() == SemifinalStage::kValues ? "locked" : "open") << " ("
         << semifinals.enteredCount() << " of " << SemifinalStage::kValues << " values)\n";
    return finish(failures);
}

int Cli::scoreFinal()
{
    if (!checkWords(3, 3) || !checkOptions(false, false, false))
        return usage(u"usage: score final HOME AWAY"_s);
    const QString home = args_.words[2];
    const QString away = args_.words[3];
    if (!isBoxValue(home) || !isBoxValue(away))
        return usage(u"a score is one character (\"-\" for not entered) or empty, and not a double quote"_s);
    if (const QString missing = missingGroupFile(*folder_); !missing.isEmpty())
        return refuse(u"cannot read "_s + missing);

    GroupStage groups(*folder_, store_);
    SemifinalStage semifinals(*folder_, store_);
    const bool open = groups.state().completionCount() >= StageState::kGroupValues
        && semifinals.enteredCount() >= SemifinalStage::kValues
        && store_.get(u"semi"_s, u"Complete"_s, u"no"_s) == u"Yes";
    if (!open)
        return refuse(u"the final is closed: the semifinals are not complete"_s);

    QStringList failures;
    GroupPlacings placings;
    groups.load(u"b", placings);
    groups.load(u"a", placings);
    failures << groups.state().evaluate().failures;
    const SemifinalView semifinalView = semifinals.load(placings);
    failures << semifinalView.failures;
    FinalStage final(*folder_, store_);
    const FinalView view = final.load(semifinalView.teams);

    FinalScores boxes = view.scores;
    QString line = view.championLine;
    const auto steps = planTyping<2>(view.scores, true, {{0, home}, {1, away}}, false,
                                     [](const FinalScores &) { return std::optional<bool>(); });
    for (const Step &step : *steps) {
        boxes[step.box] = step.value;
        failures << final.changeScores(view.finalists, boxes);
        line = FinalStage::championLine(view.finalists, boxes, line);
    }

    out_ << "Final: " << view.finalists[0] << " " << shown(boxes[0]) << " - " << shown(boxes[1]) << " "
         << view.finalists[1] << "\n";
    if (!line.isEmpty())
        out_ << line << "\n";
    return finish(failures);
}

int Cli::reset()
{
    if (!checkWords(0, 0) || !checkOptions(false, false, true))
        return usage(u"usage: reset --yes"_s);
    if (!args_.yes)
        return refuse(u"reset clears every result; give --yes to confirm"_s);
    const StageResult result = StageState(*folder_, store_).reset();
    out_ << "Resultados Reseteados\n";
    return finish(result.failures);
}

int Cli::status()
{
    if (!checkWords(0, 0) || !checkOptions(true, false, false))
        return usage(u"usage: status [--json]"_s);
    const StageState state(*folder_, store_);
    const qint64 count = state.completionCount();
    const qint64 semiCount = SemifinalStage(*folder_, store_).enteredCount();
    const QString groupStage = StageState::isLocked(count) ? u"locked"_s : u"open"_s;

    QList<std::pair<QString, QString>> keys;
    for (const StageKey &key : StageKeys::all()) {
        if (const auto value = StageKeys::value(store_, key.section, key.key))
            keys << std::pair{key.name(), *value};
    }

    if (args_.json) {
        QJsonObject keyObject;
        for (const auto &[name, value] : keys)
            keyObject.insert(name, value);
        printJson({{u"count"_s, count}, {u"groupStage"_s, groupStage}, {u"semiCount"_s, semiCount}, {u"keys"_s, keyObject}});
        return Done;
    }
    QList<QStringList> lines = {{u"count"_s, QString::number(count)},
                                {u"group stage"_s, groupStage},
                                {u"semi count"_s, QString::number(semiCount)}};
    for (const auto &[name, value] : keys)
        lines << QStringList{name, value};
    out_ << columns(lines);
    out_.flush();
    return Done;
}

int Cli::settings()
{
    const QString action = args_.words.value(1);
    if (action == u"get") {
        if (!checkWords(3, 4) || !checkOptions(true, false, false))
            return usage(u"usage: settings get SECTION KEY [DEFAULT] [--json]"_s);
        const QString value = store_.get(args_.words[2], args_.words[3], args_.words.value(4));
        if (args_.json)
            printJson({{u"value"_s, value}});
        else
            out_ << value << "\n";
        out_.flush();
        return Done;
    }
    if (action == u"set") {
        if (!checkWords(4, 4) || !checkOptions(false, false, false))
            return usage(u"usage: settings set SECTION KEY VALUE"_s);
        if (!store_.save(args_.words[2], args_.words[3], args_.words[4]))
            return refuse(u"could not write the settings file "_s + store_.filePath());
        return Done;
    }
    if (action == u"delete") {
        if (!checkWords(3, 3) || !checkOptions(false, false, false))
            return usage(u"usage: settings delete SECTION KEY"_s);
        if (!store_.remove(args_.words[2], args_.words[3]))
            return refuse(u"could not write the settings file "_s + store_.filePath());
        return Done;
    }
    return usage(u"usage: settings get|set|delete SECTION KEY ..."_s);
}

} // namespace trophalia::cli
