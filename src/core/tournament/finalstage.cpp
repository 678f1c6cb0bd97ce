#include "core/tournament/finalstage.h"

#include "core/tournament/fixturefile.h"
#include "core/tournament/knockoutsteps.h"
#include "core/tournament/stagekeys.h"

namespace trophalia {

using namespace Qt::StringLiterals;

FinalStage::FinalStage(AppFolder folder, SettingsStore store) : folder_(std::move(folder)), store_(std::move(store)) {}

Finalists FinalStage::finalists(const SemifinalTeams &semifinalTeams) const
{
    // The labels' design text, kept when the group stage key holds neither "Yes" nor "No".
    Finalists labels = {u"Label1"_s, u"Label1"_s};
    const QString groupStage = store_.get(u"1/8"_s, u"Complete"_s, u"No"_s);
    if (groupStage == u"No") {
        labels = {u"Winner Semifinal 1"_s, u"Winner Semifinal 2"_s};
    } else if (groupStage == u"Yes") {
        labels[0] = StageKeys::value(store_, u"semi"_s, u"P1W"_s).value_or(semifinalTeams[0] + u" o "_s + semifinalTeams[1]);
        labels[1] = StageKeys::value(store_, u"semi"_s, u"P2W"_s).value_or(semifinalTeams[2] + u" o "_s + semifinalTeams[3]);
    }
    return labels;
}

FinalView FinalStage::load(const SemifinalTeams &semifinalTeams) const
{
    FinalView view;
    view.finalists = finalists(semifinalTeams);
    if (auto read = FixtureFile::readKnockout(folder_, KnockoutStage::Final)) {
        view.fixtureFound = true;
        view.slot = read->front();
    }
    readKnockoutBoxes(folder_, KnockoutStage::Final, view.scores);
    view.boxesEnabled = store_.get(u"semi"_s, u"Complete"_s, u"no"_s) == u"Yes";
    view.championLine = championLine(view.finalists, view.scores, QString());
    return view;
}

QStringList FinalStage::changeScores(const Finalists &finalists, const FinalScores &boxes)
{
    QStringList failures;
    // No champion while a side is still "-" or empty, as the congratulation line shows none.
    if (const auto winner = knockoutWinner(boxes[0], boxes[1]))
        StageKeys::save(store_, u"fina"_s, u"P1"_s, finalists[*winner], failures);
    writeKnockoutBoxes(folder_, KnockoutStage::Final, boxes, failures);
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
