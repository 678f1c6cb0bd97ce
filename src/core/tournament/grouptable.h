#pragma once

#include "core/tournament/resultsfile.h"

#include <QString>

#include <array>

namespace trophalia {

// One team's row of a group table. Figures are 64-bit, so hand-edited large values still sum and
// rank exactly.
struct GroupStanding
{
    QString team;
    int position = 0; // 1 to 4, in the group file's line of names
    qint64 points = 0;
    qint64 goalsFor = 0;
    qint64 goalsAgainst = 0;
    qint64 played = 0;
    qint64 rankScore = 0;
    int rankCount = 0; // other teams with a lower rank score: 3 is first place

    qint64 difference() const { return goalsFor - goalsAgainst; }
    int rank() const { return 4 - rankCount; }
};

// A group's table, computed afresh from the four names and the twelve score texts. Teams are
// ordered by points, then goal difference, then goals for, then their position in the group file:
// a strict order, with no head-to-head rule.
class GroupTable
{
public:
    static GroupTable compute(const std::array<QString, 4> &teams, const GroupScores &scores);

    // Rows by team position: standings()[0] is position 1.
    const std::array<GroupStanding, 4> &standings() const { return rows_; }
    // Rows by rank, first place first.
    std::array<GroupStanding, 4> inRankOrder() const;
    // The row of rank 1 to 4.
    const GroupStanding &atRank(int rank) const;
    // Played counts of the four teams summed: 12 when every fixture has a result.
    qint64 playedTotal() const;

private:
    std::array<GroupStanding, 4> rows_;
};

} // namespace trophalia
