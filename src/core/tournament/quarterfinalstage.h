#pragma once

#include "core/tournament/fixture.h"
#include "core/tournament/groupplacings.h"
#include "core/tournament/scoreboxes.h"
#include "core/tournament/shootouts.h"
#include "core/tournament/stagestate.h"

#include <QString>

#include <array>
#include <memory>
#include <vector>

namespace trophalia {

// The eight quarter-final boxes in file order: quarter-final k's first team, then its second.
using QuarterfinalScores = std::array<ScoreText, 8>;
// The eight team labels in the same order, the runners-up and winners of the groups and the two
// best thirds: A2 v B2, A1 v second-best third, C1 v best third, B1 v C2 (A1 the winner of
// group A, B2 the runner-up of group B).
using QuarterfinalTeams = std::array<QString, 8>;

// The quarter-finals screen as it stands after loading.
struct QuarterfinalView
{
    QuarterfinalTeams teams;
    bool fixturesFound = false;       // false: 4tos.txt is missing, stadiums and kick-offs are empty
    std::vector<FixtureSlot> matches; // four
    QuarterfinalScores scores;
    std::array<ShootOut, 4> shootOuts;
    ScoreBoxes boxes;
    qint64 groupValues = 0; // the completion count of the three groups the opening went by
    QStringList failures; // steps that could not be done, as in StageResult
};

// The quarter-finals screen's rules, without the window, for a tournament of three groups: the
// first two of each group and the two best thirds play four matches whose winners become the
// semifinalists (StageKeys::Semifinalists). Like the semifinals one stage earlier: the load, a score
// change with its winners, the refresh step that locks at eight values or opens the boxes and
// clears every later stage, and the unlock. After each refresh the screen reloads the semifinals
// and the final.
//
// Here StageKeys::SemifinalsOpen means that the quarter-finals are complete, while the group
// stage of two groups uses the same key to say that the group stage is: the two flows do not run
// together.
class QuarterfinalStage
{
public:
    static constexpr qint64 kValues = 8;
    // The completion count when all three groups are entered.
    static constexpr qint64 kThreeGroupValues = 36;

    explicit QuarterfinalStage(std::shared_ptr<TournamentStore> store);

    // A2 v B2, A1 v the second-best third, C1 v the best third, B1 v C2.
    static QuarterfinalTeams teams(const GroupPlacings &placings);

    // The load sequence. With `groupValues` (the three groups' completion count) at 36 the boxes
    // open, or lock at once while SemifinalsOpen is "Yes"; with any other count every box is set
    // to "-" (each a score change) and the boxes are disabled.
    QuarterfinalView load(const GroupPlacings &placings, qint64 groupValues);

    // After a box changed (shoot-outs are dropped once a key press is done, by
    // Tournament::dropUndrawnShootOuts): the winner of each
    // decided match (more goals, or a draw and a shoot-out with a winner) as the semifinalist of
    // the same slot, while that of a match no longer decided is removed; SemifinalsOpen when all
    // eight values are entered (an empty one counts), 4tos.res rewritten, refresh.
    StageResult changeScores(const QuarterfinalTeams &teams, const QuarterfinalScores &boxes);
    // A shoot-out box of quarter-final `match` (from 0) changed: taken while the match is drawn
    // only, also while the boxes are locked; then the winners decided again.
    StageResult changeShootOut(const QuarterfinalTeams &teams, std::size_t match, const ShootOut &shootOut);

    // The refresh step, with the boxes as they are: locks at exactly eight entered values in
    // 4tos.res; below eight opens the boxes, closes the semifinals and the final (SemifinalsOpen
    // and FinalOpen = "No"), deletes the winner of each unfinished match and the semifinal
    // winners and losers, and clears the semifinal, third-place and final results.
    StageResult refresh(const QuarterfinalScores &boxes);

    // The unlock button: boxes open, SemifinalsOpen = "No". Results and winners stay.
    StageResult unlock();

    // Values of 4tos.res that are not "-", to the end of the file; 0 when it is missing.
    qint64 enteredCount() const;

private:
    void decide(const QuarterfinalTeams &teams, const QuarterfinalScores &boxes, QStringList &failures);

    std::shared_ptr<TournamentStore> store_;
};

} // namespace trophalia
