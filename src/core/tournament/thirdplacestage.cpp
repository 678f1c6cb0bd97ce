/*
 * Works out the third-place match's sides from the semifinal losers stored in the keys. It reads
 * the match's fixture, score boxes and shoot-out into one view and writes box and shoot-out
 * changes through the store. load only reads; both change methods return the names of the steps
 * that failed.
 */
#include "core/tournament/thirdplacestage.h"

#include "core/tournament/fixturefile.h"
#include "core/tournament/knockoutsteps.h"
#include "core/tournament/semifinalstage.h"

namespace trophalia {

using namespace Qt::StringLiterals;

namespace {

const std::array<QString, 2> kPlaceholders = {u"Loser Semifinal 1"_s, u"Loser Semifinal 2"_s};

} // namespace

ThirdPlaceStage::ThirdPlaceStage(std::shared_ptr<TournamentStore> store) : store_(std::move(store)) {}

ThirdPlaceTeams ThirdPlaceStage::teams(const TournamentStore &store)
{
    // Until both semifinals are decided both sides stay placeholders, even if one loser key is
    // already stored. A loser key that is missing also falls back to the placeholder of its match.
    if (!SemifinalStage::bothDecided(store))
        return kPlaceholders;
    ThirdPlaceTeams teams;
    for (std::size_t match = 0; match < 2; ++match)
        teams[match] = store.value(StageKeys::SemifinalLosers[match]).value_or(kPlaceholders[match]);
    return teams;
}

bool ThirdPlaceStage::isDecided(const QString &team)
{
    // An empty name counts as undecided, just like either placeholder.
    return !team.isEmpty() && team != kPlaceholders[0] && team != kPlaceholders[1];
}

ThirdPlaceView ThirdPlaceStage::load() const
{
    ThirdPlaceView view;
    view.teams = teams(*store_);
    if (auto read = FixtureFile::readKnockout(store_->folder(), KnockoutStage::ThirdPlace)) {
        view.fixtureFound = true;
        view.slot = read->front();
    }
    readKnockoutBoxes(*store_, KnockoutStage::ThirdPlace, view.scores);
    view.shootOut = ShootOutFile::read(*store_, KnockoutStage::ThirdPlace, 0);
    // The boxes open only when FinalOpen reads exactly "Yes" and neither side is empty or a
    // placeholder.
    view.boxesEnabled = store_->get(StageKeys::FinalOpen) == StageKeys::kYes && isDecided(view.teams[0])
        && isDecided(view.teams[1]);
    // A result that points at a placeholder side leaves the winner unset, so no placeholder is
    // ever shown as the winner.
    if (const auto winner = matchWinner(view.scores[0], view.scores[1], view.shootOut);
        winner && isDecided(view.teams[*winner]))
        view.winner = view.teams[*winner];
    return view;
}

QStringList ThirdPlaceStage::changeScores(const ThirdPlaceScores &boxes)
{
    QStringList failures;
    writeKnockoutBoxes(*store_, KnockoutStage::ThirdPlace, boxes, failures);
    return failures;
}

QStringList ThirdPlaceStage::changeShootOut(const ShootOut &shootOut)
{
    QStringList failures;
    ThirdPlaceScores boxes;
    setShootOutWhileDrawn(*store_, KnockoutStage::ThirdPlace, 0, shootOut, boxes, failures);
    return failures;
}

} // namespace trophalia
