/*
 * Loads a group from its fixture and results files into a table and publishes its placing. On a
 * score change it recomputes the table, rewrites the results file and evaluates the stage through
 * the StageState.
 */
#include "core/tournament/groupstage.h"

namespace trophalia {

// store_ is declared before state_, so it copies the pointer before state_ receives the moved one;
// with the members in the other order store_ would be left empty.
GroupStage::GroupStage(std::shared_ptr<TournamentStore> store) : store_(store), state_(std::move(store)) {}

LoadedGroup GroupStage::load(QStringView letter, GroupPlacings &placings) const
{
    LoadedGroup group;
    group.letter = letter.toString();
    if (auto fixtures = FixtureFile::readGroup(store_->folder(), letter)) {
        group.fixturesFound = true;
        group.fixtures = std::move(*fixtures);
    }
    group.scores = ResultsFile::readGroup(*store_, letter);
    group.table = GroupTable::compute(group.fixtures.teams, group.scores);
    placings.publish(letter, group.table);
    return group;
}

GroupScoreChange GroupStage::changeScores(QStringView letter, const std::array<QString, 4> &teams,
                                          const GroupScores &boxes)
{
    GroupScoreChange result;
    result.table = GroupTable::compute(teams, boxes);
    QStringList written;
    ResultsFile::writeGroup(*store_, letter, boxes, written);
    // Assigning to the base part overwrites every evaluation field, failures included, so the
    // write's failures wait in `written` and go first.
    static_cast<GroupStageEvaluation &>(result) = state_.evaluate();
    result.failures = written + result.failures;
    return result;
}

} // namespace trophalia
