/*
 * Applies the semifinal rules to the shared TournamentStore. A score change goes through
 * changeScores: decide stores or removes each semifinal's winner and loser, FinalOpen is set, the
 * boxes are written to the file, and then refresh locks or opens the boxes from the count the file
 * now holds, clearing later stages when values are missing. load builds the view from the store
 * and runs the same refresh, and winners recounts results from the files alone.
 */
#include "core/tournament/semifinalstage.h"

#include "core/tournament/knockoutsteps.h"
#include "core/tournament/resultsfile.h"

namespace trophalia {

SemifinalStage::SemifinalStage(std::shared_ptr<TournamentStore> store) : store_(std::move(store)) {}

SemifinalTeams SemifinalStage::teams(const GroupPlacings &placings)
{
    return {placings.groupA.first, placings.groupB.second, placings.groupA.second, placings.groupB.first};
}

qint64 SemifinalStage::enteredCount() const
{
    return knockoutEnteredCount(*store_, KnockoutStage::Semifinals);
}

bool SemifinalStage::groupStageComplete() const
{
    return store_->get(StageKeys::SemifinalsOpen) == StageKeys::kYes;
}

SemifinalView SemifinalStage::load(const GroupPlacings &placings)
{
    SemifinalView view;
    view.teams = teams(placings);
    view.fixturesFound = readKnockoutSlots(*store_, KnockoutStage::Semifinals, view.matches);
    readKnockoutBoxes(*store_, KnockoutStage::Semifinals, view.scores);
    // Boxes start disabled with the unlock button hidden; they are enabled only when the group
    // stage is complete, and refresh may then lock or open them.
    view.boxes = {false, false};

    if (groupStageComplete())
        view.boxes.enabled = true;

    StageResult refreshed = refresh(view.scores);
    view.boxes = applied(view.boxes, refreshed.change);
    view.failures << refreshed.failures;

    // Runs after refresh so the closing has the last word; each box is reset through changeScores,
    // as a typed change would be.
    if (store_->get(StageKeys::SemifinalsOpen) == StageKeys::kNo) {
        closeKnockoutBoxes(view, [this](const SemifinalTeams &shown, const SemifinalScores &boxes) {
            return changeScores(shown, boxes);
        });
    }
    // Read last, so the view shows pens.res after any closing above.
    for (std::size_t match = 0; match < 2; ++match)
        view.shootOuts[match] = ShootOutFile::read(*store_, KnockoutStage::Semifinals, match);
    return view;
}

void SemifinalStage::decide(const SemifinalTeams &teams, const SemifinalScores &boxes, QStringList &failures)
{
    const ShootOutFile::Lines shootOuts = ShootOutFile::read(*store_);
    for (std::size_t match = 0; match < 2; ++match) {
        const std::size_t first = 2 * match;
        // lineOf always finds a line for semifinal 0 or 1, so the dereference holds for both
        // matches.
        const ShootOut &shootOut = shootOuts[*ShootOutFile::lineOf(KnockoutStage::Semifinals, match)];
        if (const auto winner = matchWinner(boxes[first], boxes[first + 1], shootOut)) {
            // Boxes 2·match and 2·match+1 are the two sides; for example, match 1 won by side 1
            // stores teams[3] as winner and teams[2] as loser.
            store_->save(StageKeys::SemifinalWinners[match], teams[first + *winner], failures);
            store_->save(StageKeys::SemifinalLosers[match], teams[first + 1 - *winner], failures);
        } else {
            // A match that stops being decided (2-1 changed to 2-2) keeps no winner of before.
            store_->remove(StageKeys::SemifinalWinners[match], failures);
            store_->remove(StageKeys::SemifinalLosers[match], failures);
        }
    }
}

StageResult SemifinalStage::changeScores(const SemifinalTeams &teams, const SemifinalScores &boxes)
{
    StageResult result;
    decide(teams, boxes, result.failures);
    if (allEntered(boxes))
        store_->save(StageKeys::FinalOpen, StageKeys::kYes, result.failures);

    // Written before refresh, because refresh counts the entered values in semi.res itself, not in
    // the boxes passed to it.
    writeKnockoutBoxes(*store_, KnockoutStage::Semifinals, boxes, result.failures);

    StageResult refreshed = refresh(boxes);
    result.change = refreshed.change;
    result.failures << refreshed.failures;
    return result;
}

StageResult SemifinalStage::changeShootOut(const SemifinalTeams &teams, std::size_t match, const ShootOut &shootOut)
{
    StageResult result;
    SemifinalScores boxes;
    if (setShootOutWhileDrawn(*store_, KnockoutStage::Semifinals, match, shootOut, boxes, result.failures))
        decide(teams, boxes, result.failures);
    return result;
}

std::array<std::optional<std::size_t>, 2> SemifinalStage::winners(const TournamentStore &store)
{
    SemifinalScores boxes;
    readKnockoutBoxes(store, KnockoutStage::Semifinals, boxes);
    const ShootOutFile::Lines shootOuts = ShootOutFile::read(store);
    std::array<std::optional<std::size_t>, 2> decided;
    for (std::size_t match = 0; match < 2; ++match) {
        // The same rule as decide, with nothing stored.
        decided[match] = matchWinner(boxes[2 * match], boxes[2 * match + 1],
                                     shootOuts[*ShootOutFile::lineOf(KnockoutStage::Semifinals, match)]);
    }
    return decided;
}

bool SemifinalStage::bothDecided(const TournamentStore &store)
{
    const auto decided = winners(store);
    return decided[0] && decided[1];
}

StageResult SemifinalStage::refresh(const SemifinalScores &boxes)
{
    StageResult result;
    const qint64 entered = enteredCount();
    // Above four neither branch runs, and the result keeps its default change.
    if (entered == kValues) {
        result.change = LockChange::Lock;
    } else if (entered < kValues) {
        result.change = LockChange::Open;
        store_->save(StageKeys::FinalOpen, StageKeys::kNo, result.failures);
        // Only a "-" box leaves a semifinal unfinished here; an empty box counts as entered, so
        // its winner keys stay as decide left them.
        if (!isEntered(boxes[0]) || !isEntered(boxes[1])) {
            store_->remove(StageKeys::SemifinalWinners[0], result.failures);
            store_->remove(StageKeys::SemifinalLosers[0], result.failures);
        }
        if (!isEntered(boxes[2]) || !isEntered(boxes[3])) {
            store_->remove(StageKeys::SemifinalLosers[1], result.failures);
            store_->remove(StageKeys::SemifinalWinners[1], result.failures);
        }
        // Every refresh below four clears both later matches, even when only one semifinal lost a
        // value.
        clearKnockoutResults(*store_, {KnockoutStage::ThirdPlace, KnockoutStage::Final}, result.failures);
    }
    return result;
}

StageResult SemifinalStage::unlock()
{
    StageResult result;
    result.change = LockChange::Open;
    // The third-place match hangs on the semifinals as the final does.
    clearKnockoutResults(*store_, {KnockoutStage::ThirdPlace, KnockoutStage::Final}, result.failures);
    store_->save(StageKeys::FinalOpen, StageKeys::kNo, result.failures);
    return result;
}

} // namespace trophalia
