/*
 * Runs the quarter-finals. The pairings come from the group placings and the boxes from the
 * results file; each score or shoot-out change stores the semifinalists and whether the semifinals
 * are open. load enables the boxes only when the groups are complete, and otherwise empties them
 * one by one through changeScores. refresh follows each change: an exactly full results file locks
 * the boxes, while a shorter one reopens them and wipes the semifinals, the third-place match and
 * the final with the teams they decided.
 */
#include "core/tournament/quarterfinalstage.h"

#include "core/tournament/knockoutsteps.h"
#include "core/tournament/resultsfile.h"

namespace trophalia {

QuarterfinalStage::QuarterfinalStage(std::shared_ptr<TournamentStore> store) : store_(std::move(store)) {}

QuarterfinalTeams QuarterfinalStage::teams(const GroupPlacings &placings)
{
    // Match k pairs teams[2k] and teams[2k+1]: A second v B second, A first v second-best third, C
    // first v best third, B first v C second.
    return {placings.groupA.second, placings.groupB.second,   placings.groupA.first,  placings.secondBestThird,
            placings.groupC.first,  placings.bestThird,        placings.groupB.first, placings.groupC.second};
}

qint64 QuarterfinalStage::enteredCount() const
{
    return knockoutEnteredCount(*store_, KnockoutStage::QuarterFinals);
}

QuarterfinalView QuarterfinalStage::load(const GroupPlacings &placings, qint64 groupValues)
{
    QuarterfinalView view;
    view.teams = teams(placings);
    view.groupValues = groupValues;
    view.fixturesFound = readKnockoutSlots(*store_, KnockoutStage::QuarterFinals, view.matches);
    readKnockoutBoxes(*store_, KnockoutStage::QuarterFinals, view.scores);
    view.boxes = {false, false};

    // Only exactly kThreeGroupValues entered group values count as complete; any other count keeps
    // the boxes disabled.
    const bool groupsComplete = groupValues == kThreeGroupValues;
    if (groupsComplete) {
        view.boxes.enabled = true;
        if (store_->get(StageKeys::SemifinalsOpen) == StageKeys::kYes)
            view.boxes = applied(view.boxes, LockChange::Lock);
    }

    // Runs on every load, complete groups or not, so a partly entered file reopens the boxes and
    // clears the later rounds even when the screen is only loaded.
    StageResult refreshed = refresh(view.scores);
    view.boxes = applied(view.boxes, refreshed.change);
    view.failures << refreshed.failures;

    if (!groupsComplete) {
        // Each box emptied goes through changeScores, so the semifinalists and the later rounds
        // are cleared just as if the box had been typed empty.
        closeKnockoutBoxes(view, [this](const QuarterfinalTeams &shown, const QuarterfinalScores &boxes) {
            return changeScores(shown, boxes);
        });
    }
    for (std::size_t match = 0; match < 4; ++match)
        view.shootOuts[match] = ShootOutFile::read(*store_, KnockoutStage::QuarterFinals, match);
    return view;
}

void QuarterfinalStage::decide(const QuarterfinalTeams &teams, const QuarterfinalScores &boxes, QStringList &failures)
{
    const ShootOutFile::Lines shootOuts = ShootOutFile::read(*store_);
    for (std::size_t match = 0; match < 4; ++match) {
        const ShootOut &shootOut = shootOuts[*ShootOutFile::lineOf(KnockoutStage::QuarterFinals, match)];
        // The winner index 0 or 1 picks the home or away side of the pair: match 2 won by the away
        // side stores teams[5], the best third.
        if (const auto winner = matchWinner(boxes[2 * match], boxes[2 * match + 1], shootOut))
            store_->save(StageKeys::Semifinalists[match], teams[2 * match + *winner], failures);
        else
            store_->remove(StageKeys::Semifinalists[match], failures);
    }
}

StageResult QuarterfinalStage::changeScores(const QuarterfinalTeams &teams, const QuarterfinalScores &boxes)
{
    StageResult result;
    decide(teams, boxes, result.failures);
    // Opening here needs every box entered; refresh below may still close the semifinals again by
    // the stored count.
    if (allEntered(boxes))
        store_->save(StageKeys::SemifinalsOpen, StageKeys::kYes, result.failures);

    // Written before refresh, which counts entered values in the file, not in the boxes.
    writeKnockoutBoxes(*store_, KnockoutStage::QuarterFinals, boxes, result.failures);

    StageResult refreshed = refresh(boxes);
    result.change = refreshed.change;
    result.failures << refreshed.failures;
    return result;
}

StageResult QuarterfinalStage::changeShootOut(const QuarterfinalTeams &teams, std::size_t match,
                                              const ShootOut &shootOut)
{
    StageResult result;
    QuarterfinalScores boxes;
    // The shoot-out is stored only while the stored match is drawn, and then the semifinalists are
    // decided again from the reread boxes.
    if (setShootOutWhileDrawn(*store_, KnockoutStage::QuarterFinals, match, shootOut, boxes, result.failures))
        decide(teams, boxes, result.failures);
    return result;
}

StageResult QuarterfinalStage::refresh(const QuarterfinalScores &boxes)
{
    StageResult result;
    const qint64 entered = enteredCount();
    // Exactly kValues locks. More values than the stage has, which the count can give because it
    // reads to the file's end, leaves everything as it is.
    if (entered == kValues) {
        result.change = LockChange::Lock;
        return result;
    }
    if (entered > kValues)
        return result;

    result.change = LockChange::Open;
    store_->save(StageKeys::SemifinalsOpen, StageKeys::kNo, result.failures);
    store_->save(StageKeys::FinalOpen, StageKeys::kNo, result.failures);
    for (std::size_t match = 0; match < 4; ++match) {
        // Only matches with an empty side lose their semifinalist here; decide already handled
        // drawn matches without a winner.
        if (!isEntered(boxes[2 * match]) || !isEntered(boxes[2 * match + 1]))
            store_->remove(StageKeys::Semifinalists[match], result.failures);
    }
    // Clearing the semifinals removes their winners and losers too.
    clearKnockoutResults(*store_, {KnockoutStage::Semifinals, KnockoutStage::ThirdPlace, KnockoutStage::Final},
                         result.failures);
    return result;
}

// Reopens the boxes and closes the semifinals without touching any results or decided teams.
StageResult QuarterfinalStage::unlock()
{
    StageResult result;
    result.change = LockChange::Open;
    store_->save(StageKeys::SemifinalsOpen, StageKeys::kNo, result.failures);
    return result;
}

} // namespace trophalia
