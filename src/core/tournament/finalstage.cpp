/*
 * Works out the final screen from the TournamentStore keys and the final's files. finalists()
 * picks the two labels. load() adds the fixture slot, scores and shoot-out into a FinalView. The
 * change methods store or remove the champion key through crown() and collect failed steps as
 * texts instead of stopping.
 */
#include "core/tournament/finalstage.h"

#include "core/tournament/fixturefile.h"
#include "core/tournament/knockoutsteps.h"

namespace trophalia {

using namespace Qt::StringLiterals;

FinalStage::FinalStage(std::shared_ptr<TournamentStore> store) : store_(std::move(store)) {}

Finalists FinalStage::finalists(const SemifinalTeams &semifinalTeams) const
{
    // The labels' design text, kept when the group stage key holds neither "Yes" nor "No".
    Finalists labels = {u"Label1"_s, u"Label1"_s};
    // The semifinals-open key decides the labels, and the code treats it as the group stage's
    // state.
    const QString groupStage = store_->get(StageKeys::SemifinalsOpen);
    if (groupStage == StageKeys::kNo) {
        labels = {u"Winner Semifinal 1"_s, u"Winner Semifinal 2"_s};
    } else if (groupStage == StageKeys::kYes) {
        for (std::size_t match = 0; match < 2; ++match) {
            // Semifinal 1 is teams 0 and 1, semifinal 2 is teams 2 and 3; without a stored winner
            // the label is, for example, "A o B".
            labels[match] = store_->value(StageKeys::SemifinalWinners[match])
                                .value_or(semifinalTeams[2 * match] + u" o "_s + semifinalTeams[2 * match + 1]);
        }
    }
    return labels;
}

FinalView FinalStage::load(const SemifinalTeams &semifinalTeams) const
{
    FinalView view;
    view.finalists = finalists(semifinalTeams);
    if (auto read = FixtureFile::readKnockout(store_->folder(), KnockoutStage::Final)) {
        view.fixtureFound = true;
        // Only the first slot is used: the final is one match.
        view.slot = read->front();
    }
    readKnockoutBoxes(*store_, KnockoutStage::Final, view.scores);
    view.shootOut = ShootOutFile::read(*store_, KnockoutStage::Final, 0);
    // Scores are typed between two teams only: never while a finalist is a pair or a placeholder.
    view.boxesEnabled = store_->get(StageKeys::FinalOpen) == StageKeys::kYes && isDecided(view.finalists[0])
        && isDecided(view.finalists[1]);
    view.championLine = championLine(view.finalists, view.scores, view.shootOut);
    return view;
}

void FinalStage::crown(const Finalists &finalists, const FinalScores &boxes, const ShootOut &shootOut,
                       QStringList &failures)
{
    // The champion is stored only when a winner exists and that label names one team; any other
    // case removes the key.
    const auto winner = matchWinner(boxes[0], boxes[1], shootOut);
    if (winner && isDecided(finalists[*winner]))
        store_->save(StageKeys::Champion, finalists[*winner], failures);
    else
        store_->remove(StageKeys::Champion, failures);
}

QStringList FinalStage::changeScores(const Finalists &finalists, const FinalScores &boxes)
{
    QStringList failures;
    // The shoot-out comes from its file because only the scores changed; the champion key is
    // updated before the scores file is rewritten.
    crown(finalists, boxes, ShootOutFile::read(*store_, KnockoutStage::Final, 0), failures);
    writeKnockoutBoxes(*store_, KnockoutStage::Final, boxes, failures);
    return failures;
}

QStringList FinalStage::changeShootOut(const Finalists &finalists, const ShootOut &shootOut)
{
    QStringList failures;
    FinalScores boxes;
    // The champion is reconsidered only when the call reports that it took the shoot-out, using
    // the boxes it filled.
    if (setShootOutWhileDrawn(*store_, KnockoutStage::Final, 0, shootOut, boxes, failures))
        crown(finalists, boxes, shootOut, failures);
    return failures;
}

QString FinalStage::championLine(const Finalists &finalists, const FinalScores &boxes, const ShootOut &shootOut)
{
    const auto winner = matchWinner(boxes[0], boxes[1], shootOut);
    // The same test as crown, so the line and the stored champion agree.
    if (!winner || !isDecided(finalists[*winner]))
        return QString();
    return u"Congratulations "_s + finalists[*winner] + u", Trophalia Champions."_s;
}

bool FinalStage::isDecided(const QString &finalist)
{
    // The test is by substring: "Winner Semifinal 1" and "A o B" are undecided, as is any label
    // containing either text.
    return !finalist.contains(u"Winner"_s) && !finalist.contains(u" o "_s);
}

} // namespace trophalia
