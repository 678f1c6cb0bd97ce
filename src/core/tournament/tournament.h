#pragma once

#include "core/content/appfolder.h"
#include "core/settings/settingsstore.h"
#include "core/tournament/finalstage.h"
#include "core/tournament/groupstage.h"
#include "core/tournament/onechangestore.h"
#include "core/tournament/quarterfinalstage.h"
#include "core/tournament/semifinalstage.h"
#include "core/tournament/thirdplacestage.h"
#include "core/tournament/tournamentstore.h"

#include <QString>
#include <QStringView>

#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <vector>

namespace trophalia {

// The stages that have a result screen in this tournament.
enum class Stage { GroupA, GroupB, Semifinals, ThirdPlace, Final };

// "a" for GroupA, "b" for GroupB; empty for the knockout stages.
QString groupLetter(Stage stage);

// One match as its result screen shows it: the team labels (names, or placeholders such as
// "Winner Semifinal 1" and "Mexico o Japan" while undecided), the stadium, the stored kick-off and
// the two score texts.
struct MatchView
{
    QString home;
    QString away;
    QString stadium;
    KickOffText kickOff;
    ScoreText homeScore = kNotEntered.toString();
    ScoreText awayScore = kNotEntered.toString();
    // A knockout match's shoot-out (none for a group match).
    ShootOut shootOut = {};
    // The team the result sends through (a knockout match) or that won (a group match); nothing
    // for a draw not decided on penalties, a result not complete, or a side not known yet.
    std::optional<QString> winner = std::nullopt;
};

// What opening the group stage screen leaves: both groups loaded (group "a" last, as the screen
// shows it), the stage evaluated, and how the score boxes stand.
struct GroupStageOpening
{
    LoadedGroup shown;
    GroupStageEvaluation evaluation;
    ScoreBoxes boxes;
};

// What a key press in a group's score box leaves: the group's twelve boxes as they now stand (the
// results file as it was when the key was pressed, with the typed box changed), the table and the
// evaluation after it, and the steps that could not be written.
struct GroupKeystroke : GroupScoreChange
{
    GroupScores scores;
};

// The same for a knockout round's boxes (the semifinals, the quarter-finals, the final).
struct KnockoutKeystroke : StageResult
{
    std::vector<ScoreText> scores;
};

// The tournament's flow from one stage to the next, as the result screens run it and
// trophalia-cli repeats it: the group stage screen's opening, group loads and score changes, its
// "Final Stage", unlock and reset; the semifinals screen's load, changes and unlock; the final's
// view and changes. It also holds what the screens hand on to each other: the group placings
// published by the group loads (kept for the whole run, as the semifinals and the calendar read
// them) and the semifinal team labels the final reads.
//
// Every step writes what it writes to the store at once, as the screens do. Run on an overlay
// (TournamentDraft), the same steps write nothing: what they would show is a view
// (TournamentView), and what they would leave can be applied later as a whole.
class Tournament
{
public:
    // Over the content folder's files and the settings.
    Tournament(AppFolder folder, SettingsStore settings);
    explicit Tournament(std::shared_ptr<TournamentStore> store);

    const AppFolder &folder() const { return store_->folder(); }
    TournamentStore &store() { return *store_; }
    const TournamentStore &store() const { return *store_; }

    // Runs `steps` as one change of the store (OneChangeStore): what they write reaches the files
    // at the end, each file once, the keys in one save. The steps that could not be written.
    QStringList asOneChange(const std::function<void()> &steps);

    // --- Key presses. A key press in a score box is one change of the store: the box's stage file
    // is read again first and only the typed box changes on top of what it holds now, so a result
    // another program wrote is kept; then the box takes `typed` (a character, or empty for a
    // deleting key) through the same steps as ever, the emptying (unless the box is empty) and
    // then the character, each a change the stage evaluates. Typing the character a box shows
    // still counts: its emptying is a change (after an unlock it locks again). `box` counts from
    // 0 in file order. `shown` are the boxes on screen: the key press starts from them only when
    // the file cannot be read at all (there is nothing else to follow).

    GroupKeystroke typeGroupScore(QStringView letter, const std::array<QString, 4> &teams, std::size_t box,
                                  const ScoreText &typed, const GroupScores &shown);
    KnockoutKeystroke typeSemifinalScore(std::size_t box, const ScoreText &typed, std::span<const ScoreText> shown);
    KnockoutKeystroke typeQuarterfinalScore(std::size_t box, const ScoreText &typed, std::span<const ScoreText> shown);
    KnockoutKeystroke typeFinalScore(const Finalists &finalists, std::size_t box, const ScoreText &typed,
                                     std::span<const ScoreText> shown);
    KnockoutKeystroke typeThirdPlaceScore(std::size_t box, const ScoreText &typed, std::span<const ScoreText> shown);

    // After a key press (all its steps) in a knockout stage's boxes: the shoot-out of each of its
    // matches that the scores now leave undrawn is removed. Only the scores a key press leaves
    // count: the box emptied on the way to the same value again drops nothing.
    QStringList dropUndrawnShootOuts(KnockoutStage stage);

    // --- The group stage screen.

