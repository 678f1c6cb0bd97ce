#pragma once

#include "core/tournament/fixture.h"
#include "core/tournament/groupplacings.h"
#include "core/tournament/scoreboxes.h"
#include "core/tournament/shootouts.h"
#include "core/tournament/stagestate.h"

#include <QString>

#include <array>
#include <memory>
#include <optional>
#include <vector>

namespace trophalia {

// The four semifinal boxes in file order: semifinal 1 first team, second team, then semifinal 2.
using SemifinalScores = std::array<ScoreText, 4>;
// The four team labels in the same order: the winner of group A against the runner-up of group B
// (semifinal 1), the runner-up of group A against the winner of group B (semifinal 2).
using SemifinalTeams = std::array<QString, 4>;

// The semifinals screen as it stands after loading.
struct SemifinalView
{
    SemifinalTeams teams;
    bool fixturesFound = false; // false: semi.txt is missing, stadiums and kick-offs are empty
    std::vector<FixtureSlot> matches; // two
    SemifinalScores scores;
    std::array<ShootOut, 2> shootOuts;
    ScoreBoxes boxes;
    QStringList failures; // steps that could not be done, as in StageResult
};

// The semifinals screen's rules, without the window: the load, a score change with its winners
// and losers, the refresh step that locks or opens the boxes and clears the final, and the unlock.
// After each refresh the screen reloads the final screen (FinalStage::load).
class SemifinalStage
{
public:
    static constexpr qint64 kValues = 4;

    explicit SemifinalStage(std::shared_ptr<TournamentStore> store);

    // Semifinal 1 is the group A winner against the group B runner-up, semifinal 2 the group A
    // runner-up against the group B winner.
    static SemifinalTeams teams(const GroupPlacings &placings);

    // The load sequence. While the group stage is incomplete (SemifinalsOpen is "No"), every box
    // is set to "-" (each a score change) and the boxes are disabled.
    SemifinalView load(const GroupPlacings &placings);

    // After a box changed (shoot-outs are dropped once a key press is done, by
    // Tournament::dropUndrawnShootOuts): the winner and loser
    // of each semifinal that is decided (more goals, or a draw and a shoot-out with a winner) are
    // stored and those of one that is not are removed; FinalOpen is set when all four values are
    // entered (an empty one counts); semi.res is rewritten; refresh.
    StageResult changeScores(const SemifinalTeams &teams, const SemifinalScores &boxes);

    // A shoot-out box of semifinal `match` (from 0) changed: its line of pens.res, then the
    // winners decided again. Taken while the match is drawn only, also when the boxes are locked
    // (the lock is about the scores); the boxes' lock does not change.
    StageResult changeShootOut(const SemifinalTeams &teams, std::size_t match, const ShootOut &shootOut);

    // Which side won each semifinal, counted from semi.res and pens.res alone.
    static std::array<std::optional<std::size_t>, 2> winners(const TournamentStore &store);
    // Both semifinals decided: only then are the finalists and the third-place teams known.
    static bool bothDecided(const TournamentStore &store);

    // The refresh step, with the boxes as they are: locks at exactly four entered values in
    // semi.res; below four opens the boxes, sets FinalOpen to "No", deletes the keys of an
    // unfinished semifinal and clears the third-place and final results.
    StageResult refresh(const SemifinalScores &boxes);

    // The unlock button: boxes open, the third-place match's and the final's results cleared,
    // FinalOpen = "No". The semifinal results, their shoot-outs and winners stay.
    StageResult unlock();

    // Values of semi.res that are not "-", to the end of the file; 0 when it is missing.
    qint64 enteredCount() const;

    // The boxes can take input only when the group stage is complete.
    bool groupStageComplete() const;

private:
    void decide(const SemifinalTeams &teams, const SemifinalScores &boxes, QStringList &failures);

    std::shared_ptr<TournamentStore> store_;
};

} // namespace trophalia
