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
    view.boxes = {false, false};

    if (groupStageComplete())
        view.boxes.enabled = true;

    StageResult refreshed = refresh(view.scores);
    view.boxes = applied(view.boxes, refreshed.change);
    view.failures << refreshed.failures;

    if (store_->get(StageKeys::SemifinalsOpen) == StageKeys::kNo) {
        closeKnockoutBoxes(view, [this](const SemifinalTeams &shown, const SemifinalScores &boxes) {
            return changeScores(shown, boxes);
        });
    }
    return view;
}

StageResult SemifinalStage::changeScores(const SemifinalTeams &teams, const SemifinalScores &boxes)
{
    StageResult result;
    for (std::size_t match = 0; match < 2; ++match) {
        const std::size_t first = 2 * match;
        // The refresh below clears the keys of a semifinal with a "-"; a draw keeps them.
        if (const auto winner = knockoutWinner(boxes[first], boxes[first + 1])) {
            store_->save(StageKeys::SemifinalWinners[match], teams[first + *winner], result.failures);
            store_->save(StageKeys::SemifinalLosers[match], teams[first + 1 - *winner], result.failures);
        }
    }
    if (allEntered(boxes))
        store_->save(StageKeys::FinalOpen, StageKeys::kYes, result.failures);

    writeKnockoutBoxes(*store_, KnockoutStage::Semifinals, boxes, result.failures);

    StageResult refreshed = refresh(boxes);
    result.change = refreshed.change;
    result.failures << refreshed.failures;
    return result;
}

StageResult SemifinalStage::refresh(const SemifinalScores &boxes)
{
    StageResult result;
    const qint64 entered = enteredCount();
    if (entered == kValues) {
        result.change = LockChange::Lock;
    } else if (entered < kValues) {
        result.change = LockChange::Open;
        store_->save(StageKeys::FinalOpen, StageKeys::kNo, result.failures);
        if (!isEntered(boxes[0]) || !isEntered(boxes[1])) {
            store_->remove(StageKeys::SemifinalWinners[0], result.failures);
            store_->remove(StageKeys::SemifinalLosers[0], result.failures);
        }
        if (!isEntered(boxes[2]) || !isEntered(boxes[3])) {
            store_->remove(StageKeys::SemifinalLosers[1], result.failures);
            store_->remove(StageKeys::SemifinalWinners[1], result.failures);
        }
        clearKnockoutResults(*store_, {KnockoutStage::ThirdPlace, KnockoutStage::Final}, result.failures);
    }
    return result;
}

StageResult SemifinalStage::unlock()
{
    StageResult result;
    result.change = LockChange::Open;
    clearKnockoutResults(*store_, {KnockoutStage::Final}, result.failures);
    store_->save(StageKeys::FinalOpen, StageKeys::kNo, result.failures);
    return result;
}

} // namespace trophalia