    // Opening: load group "a", load group "b", evaluate the stage, then show group "a" again.
    GroupStageOpening openGroupStage();
    // A group chosen in the stage list: read its files, compute its table, publish its placings.
    LoadedGroup loadGroup(QStringView letter);
    // The same group as the screen would show it, the placings left as they are.
    LoadedGroup group(QStringView letter) const;
    // After a score box of group `letter` changed: recompute the table from the boxes, rewrite the
    // group's results file, evaluate the stage. `teams` are the names on screen.
    GroupScoreChange changeGroupScores(QStringView letter, const std::array<QString, 4> &teams, const GroupScores &boxes);
    // "Final Stage": load group "b", then group "a", so both placings are current, and evaluate.
    GroupStageEvaluation openFinalStage();
    // The unlock button, once confirmed.
    StageResult unlockGroupStage();
    // The reset button, once confirmed.
    StageResult resetResults();

    const GroupPlacings &placings() const { return placings_; }
    const StageState &stageState() const { return groups_.state(); }

    // --- The semifinals screen.

    // The semifinals screen as a user reaches it: the group stage screen opens and its "Final
    // Stage" is chosen, which loads the semifinals screen (and the final below it, which only
    // reads). The view's failures gather those of every step.
    SemifinalView reachSemifinals();

    // Its load: the four teams from the placings, the fixtures, the stored scores; the boxes wiped
    // and closed while the group stage is incomplete.
    SemifinalView openSemifinals();
    // After a box changed: winners and losers, completion, semi.res, refresh.
    StageResult changeSemifinalScores(const SemifinalScores &boxes);
    // The semifinals' unlock button.
    StageResult unlockSemifinals();
    // The team labels of the semifinals screen: those of its last load, or (before any) the ones
    // the placings give.
    SemifinalTeams semifinalTeams() const;
    qint64 semifinalCount() const { return semifinals_.enteredCount(); }

    // A shoot-out box of semifinal `match` (from 0).
    StageResult changeSemifinalShootOut(std::size_t match, const ShootOut &shootOut);

    // --- The final screen.

    FinalView openFinal() const;
    // After a box changed: the champion when one side leads, fina.res.
    QStringList changeFinalScores(const Finalists &finalists, const FinalScores &boxes);
    QStringList changeFinalShootOut(const Finalists &finalists, const ShootOut &shootOut);

    // --- The third-place match, on the final screen.

    ThirdPlaceView openThirdPlace() const;
    QStringList changeThirdPlaceScores(const ThirdPlaceScores &boxes);
    QStringList changeThirdPlaceShootOut(const ShootOut &shootOut);

    // --- The quarter-finals screen, for a tournament of three groups (no screen of this one
    // opens it).

    // The quarter-finals screen as a user reaches it: the group stage screen opens, then the
    // quarter-finals screen, which opens the semifinals screen beside it. The view's failures
    // gather those of every step.
    QuarterfinalView reachQuarterfinals();

    // Its load: group "c" published into the placings first when its fixture file exists, as a
    // group stage screen of three groups has it; then the eight teams from the placings, the
    // fixtures and the stored scores. The boxes open only when the completion count of the three
    // groups is 36; with any other count they are wiped and closed.
    QuarterfinalView openQuarterfinals();
    // After a box changed: winners, completion, 4tos.res, refresh.
    StageResult changeQuarterfinalScores(const QuarterfinalScores &boxes);
    StageResult changeQuarterfinalShootOut(std::size_t match, const ShootOut &shootOut);
    // The quarter-finals' unlock button.
    StageResult unlockQuarterfinals();
    // The team labels of the quarter-finals screen: those of its last load, or (before any) the
    // ones the placings give.
    QuarterfinalTeams quarterfinalTeams() const;
    qint64 quarterfinalCount() const { return quarterfinals_.enteredCount(); }
    // The four matches as the quarter-finals screen shows them; nothing when 4tos.txt cannot be
    // read.
    std::optional<std::vector<MatchView>> quarterfinalMatches() const;

    // The knockout team labels of the screens `other` opened, taken over: a screen reloaded
    // through a view (TournamentView) shows that view's teams, and its next key press names the
    // same ones.
    void adoptHandOns(const Tournament &other);

    // --- Reading.

    // Every match of the stage with its labels as the stage's screen shows them after the screens
    // opened in this object so far. Nothing when the stage's fixture file cannot be read.
    std::optional<std::vector<MatchView>> matches(Stage stage) const;

private:
    template <std::size_t N, typename Change>
    KnockoutKeystroke typeKnockoutScore(KnockoutStage stage, std::size_t box, const ScoreText &typed,
                                        std::span<const ScoreText> shown, Change change);

    // Every rule reads and writes through it, so that a key press reaches the files as one change.
    std::shared_ptr<OneChangeStore> store_;
    GroupStage groups_;
    SemifinalStage semifinals_;
    FinalStage final_;
    ThirdPlaceStage thirdPlace_;
    GroupPlacings placings_;
    std::optional<SemifinalTeams> semifinalTeams_;
    QuarterfinalStage quarterfinals_;
    std::optional<QuarterfinalTeams> quarterfinalTeams_;
};

} // namespace trophalia
