#include "core/tournament/groupstage.h"

#include "core/tournament/datafile.h"

namespace trophalia {

using namespace Qt::StringLiterals;

GroupStage::GroupStage(AppFolder folder, SettingsStore store) : state_(std::move(folder), std::move(store)) {}

LoadedGroup GroupStage::load(QStringView letter, GroupPlacings &placings) const
{
    LoadedGroup group;
    group.letter = letter.toString();
    if (auto fixtures = FixtureFile::readGroup(state_.folder(), letter)) {
        group.fixturesFound = true;
        group.fixtures = std::move(*fixtures);
    }
    group.scores = ResultsFile::readGroup(state_.folder(), letter);
    group.table = GroupTable::compute(group.fixtures.teams, group.scores);
    placings.publish(letter, group.table);
    return group;
}

GroupPlacings GroupStage::openingPlacings() const
{
    GroupPlacings placings;
    load(u"a", placings);
    load(u"b", placings);
    return placings;
}

GroupScoreChange GroupStage::changeScores(QStringView letter, const std::array<QString, 4> &teams,
                                          const GroupScores &boxes)
{
    GroupScoreChange result;
    result.table = GroupTable::compute(teams, boxes);
    const bool written = ResultsFile::writeGroup(state_.folder(), letter, boxes);
    static_cast<GroupStageEvaluation &>(result) = state_.evaluate();
    if (!written)
        result.failures.prepend(u"write "_s + DataFile::builtName(ResultsFile::groupFileName(letter)));
    return result;
}

} // namespace trophalia
