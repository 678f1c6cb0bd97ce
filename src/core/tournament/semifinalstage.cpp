#include "core/tournament/semifinalstage.h"

#include "core/tournament/knockoutsteps.h"
#include "core/tournament/resultsfile.h"

namespace trophalia {

using namespace Qt::StringLiterals;

namespace {

const QString kSemi = u"semi"_s;
const QString kComplete = u"Complete"_s;

} // namespace

SemifinalStage::SemifinalStage(AppFolder folder, SettingsStore store)
    : folder_(std::move(folder)), store_(std::move(store))
{
}

SemifinalTeams SemifinalStage::teams(const GroupPlacings &placings)
{
    return {placings.A1, placings.B2, placings.A2, placings.B1};
}

qint64 SemifinalStage::enteredCount() const
{
    return ResultsFile::countEntered(folder_, knockoutFiles(KnockoutStage::Semifinals).resultsFile).value_or(0);
}

bool SemifinalStage::groupStageComplete() const
{
    return store_.get(u"1/8"_s, kComplete, u"no"_s) == u"Yes";
}

SemifinalView SemifinalStage::load(const GroupPlacings &placings)
{
    SemifinalView view;
    view.teams = teams(placings);
    view.fixturesFound = readKnockoutSlots(folder_, KnockoutStage::Semifinals, view.matches);
    readKnockoutBoxes(folder_, KnockoutStage::Semifinals, view.scores);
    view.boxes = {false, false};

    if (groupStageComplete())
        view.boxes.enabled = true;

    StageResult refreshed = refresh(view.scores);
    view.boxes = applied(view.boxes, refreshed.change);
    view.failures << refreshed.failures;

    if (store_.get(u"1/8"_s, kComplete, u"No"_s) == u"No") {
        closeKnockoutBoxes(view, [this](const SemifinalTeams &shown, const SemifinalScores &boxes) {
            return changeScores(shown, boxes);
        });
    }
    return view;
}

StageResult SemifinalStage::changeScores(const SemifinalTeams &teams, const SemifinalScores &boxes)
{
    StageResult result;
    auto save = [&](const QString &key, const QString &value) {
        StageKeys::save(store_, kSemi, key, value, result.failures);
    };

    for (int match = 0; match < 2; ++match) {
        const std::size_t first = static_cast<std::size_t>(2 * match);
        const QString number = QString::number(match + 1);
        // The refresh below clears the keys of a semifinal with a "-"; a draw keeps them.
        if (const auto winner = knockoutWinner(boxes[first], boxes[first + 1])) {
            save(u"P"_s + number + u'W', teams[first + *winner]);
            save(u"P"_s + number + u'L', teams[first + 1 - *winner]);
        }
    }
    if (allEntered(boxes))
        save(kComplete, u"Yes"_s);

    writeKnockoutBoxes(folder_, KnockoutStage::Semifinals, boxes, result.failures);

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
        StageKeys::save(store_, kSemi, kComplete, u"No"_s, result.failures);
        auto remove = [&](const QString &key) { StageKeys::remove(store_, kSemi, key, result.failures); };
        if (!isEntered(boxes[0]) || !isEntered(boxes[1])) {
            remove(u"P1W"_s);
            remove(u"P1L"_s);
        }
        if (!isEntered(boxes[2]) || !isEntered(boxes[3])) {
            remove(u"P2L"_s);
            remove(u"P2W"_s);
        }
        clearKnockoutResults(folder_, {KnockoutStage::ThirdPlace, KnockoutStage::Final}, result.failures);
    }
    return result;
}

StageResult SemifinalStage::unlock()
{
    StageResult result;
    result.change = LockChange::Open;
    clearKnockoutResults(folder_, {KnockoutStage::Final}, result.failures);
    StageKeys::save(store_, kSemi, kComplete, u"No"_s, result.failures);
    return result;
}

} // namespace trophalia
