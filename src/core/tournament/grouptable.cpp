/*
 * Builds a group table from four names and twelve score texts. Each of the six pairings adds goals
 * and, once it has a result, points and a played match. A pairwise rank score then orders the
 * teams, and the other methods read the rows by rank or sum their played counts.
 */
#include "core/tournament/grouptable.h"

#include "core/tournament/fixture.h"

namespace trophalia {

GroupTable GroupTable::compute(const std::array<QString, 4> &teams, const GroupScores &scores)
{
    GroupTable table;
    for (std::size_t p = 0; p < 4; ++p) {
        table.rows_[p].team = teams[p];
        table.rows_[p].position = static_cast<int>(p) + 1;
    }

    for (std::size_t k = 0; k < kGroupPairings.size(); ++k) {
        GroupStanding &home = table.rows_[static_cast<std::size_t>(kGroupPairings[k].home - 1)];
        GroupStanding &away = table.rows_[static_cast<std::size_t>(kGroupPairings[k].away - 1)];
        // Pairing k uses boxes 2k (home) and 2k+1 (away).
        const ScoreText &h = scores[2 * k];
        const ScoreText &a = scores[2 * k + 1];
        const qint64 vh = scoreValue(h);
        const qint64 va = scoreValue(a);

        home.goalsFor += vh;
        home.goalsAgainst += va;
        away.goalsFor += va;
        away.goalsAgainst += vh;

        // A win needs only the greater value: a side still "-" counts as 0.
        if (vh > va) {
            home.points += 3;
        } else if (va > vh) {
            away.points += 3;
        } else if (isEntered(h) && isEntered(a)) {
            // A draw needs both sides entered. The same numeric test serves all six fixtures, so
            // an emptied box against a 0 is a draw wherever it stands.
            home.points += 1;
            away.points += 1;
        } else {
            continue; // no result yet
        }
        // Reached only when the fixture counted as won or drawn, so an unplayed fixture adds no
        // played match even though its goals were summed.
        home.played += 1;
        away.played += 1;
    }

    // Lexicographic through the weights: of two teams level on points, the better difference beats
    // at least one more team on difference, so it gets at least 100 more. The goals-for bonus (at
    // most 30) and the position start (at most 3) cannot undo that. Every score ends distinct.
    static constexpr std::array<qint64, 4> kStart = {3, 2, 1, 0};
    for (std::size_t t = 0; t < 4; ++t) {
        GroupStanding &row = table.rows_[t];
        row.rankScore = kStart[t];
        for (std::size_t u = 0; u < 4; ++u) {
            if (u == t)
                continue;
            const GroupStanding &other = table.rows_[u];
            if (row.points > other.points)
                row.rankScore += 1000;
            if (row.difference() > other.difference())
                row.rankScore += 100;
            if (row.goalsFor > other.goalsFor)
                row.rankScore += 10;
        }
    }
    // Scores are distinct, so the counts are 0 to 3, each once, and rank() gives each of 1 to 4
    // exactly once.
    for (GroupStanding &row : table.rows_) {
        row.rankCount = 0;
        for (const GroupStanding &other : table.rows_) {
            if (other.rankScore < row.rankScore)
                ++row.rankCount;
        }
    }
    return table;
}

std::array<GroupStanding, 4> GroupTable::inRankOrder() const
{
    std::array<GroupStanding, 4> ordered;
    for (const GroupStanding &row : rows_)
        ordered[static_cast<std::size_t>(row.rank() - 1)] = row;
    return ordered;
}

const GroupStanding &GroupTable::atRank(int rank) const
{
    for (const GroupStanding &row : rows_) {
        if (row.rank() == rank)
            return row;
    }
    // A rank outside 1 to 4 breaks the precondition and reaches Q_UNREACHABLE.
    Q_UNREACHABLE();
}

qint64 GroupTable::playedTotal() const
{
    qint64 total = 0;
    for (const GroupStanding &row : rows_)
        total += row.played;
    return total;
}

} // namespace trophalia
