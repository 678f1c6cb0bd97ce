// trophalia-cli play: the football game started on a fixture, as the match launcher starts it.
#include "cli/cli.h"

#include "core/game/gamecommand.h"
#include "core/tournament/matchlaunch.h"
#include "platform/gameinstall.h"
#include "platform/gamesession.h"
#include "platform/processes.h"
#include "platform/winegame.h"

#include <QEventLoop>
#include <QJsonArray>

#include <variant>

namespace trophalia::cli {

using namespace Qt::StringLiterals;

namespace {

// "home" or "away"; nothing for any other word.
std::optional<bool> isHome(const std::optional<QString> &word)
{
    // An absent word counts as home, so a left-out option means the user controls the home side
    // and each side wears its home kit. Any word other than "home" or "away" comes back as
    // nothing, which fails the usage check below.
    if (!word || *word == u"home")
        return true;
    if (*word == u"away")
        return false;
    return std::nullopt;
}

} // namespace

// Picks one fixture by its stage word and match number, and refuses it unless both teams are
// known. It then builds the match setup and finds the wine game. With --dry-run it only prints the
// command. Otherwise it starts the game and blocks until the session ends or fails.
int Cli::play()
{
    const QString usageText =
        u"usage: play a|b N, play semi N, play third [1] or play final [1], with --side home|away, --home-kit home|away, "
        "--away-kit home|away, --dry-run, --json"_s;
    const QString word = args_.words.value(1);
    // A word stageOfWord does not know is taken as Final only so the counts below have a value.
    // The explicit word list in the check still decides whether the word is accepted.
    const Stage stage = stageOfWord(word).value_or(Stage::Final);
    const bool single = stage == Stage::Final || stage == Stage::ThirdPlace;
    // Example: "semi" gives 2 matches, "final" or "third" gives 1, and any other stage gives 6, so
    // "play a 7" fails the range check.
    const int matchCount = stage == Stage::Semifinals ? 2 : single ? 1 : 6;
    bool numberOk = true;
    // Without a number, final and third default to match 1. Groups and semifinals get 0, which the
    // range check rejects, so those stages need N. A third word that is not a number clears
    // numberOk.
    const int number = args_.words.size() > 2 ? args_.words[2].toInt(&numberOk) : (single ? 1 : 0);
    const std::optional<bool> userIsHome = isHome(args_.side);
    const std::optional<bool> homeInHomeKit = isHome(args_.homeKit);
    const std::optional<bool> awayInHomeKit = isHome(args_.awayKit);
    // Every check is made together, and any failure prints the same usage text. checkWords(1, 2)
    // lets the number be left out.
    if ((word != u"a" && word != u"b" && word != u"semi" && word != u"third" && word != u"final") || !checkWords(1, 2)
        || !checkOptions(true, false, false) || !numberOk || number < 1 || number > matchCount || !userIsHome
        || !homeInHomeKit || !awayInHomeKit) {
        return usage(usageText);
    }

    // The fixture as its screen shows it after the screens opened.
    if (const QString missing = missingGroupFile(); !missing.isEmpty())
        return refuse(u"cannot read "_s + missing);
    const auto shown = showMatches(stage, static_cast<std::size_t>(number));
    if (!shown)
        return Refused;
    // number was checked against matchCount, so number - 1 indexes the shown matches from 0.
    const MatchView &match = shown->matches[static_cast<std::size_t>(number - 1)];
    const bool known = stage == Stage::Final    ? finalistsKnown(match.home, match.away)
        : stage == Stage::ThirdPlace             ? thirdPlaceTeamsKnown(match.home, match.away)
                                                 : semifinalTeamsKnown(match.home, match.away);
    if (!known) {
        return refuse(u"both teams of this match are not known yet ("_s + match.home + u" v "_s + match.away
                      + u"): it cannot be played"_s);
    }

    MatchSetup setup;
    setup.home = match.home;
    setup.away = match.away;
    setup.stadium = match.stadium;
    setup.hour = match.kickOff.hourText();
    setup.userControlsHome = *userIsHome;
    // Kit 0 is the home kit and 1 the away kit, as --home-kit and --away-kit choose for each side.
    setup.homeKit = *homeInHomeKit ? 0 : 1;
    setup.awayKit = *awayInHomeKit ? 0 : 1;

    // The game folder the desktop program stored at its last start, else the prefix's own record.
    QString gameFolder = store_.get(Settings::GameFolder);
    if (gameFolder.isEmpty())
        gameFolder = platform::gameInstallFolder();
    // findWineGame yields either a WineGame or a WineGameProblem. A problem's text becomes the
    // refusal.
    const auto found = platform::findWineGame(gameFolder, QString(kGameProgram));
    if (const auto *problem = std::get_if<platform::WineGameProblem>(&found))
        return refuse(problem->text);
    const auto &game = std::get<platform::WineGame>(found);
    // The command is built from the folder, the setup and GameOptions read from the same store.
    // The description carries both the argument list and its Windows command-line join, so a dry
    // run reports exactly what would be launched.
    const GameCommand command = gameCommand(game.windowsFolder, setup, GameOptions::read(store_));
    const QStringList arguments = command.programAndArguments();
    const QString commandLine = windowsCommandLine(arguments);
    const QJsonObject description{{u"program"_s, game.wine},
                                  {u"workingFolder"_s, game.folder},
                                  {u"winePrefix"_s, game.prefix},
                                  {u"arguments"_s, QJsonArray::fromStringList(arguments)},
                                  {u"commandLine"_s, commandLine}};
    if (args_.dryRun) {
        if (args_.json) {
            printJson(description);
            return Done;
        }
        out_ << "program: " << game.wine << "\n"
             << "working folder: " << game.folder << "\n"
             << "WINEPREFIX: " << game.prefix << "\n"
             << "arguments:\n";
        for (const QString &argument : arguments)
            out_ << "  " << argument << "\n";
        out_ << "command line: " << commandLine << "\n";
        out_.flush();
        return Done;
    }

    // The game is said to run once wine has become it, not when wine starts.
    platform::GameSession session((QString(kGameProgram)));
    QString error;
    // Only a failure to run wine is refused here. Later failures arrive through the failed signal.
    if (!session.start({game.wine, arguments, game.folder, {{u"WINEPREFIX"_s, game.prefix}}}, &error))
        return refuse(u"The game cannot be started: wine could not be run ("_s + error + u")."_s);
    // The local loop keeps this command running while the session's signals are delivered. The
    // lambdas capture locals by reference; this holds because exec() returns only after ended or
    // failed quits the loop.
    QEventLoop waiting;
    // Stays Done unless the failed handler replaces it with refuse's result.
    int status = Done;
    QObject::connect(&session, &platform::GameSession::started, &waiting, [&] {
        if (args_.json) {
            QJsonObject startedDescription = description;
            // In JSON mode exactly one object is printed: the description plus the process id, at
            // start. Nothing is printed at the end.
            startedDescription.insert(u"pid"_s, session.processId());
            printJson(startedDescription);
            return;
        }
        out_ << match.home << " v " << match.away << " at " << match.stadium << ": the game is running (process "
             << session.processId() << "); waiting for it to end.\n";
        out_.flush();
    });
    QObject::connect(&session, &platform::GameSession::ended, &waiting, [&] {
        if (!args_.json) {
            out_ << "The game has ended.\n";
            out_.flush();
        }
        waiting.quit();
    });
    QObject::connect(&session, &platform::GameSession::failed, &waiting, [&](const QString &why) {
        status = refuse(why);
        waiting.quit();
    });
    waiting.exec();
    return status;
}

} // namespace trophalia::cli
