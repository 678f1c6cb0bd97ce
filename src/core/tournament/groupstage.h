#pragma once

#include "core/tournament/fixturefile.h"
#include "core/tournament/groupplacings.h"
#include "core/tournament/grouptable.h"
#include "core/tournament/stagestate.h"

#include <QString>
#include <QStringView>

#include <memory>

namespace trophalia {

// A group as the group stage screen loads it: its fixture file, its results file and the table
// computed from them.
struct LoadedGroup
{
    QString letter;
    bool fixturesFound = false; // false: the fixture file is missing, its texts are empty
    GroupFixtures fixtures;
    GroupScores scores; // a missing or short results file reads as "-"
    GroupTable table;
};

// What a score change leaves: the table recomputed from the boxes, and the stage evaluated.
struct GroupScoreChange : GroupStageEvaluation
{
    GroupTable table;
};

// The group stage screen's operations, without the window: loading a group, a change of the
// twelve score boxes, and the placings the screen publishes for later stages.
class GroupStage
{
public:
    explicit GroupStage(std::shared_ptr<TournamentStore> store);

    // Reads the group's files, computes its table and publishes the group into `placings`.
    LoadedGroup load(QStringView letter, GroupPlacings &placings) const;

    // After a score box of group `letter` changed (not while loading): recompute the table from
    // the boxes, rewrite the group's results file with them, evaluate the stage.
    GroupScoreChange changeScores(QStringView letter, const std::array<QString, 4> &teams, const GroupScores &boxes);

    StageState &state() { return state_; }
    const StageState &state() const { return state_; }

private:
    std::shared_ptr<TournamentStore> store_;
    StageState state_;
};

} // namespace trophalia
