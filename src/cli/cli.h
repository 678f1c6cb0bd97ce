#pragma once

#include "cli/cliarguments.h"
#include "core/content/appfolder.h"
#include "core/info/rosterfile.h"
#include "core/schedule/hourdifference.h"
#include "core/settings/settingsstore.h"
#include "core/tournament/kickofftext.h"
#include "core/tournament/tournamentdraft.h"
#include "core/tournament/tournamentview.h"

#include <QDateTime>
#include <QJsonObject>
#include <QTextStream>

#include <optional>
#include <utility>
#include <variant>

namespace trophalia::cli {

// The stage words of the commands: "a" and "b" (the groups), "semi", "third", "final".
bool isGroupLetter(const QString &word);
std::optional<Stage> stageOfWord(const QString &word);

// A shoot-out as trophalia-cli's JSON shows it: {"home": 6, "away": 5}, a side not typed as null;
// null without one.
QJsonValue shootOutJson(const ShootOut &shootOut);
// "1:1", or "1:1, 6-5 on penalties" when the match has a shoot-out.
QString scoreText(const MatchView &match);

// A list of names kept as string views (the tables of core), as a string list.
template <typename Names>
QStringList toStringList(const Names &names)
{
    QStringList list;
    for (QStringView name : names)
        list << name.toString();
    return list;
}

// trophalia-cli: follow and record the tournament from a terminal, on the same content folder and
// settings as the desktop program and through the same tournament flow, so a result recorded here
// leaves the files and keys the screens would.
//
// Exit status: 0 done, 1 refused or failed (nothing written when refused; the reason on standard
// error), 2 usage error.
class Cli
{
public:
    enum Status { Done = 0, Refused = 1, Usage = 2 };

    Cli(QTextStream &out, QTextStream &err);

    int run(const QStringList &arguments);

private:
    int table();
    int placings();
    int fixtures();
    int quarterFixtures();
    // `championLine`: the final's congratulation line, for the final only.
    int printMatches(const std::vector<MatchView> &matches, const std::optional<QString> &championLine = std::nullopt);
    int score();
    int reset();
    int status();
    int settings();
    int report();
    int stadiums();
    int stadium();
    int play();
    int scenarios();
    // The player database, the player card and the top scorers (playercommands.cpp).
    int players();
    int player();
    int scorers();
    // The schedule commands (schedulecommands.cpp).
    int day();
    int today();
    int zones();
    int timedif();
    int ics();
    int listDay(bool today);
    // The clock: --now, else the machine's. Nothing, the usage printed, when --now is not a time.
    std::optional<QDateTime> scheduleClock();
    // The content screens: teams, referees, history, the official ball, the help and credits
    // viewer (contentcommands.cpp).
    int team();
    int referees();
    int history();
    int ball();
    int helptext();
    // The web links browser's presets and the banner panel's sites (sitescommand.cpp).
    int sites();
    // A result screen's unlock button on its own (unlockcommand.cpp).
    int unlock();

    int usage(const QString &message);
    int refuse(const QString &message);
    // Prints the steps that could not be done; Refused when there were any.
    int finish(const QStringList &failures);
    bool checkWords(qsizetype min, qsizetype max);
    bool checkOptions(bool json, bool unlock, bool yes);
    // Whether the player database's options (--team, --search, --name) were given.
    bool playerOptionsGiven() const { return args_.team || args_.search || args_.name; }
    void printJson(const QJsonObject &object);
    // Every stage key that is set, as "section/key" and its value, in the order of StageKeys::all().
    QList<std::pair<QString, QString>> stageKeys() const;
    // The same as one JSON object, "section/key": value.
    QJsonObject stageKeysJson() const;
    QString localKickOff(const KickOffText &kickOff) const;
    // The data file that the tournament cannot do without and that is missing, or empty.
    QString missingGroupFile() const;
    // Why the quarter-finals cannot be played on this content (no third group), or empty.
    QString missingThirdGroup() const;
    // Why a command that writes `stage` ("quarter" needs a third group) cannot run on this
    // content, or empty.
    QString missingFor(const QString &stage) const;
    // Runs `step` (an outcome with a `refusal` text and a list of `failures`) on a draft of the
    // tournament first, so the decision is taken on what the screens would show and leave. Refused,
    // it has written nothing; accepted, what it changed is written as a whole, its failures added
    // to the outcome's. The outcome, or the refusal.
    //
    // The files are held meanwhile (FileTournamentStore::holdReads): a copy of the program writing
    // at the same moment waits, so neither loses the other's result.
    template <typename Step>
    auto decideThenWrite(Step step) -> std::variant<decltype(step(std::declval<Tournament &>())), QString>
    {
        struct Held
        {
            FileTournamentStore &files;
            explicit Held(FileTournamentStore &held) : files(held) { files.holdReads(true); }
            ~Held() { files.holdReads(false); }
        } held(*files_);
        TournamentDraft draft(*files_);
        auto outcome = step(draft.tournament());
        if (!outcome.refusal.isEmpty())
            return outcome.refusal;
        outcome.failures << draft.changes().applyTo(*files_);
        return outcome;
    }
    // Group `letter` as the group stage screen shows it once opened, worked out without writing.
    // Nothing, the refusal printed, when its fixture file cannot be read.
    std::optional<LoadedGroup> showGroup(const QString &letter);
    // The records of data\rosters.txt; nothing, the refusal printed, when it cannot be read.
    std::optional<std::vector<RosterRecord>> roster();
    // The matches of `stage` as its screen shows them, worked out without writing: the group stage
    // screen opened and, for the semifinals and the final, its "Final Stage" chosen (the semifinals
    // screen loads, and the final below it). Nothing, the refusal printed, when the stage's fixture
    // file cannot be read or holds fewer than `needed` matches.
    struct Shown
    {
        TournamentView view;
        std::vector<MatchView> matches;
    };
    std::optional<Shown> showMatches(Stage stage, std::size_t needed = 0);

    QTextStream &out_;
    QTextStream &err_;
    CliArguments args_;
    std::optional<AppFolder> folder_;
    SettingsStore store_;
    // The tournament's results files and stage keys in folder_ and store_.
    std::optional<FileTournamentStore> files_;
    HourDifference hourDifference_;
};

} // namespace trophalia::cli
