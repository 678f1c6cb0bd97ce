/*
 * Runs the command-line front end: `run` parses the arguments, checks which options each command
 * accepts, chooses the content folder and only then sets `folder_` and `files_`, which every
 * command reads through, before dispatching on the command word. The read commands build a
 * `TournamentView` over `files_` to get what a screen would show, then print either aligned
 * columns or indented JSON on `out_`. Usage errors and refusals go to `err_` with the program-name
 * prefix and map to the `Status` codes. `finish` turns a list of failed steps into `Refused`.
 */
#include "cli/cli.h"

#include "cli/clihelp.h"
#include "cli/columns.h"
#include "core/content/contentlocation.h"
#include "core/schedule/regionalsettings.h"
#include "core/schedule/kickoffdisplay.h"
#include "core/tournament/datafile.h"
#include "core/tournament/fixturefile.h"
#include "core/tournament/shootouts.h"

#include <QDate>
#include <QJsonArray>
#include <QJsonDocument>

namespace trophalia::cli {

using namespace Qt::StringLiterals;

bool isGroupLetter(const QString &word)
{
    // The comparison is case-sensitive, so "A" is not a group letter.
    return word == u"a" || word == u"b";
}

// "quarter" has no `Stage` here and gives nothing, so callers must handle it before calling this.
std::optional<Stage> stageOfWord(const QString &word)
{
    if (word == u"a")
        return Stage::GroupA;
    if (word == u"b")
        return Stage::GroupB;
    if (word == u"semi")
        return Stage::Semifinals;
    if (word == u"third")
        return Stage::ThirdPlace;
    if (word == u"final")
        return Stage::Final;
    return std::nullopt;
}

QJsonValue shootOutJson(const ShootOut &shootOut)
{
    // No shoot-out at all gives JSON null rather than an object with two nulls.
    if (shootOut.isEmpty())
        return QJsonValue();
    // Each side is converted with `toInt`, so a side typed "6" becomes 6, an empty side becomes
    // null, and text that is not a number becomes 0.
    const auto side = [](const QString &value) { return value.isEmpty() ? QJsonValue() : QJsonValue(value.toInt()); };
    return QJsonObject{{u"home"_s, side(shootOut.home)}, {u"away"_s, side(shootOut.away)}};
}

QString scoreText(const MatchView &match)
{
    // The scores are joined as typed, with no conversion, so "1" and "1" give "1:1".
    QString text = match.homeScore + u":"_s + match.awayScore;
    if (const QString shootOut = match.shootOut.text(); !shootOut.isEmpty())
        text += u", "_s + shootOut + u" on penalties"_s;
    return text;
}

// Only references are kept, so both streams must outlive this object.
Cli::Cli(QTextStream &out, QTextStream &err) : out_(out), err_(err) {}

int Cli::usage(const QString &message)
{
    // Usage errors also point to --help and give exit status 2, unlike refusals.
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
    // Normal output is flushed first so that it comes out ahead of the failure lines.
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
    // The first word is the command itself and is not counted: for "table a" the words are "table"
    // and "a", so the count is 1 and `checkWords(1, 1)` passes.
    const qsizetype count = args_.words.size() - 1;
    return count >= min && count <= max;
}

bool Cli::checkOptions(bool json, bool unlock, bool yes)
{
    // Each parameter says whether the command accepts that flag; a flag the user gave that is not
    // accepted fails the check. For example, `checkOptions(true, false, false)` with --yes given
    // returns false.
    return (json || !args_.json) && (unlock || !args_.unlock) && (yes || !args_.yes);
}

void Cli::printJson(const QJsonObject &object)
{
    out_ << QJsonDocument(object).toJson(QJsonDocument::Indented);
    out_.flush();
}

QString Cli::localKickOff(const KickOffText &kickOff) const
{
    // The result depends on the stored hour difference, on today's year from the machine clock and
    // on the regional short-date format.
    return kickOffDisplay(kickOff, hourDifference_, QDate::currentDate().year(), RegionalSettings().shortDate());
}

QString Cli::missingGroupFile() const
{
    // Group a is checked before group b, and only the first missing file is named, even when both
    // are missing.
    for (QStringView letter : {u"a", u"b"}) {
        if (!FixtureFile::readGroup(*folder_, letter))
            return DataFile::builtName(FixtureFile::groupFileName(letter));
    }
    return QString();
}

std::optional<std::vector<RosterRecord>> Cli::roster()
{
    const auto bytes = folder_->readFile(RosterFile::builtName());
    if (!bytes) {
        // The refusal is printed here, so a caller only has to return `Refused` when this gives
        // nothing.
        refuse(u"cannot read "_s + RosterFile::builtName());
        return std::nullopt;
    }
    return RosterFile::parse(*bytes);
}

std::optional<Cli::Shown> Cli::showMatches(Stage stage, std::size_t needed)
{
    // The knockout stages need the view taken as far as the semifinals. The group stages only need
    // the group stage opened.
    const bool knockout = stage == Stage::Semifinals || stage == Stage::ThirdPlace || stage == Stage::Final;
    TournamentView view(*files_, knockout ? TournamentView::Reach::Semifinals : TournamentView::Reach::GroupStage);
    auto matches = view.tournament().matches(stage);
    if (!matches || matches->size() < needed) {
        // Maps the stage to the `KnockoutStage` whose fixture file is named in the refusal.
        const KnockoutStage round = stage == Stage::Semifinals ? KnockoutStage::Semifinals
            : stage == Stage::ThirdPlace                      ? KnockoutStage::ThirdPlace
                                                              : KnockoutStage::Final;
        refuse(u"cannot read "_s + DataFile::builtName(knockoutFiles(round).fixtureFile));
        return std::nullopt;
    }
    // The view is returned together with its matches, so that callers can still ask it for more,
    // such as the final's champion line.
    return Shown{std::move(view), std::move(*matches)};
}

std::optional<LoadedGroup> Cli::showGroup(const QString &letter)
{
    // The fixture file is checked before a view is built, so that a missing file is reported by
    // its name.
    if (!FixtureFile::readGroup(*folder_, letter)) {
        refuse(u"cannot read "_s + DataFile::builtName(FixtureFile::groupFileName(letter)));
        return std::nullopt;
    }
    return TournamentView(*files_, TournamentView::Reach::GroupStage).tournament().group(letter);
}

int Cli::run(const QStringList &arguments)
{
    args_ = CliArguments::parse(arguments);
    // A parse error wins over everything else, including --help and --version.
    if (!args_.error.isEmpty())
        return usage(args_.error);
    const QString command = args_.words.value(0);
    // --version is handled before --help and before the command check, so it works with no
    // command.
    if (args_.version) {
        out_ << "trophalia-cli " << TROPHALIA_VERSION << "\n";
        out_.flush();
        return Done;
    }
    if (args_.help) {
        // `command` may be empty here, which asks for the general help.
        out_ << helpFor(command);
        out_.flush();
        return Done;
    }
    if (command.isEmpty())
        return usage(u"no command given"_s);
    // These option checks come before the content folder is looked up, so a usage error never
    // touches the disk.
    if (command != u"score" && args_.penalties)
        return usage(u"--penalties is an option of score"_s);
    if (command != u"play" && (args_.dryRun || args_.side || args_.homeKit || args_.awayKit))
        return usage(u"--dry-run, --side, --home-kit and --away-kit are options of play"_s);
    if (args_.zone || args_.now || args_.year || args_.output) {
        // -o is stored in `output`, so it is checked together with the other schedule options.
        static const QStringList scheduleCommands = {u"day"_s, u"today"_s, u"zones"_s, u"timedif"_s, u"ics"_s};
        if (!scheduleCommands.contains(command))
            return usage(u"--zone, --now, --year and -o belong to the schedule commands"_s);
    }

    const ContentLocation location = ContentLocation::choose(args_.appFolder);
    // A path that is not a folder counts as a usage error (status 2); any other failure to find
    // content is a refusal (status 1).
    if (location.failure == ContentLocation::Failure::NotAFolder)
        return usage(location.error);
    if (!location.found())
        return refuse(location.error);
    // `folder_` and `files_` are set only here. Every command below dereferences them, so no
    // command may run before this point.
    folder_.emplace(location.folder);
    files_.emplace(*folder_, store_);

    // As the main menu does at startup.
    hourDifference_.setValue(parseHourDifference(store_.get(Settings::TimeDifference)).value_or(0));

    // Each command word goes to its own method, and the method's status becomes the exit status;
    // an unknown word is a usage error.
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
    if (command == u"report")
        return report();
    if (command == u"stadiums")
        return stadiums();
    if (command == u"stadium")
        return stadium();
    if (command == u"play")
        return play();
    if (command == u"scenarios")
        return scenarios();
    if (command == u"players")
        return players();
    if (command == u"player")
        return player();
    if (command == u"scorers")
        return scorers();
    if (command == u"day")
        return day();
    if (command == u"today")
        return today();
    if (command == u"zones")
        return zones();
    if (command == u"timedif")
        return timedif();
    if (command == u"ics")
        return ics();
    if (command == u"team")
        return team();
    if (command == u"referees")
        return referees();
    if (command == u"history")
        return history();
    if (command == u"ball")
        return ball();
    if (command == u"helptext")
        return helptext();
    if (command == u"sites")
        return sites();
    if (command == u"unlock")
        return unlock();
    return usage(u"unknown command "_s + command);
}

int Cli::table()
{
    // The only extra word is the group letter, and --json is the only option accepted.
    if (!checkWords(1, 1) || !isGroupLetter(args_.words[1]) || !checkOptions(true, false, false))
        return usage(u"usage: table a|b [--json]"_s);
    const QString letter = args_.words[1];
    const auto shown = showGroup(letter);
    if (!shown)
        return Refused;
    const LoadedGroup &group = *shown;

    // The rank shown comes from `rank()`, while the JSON also carries the raw `position`.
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
    // The second argument to `columns` has one flag per column, and it is true for the five
    // numeric columns.
    out_ << group.fixtures.title() << "\n" << columns(lines, {false, false, true, true, true, true, true});
    out_.flush();
    return Done;
}

int Cli::placings()
{
    if (!checkWords(0, 0) || !checkOptions(true, false, false))
        return usage(u"usage: placings [--json]"_s);
    // The placings need both group files, so either one missing refuses before any view is built.
    if (const QString missing = missingGroupFile(); !missing.isEmpty())
        return refuse(u"cannot read "_s + missing);
    const TournamentView view(*files_, TournamentView::Reach::GroupStage);
    const GroupPlacings &p = view.tournament().placings();
    // The names scripts read the placings by.
    const QList<std::pair<QString, QJsonValue>> entries = {
        {u"A1"_s, p.groupA.first},
        {u"A2"_s, p.groupA.second},
        {u"A3"_s, p.groupA.third},
        {u"A3PUN"_s, p.groupA.thirdPoints},
        {u"A3DIF"_s, p.groupA.thirdDifference},
        {u"A3GOL"_s, p.groupA.thirdGoalsFor},
        {u"B1"_s, p.groupB.first},
        {u"B2"_s, p.groupB.second},
        {u"B3"_s, p.groupB.third},
        {u"B3PUN"_s, p.groupB.thirdPoints},
        {u"B3DIF"_s, p.groupB.thirdDifference},
        {u"B3GOL"_s, p.groupB.thirdGoalsFor},
        {u"GAMEA"_s, p.groupA.played},
        {u"GAMEB"_s, p.groupB.played},
        {u"M13"_s, p.bestThird},
        {u"M23"_s, p.secondBestThird},
    };
    if (args_.json) {
        QJsonObject object;
        // `QJsonObject` keeps its keys sorted, so the JSON output does not follow the order of
        // `entries`, while the text output does.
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
    static const QStringList stages = {u"a"_s, u"b"_s, u"semi"_s, u"third"_s, u"final"_s, u"quarter"_s};
    if (!checkWords(1, 1) || !stages.contains(args_.words[1]) || !checkOptions(true, false, false))
        return usage(u"usage: fixtures a|b|semi|third|final|quarter [--json]"_s);
    const QString word = args_.words[1];
    // "quarter" is handled first because `stageOfWord` has no stage for it.
    if (word == u"quarter")
        return quarterFixtures();
    // The word has already been checked against `stages`, so the `Final` fallback is not reached
    // for a valid word.
    const Stage stage = stageOfWord(word).value_or(Stage::Final);
    // A group stage needs only its own fixture file, while any knockout stage needs both group
    // files.
    if (stage == Stage::GroupA || stage == Stage::GroupB) {
        if (!FixtureFile::readGroup(*folder_, word))
            return refuse(u"cannot read "_s + DataFile::builtName(FixtureFile::groupFileName(word)));
    } else if (const QString missing = missingGroupFile(); !missing.isEmpty()) {
        return refuse(u"cannot read "_s + missing);
    }

    auto shown = showMatches(stage);
    if (!shown)
        return Refused;
    // Only the final passes on the congratulation line from the opened final.
    if (stage == Stage::Final)
        return printMatches(shown->matches, shown->view.tournament().openFinal().championLine);
    return printMatches(shown->matches);
}

int Cli::printMatches(const std::vector<MatchView> &matches, const std::optional<QString> &championLine)
{
    if (args_.json) {
        QJsonArray list;
        for (const MatchView &match : matches) {
            // A match with no winner gets a null `winner`, and `penalties` follows `shootOutJson`.
            list.append(QJsonObject{{u"home"_s, match.home},
                                    {u"away"_s, match.away},
                                    {u"homeScore"_s, match.homeScore},
                                    {u"awayScore"_s, match.awayScore},
                                    {u"penalties"_s, shootOutJson(match.shootOut)},
                                    {u"winner"_s, match.winner ? QJsonValue(*match.winner) : QJsonValue()},
                                    {u"stadium"_s, match.stadium},
                                    {u"kickOff"_s, match.kickOff.text()},
                                    {u"localKickOff"_s, localKickOff(match.kickOff)}});
        }
        QJsonObject object{{u"matches"_s, list}};
        if (championLine)
            object.insert(u"championLine"_s, *championLine);
        printJson(object);
        return Done;
    }
    QList<QStringList> lines = {
        {u"#"_s, u"Home"_s, u"Away"_s, u"Score"_s, u"Stadium"_s, u"Kick-off"_s, u"Local"_s}};
    // The matches are numbered from 1 in the order given.
    int number = 0;
    for (const MatchView &match : matches) {
        lines << QStringList{QString::number(++number),
                             match.home,
                             match.away,
                             scoreText(match),
                             match.stadium,
                             match.kickOff.text(),
                             localKickOff(match.kickOff)};
    }
    out_ << columns(lines);
    // The final screen's congratulation line, once the final has a winner.
    if (championLine && !championLine->isEmpty())
        out_ << *championLine << "\n";
    out_.flush();
    return Done;
}

QString Cli::missingThirdGroup() const
{
    // The third group's fixture file, "c", is what makes the quarter-finals possible on this
    // content.
    if (FixtureFile::readGroup(*folder_, u"c"))
        return QString();
    return u"the quarter-finals need a tournament of three groups, and "_s
        + DataFile::builtName(FixtureFile::groupFileName(u"c")) + u" cannot be read"_s;
}

QString Cli::missingFor(const QString &stage) const
{
    // The group files are checked first, so their message wins over the third-group message. Only
    // "quarter" also needs group c.
    if (const QString missing = missingGroupFile(); !missing.isEmpty())
        return u"cannot read "_s + missing;
    return stage == u"quarter" ? missingThirdGroup() : QString();
}

int Cli::quarterFixtures()
{
    if (const QString missing = missingFor(u"quarter"_s); !missing.isEmpty())
        return refuse(missing);
    // The quarter-finals screen as it shows once opened (its opening may wipe the stage).
    const TournamentView view(*files_, TournamentView::Reach::Quarterfinals);
    const auto matches = view.tournament().quarterfinalMatches();
    // `quarterfinalMatches` giving nothing is reported as the quarter-finals fixture file being
    // unreadable.
    if (!matches)
        return refuse(u"cannot read "_s + DataFile::builtName(knockoutFiles(KnockoutStage::QuarterFinals).fixtureFile));
    return printMatches(*matches);
}

int Cli::reset()
{
    // --yes is accepted as an option here, and the next line also requires it.
    if (!checkWords(0, 0) || !checkOptions(false, false, true))
        return usage(u"usage: reset --yes"_s);
    if (!args_.yes)
        return refuse(u"reset clears every result; give --yes to confirm"_s);
    // The reset is written straight through a `Tournament`, and the confirmation line is printed
    // before any failures are reported.
    const StageResult result = Tournament(*folder_, store_).resetResults();
    out_ << "Resultados Reseteados\n";
    return finish(result.failures);
}

QList<std::pair<QString, QString>> Cli::stageKeys() const
{
    QList<std::pair<QString, QString>> keys;
    for (const StageKey &key : StageKeys::all()) {
        // Keys that are not set are left out, so the list can be empty.
        if (const auto value = files_->value(key))
            keys << std::pair{key.name(), *value};
    }
    return keys;
}

QJsonObject Cli::stageKeysJson() const
{
    QJsonObject keys;
    for (const auto &[name, value] : stageKeys())
        keys.insert(name, value);
    return keys;
}

int Cli::status()
{
    if (!checkWords(0, 0) || !checkOptions(true, false, false))
        return usage(u"usage: status [--json]"_s);
    // The files and keys as they stand, without opening any screen.
    const Tournament tournament(*folder_, store_);
    const qint64 count = tournament.stageState().completionCount();
    const qint64 semiCount = tournament.semifinalCount();
    const QString groupStage = StageState::isLocked(count) ? u"locked"_s : u"open"_s;

    // The shoot-outs, by match, in the order of pens.res.
    const ShootOutFile::Lines shootOuts = ShootOutFile::read(tournament.store());
    // The names are matched to the shoot-outs by position, so the array must stay in the order of
    // the file's lines.
    static const std::array<QString, ShootOutFile::kLines> shootOutNames = {
        u"semi-1"_s,    u"semi-2"_s,    u"third"_s,     u"final"_s,
        u"quarter-1"_s, u"quarter-2"_s, u"quarter-3"_s, u"quarter-4"_s};

    if (args_.json) {
        QJsonObject penalties;
        for (std::size_t k = 0; k < shootOuts.size(); ++k)
            penalties.insert(shootOutNames[k], shootOutJson(shootOuts[k]));
        printJson({{u"count"_s, count},
                   {u"groupStage"_s, groupStage},
                   {u"semiCount"_s, semiCount},
                   {u"penalties"_s, penalties},
                   {u"keys"_s, stageKeysJson()}});
        return Done;
    }
    QList<QStringList> lines = {{u"count"_s, QString::number(count)},
                                {u"group stage"_s, groupStage},
                                {u"semi count"_s, QString::number(semiCount)}};
    for (std::size_t k = 0; k < shootOuts.size(); ++k) {
        // The text output skips empty shoot-outs and shows an untyped side as "_", so home "6"
        // with away empty prints "6-_".
        if (!shootOuts[k].isEmpty()) {
            lines << QStringList{u"penalties "_s + shootOutNames[k],
                                 (shootOuts[k].home.isEmpty() ? u"_"_s : shootOuts[k].home) + u"-"_s
                                     + (shootOuts[k].away.isEmpty() ? u"_"_s : shootOuts[k].away)};
        }
    }
    for (const auto &[name, value] : stageKeys())
        lines << QStringList{name, value};
    out_ << columns(lines);
    out_.flush();
    return Done;
}

int Cli::settings()
{
    // The action word is `words[1]`, and it counts toward `checkWords`. For "settings get S K",
    // the count is 3.
    const QString action = args_.words.value(1);
    if (action == u"get") {
        if (!checkWords(3, 4) || !checkOptions(true, false, false))
            return usage(u"usage: settings get SECTION KEY [DEFAULT] [--json]"_s);
        // With no fourth word, `value(4)` gives an empty default.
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
        // A write that fails is a refusal naming the settings file path.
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
    // A missing or unknown action is a usage error.
    return usage(u"usage: settings get|set|delete SECTION KEY ..."_s);
}

} // namespace trophalia::cli
