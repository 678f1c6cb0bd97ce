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
    const QString groupStage = store_->get(StageKeys::SemifinalsOpen);
    if (groupStage == StageKeys::kNo) {
        labels = {u"Winner Semifinal 1"_s, u"Winner Semifinal 2"_s};
    } else if (groupStage == StageKeys::kYes) {
        for (std::size_t match = 0; match < 2; ++match) {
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
        view.slot = read->front();
    }
    readKnockoutBoxes(*store_, KnockoutStage::Final, view.scores);
    view.boxesEnabled = store_->get(StageKeys::FinalOpen) == StageKeys::kYes;
    view.championLine = championLine(view.finalists, view.scores, QString());
    return view;
}

QStringList FinalStage::changeScores(const Finalists &finalists, const FinalScores &boxes)
{
    QStringList failures;
    // No champion while a side is still "-" or empty, as the congratulation line shows none.
    if (const auto winner = knockoutWinner(boxes[0], boxes[1]))
        store_->save(StageKeys::Champion, finalists[*winner], failures);
    writeKnockoutBoxes(*store_, KnockoutStage::Final, boxes, failures);
    return failures;
}

QString FinalStage::championLine(const Finalists &finalists, const FinalScores &boxes, const QString &current)
{
    if (!holdsValue(boxes[0]) || !holdsValue(boxes[1]))
        return QString();
    const qint64 first = scoreValue(boxes[0]);
    const qint64 second = scoreValue(boxes[1]);
    if (first == second)
        return current;
    return u"Congratulations "_s + (first > second ? finalists[0] : finalists[1]) + u", Trophalia Champions."_s;
}

bool FinalStage::isDecided(const QString &finalist)
{
    return !finalist.contains(u"Winner"_s) && !finalist.contains(u" o "_s);
}

} // namespace trophalia
