#include "core/tournament/quarterfinalstage.h"

#include "core/tournament/knockoutsteps.h"
#include "core/tournament/resultsfile.h"

namespace trophalia {

using namespace Qt::StringLiterals;

namespace {

const QString kEighth = u"1/8"_s;
const QString kSemi = u"semi"_s;
const QString kComplete = u"Complete"_s;

QString slotKey(std::size_t match)
{
    return u"P"_s + QString::number(match + 1);
}

} // namespace

QuarterfinalStage::QuarterfinalStage(AppFolder folder, SettingsStore store)
    : folder_(std::move(folder)), store_(std::move(store))
{
}

QuarterfinalTeams QuarterfinalStage::teams(const GroupPlacings &placings)
{
    return {placings.A2, placings.B2, placings.A1, placings.M23, placings.C1, placings.M13, placings.B1, placings.C2};
}

qint64 QuarterfinalStage::enteredCount() const
{
    return ResultsFile::countEntered(folder_, knockoutFiles(KnockoutStage::QuarterFinals).resultsFile).value_or(0);
}

QuarterfinalView QuarterfinalStage::load(const GroupPlacings &placings, qint64 cuenta)
{
    QuarterfinalView view;
    view.teams = teams(placings);
    view.cuenta = cuenta;
    view.fixturesFound = readKnockoutSlots(folder_, KnockoutStage::QuarterFinals, view.matches);
    readKnockoutBoxes(folder_, KnockoutStage::QuarterFinals, view.scores);
    view.boxes = {false, false};

    const bool groupsComplete = cuenta == kThreeGroupValues;
    if (groupsComplete) {
        view.boxes.enabled = true;
        if (store_.get(kEighth, kComplete, u"No"_s) == u"Yes")
            view.boxes = applied(view.boxes, LockChange::Lock);
    }

    StageResult refreshed = refresh(view.scores);
    view.boxes = applied(view.boxes, refreshed.change);
    view.failures << refreshed.failures;

    if (!groupsComplete) {
        closeKnockoutBoxes(view, [this](const QuarterfinalTeams &shown, const QuarterfinalScores &boxes) {
            return changeScores(shown, boxes);
        });
    }
    return view;
}

StageResult QuarterfinalStage::changeScores(const QuarterfinalTeams &teams, const QuarterfinalScores &boxes)
{
    StageResult result;
    for (std::size_t match = 0; match < 4; ++match) {
        // The refresh below clears the winner of a match with a "-"; a draw writes nothing.
        const auto winner = knockoutWinner(boxes[2 * match], boxes[2 * match + 1]);
        if (!winner)
            continue;
        StageKeys::save(store_, kEighth, slotKey(match), teams[2 * match + *winner], result.failures);
    }
    if (allEntered(boxes))
        StageKeys::save(store_, kEighth, kComplete, u"Yes"_s, result.failures);

    writeKnockoutBoxes(folder_, KnockoutStage::QuarterFinals, boxes, result.failures);

    StageResult refreshed = refresh(boxes);
    result.change = refreshed.change;
    result.failures << refreshed.failures;
    return result;
}

StageResult QuarterfinalStage::refresh(const QuarterfinalScores &boxes)
{
    StageResult result;
    const qint64 entered = enteredCount();
    if (entered == kValues) {
        result.change = LockChange::Lock;
        return result;
    }
    if (entered > kValues)
        return result;

    result.change = LockChange::Open;
    StageKeys::save(store_, kEighth, kComplete, u"No"_s, result.failures);
    StageKeys::save(store_, kSemi, kComplete, u"No"_s, result.failures);
    for (std::size_t match = 0; match < 4; ++match) {
        if (!isEntered(boxes[2 * match]) || !isEntered(boxes[2 * match + 1]))
            StageKeys::remove(store_, kEighth, slotKey(match), result.failures);
    }
    for (const QString &key : {u"P1L"_s, u"P2L"_s, u"P1W"_s, u"P2W"_s})
        StageKeys::remove(store_, kSemi, key, result.failures);
    clearKnockoutResults(folder_, {KnockoutStage::Semifinals, KnockoutStage::ThirdPlace, KnockoutStage::Final},
                         result.failures);
    return result;
}

StageResult QuarterfinalStage::unlock()
{
    StageResult result;
    result.change = LockChange::Open;
    StageKeys::save(store_, kEighth, kComplete, u"No"_s, result.failures);
    return result;
}

} // namespace trophalia
