#include "core/tournament/groupplacings.h"

#include <array>

namespace trophalia {

void GroupPlacings::publish(QStringView letter, const GroupTable &table)
{
    GroupPlacing *target = letter == u"a" ? &groupA : letter == u"b" ? &groupB : letter == u"c" ? &groupC : nullptr;
    if (target) {
        const GroupStanding &third = table.atRank(3);
        *target = {table.atRank(1).team, table.atRank(2).team, third.team,         third.points,
                   third.difference(),   third.goalsFor,       table.playedTotal()};
    }
    rankThirds();
}

void GroupPlacings::rankThirds()
{
    const std::array<const GroupPlacing *, 3> groups = {&groupA, &groupB, &groupC};

    // Each third scores against the other two: 100 for more points, 10 for a better difference,
    // 1 for more goals.
    std::array<int, 3> score = {0, 0, 0};
    for (std::size_t i = 0; i < 3; ++i) {
        for (std::size_t j = 0; j < 3; ++j) {
            if (i == j)
                continue;
            if (groups[i]->thirdPoints > groups[j]->thirdPoints)
                score[i] += 100;
            if (groups[i]->thirdDifference > groups[j]->thirdDifference)
                score[i] += 10;
            if (groups[i]->thirdGoalsFor > groups[j]->thirdGoalsFor)
                score[i] += 1;
        }
    }

    bestThird.clear();
    secondBestThird.clear();
    // In group order; a later assignment overwrites an earlier one, so ties can leave a place
    // undecided.
    for (std::size_t i = 0; i < 3; ++i) {
        const int s = score[i];
        const int t = score[(i + 1) % 3];
        const int u = score[(i + 2) % 3];
        if (s > t && s > u)
            bestThird = groups[i]->third;
        if (s > t && !(s > u))
            secondBestThird = groups[i]->third;
        if (s > u && !(s > t))
            secondBestThird = groups[i]->third;
    }
    if (bestThird.isEmpty())
        bestThird = kUndecided.toString();
    if (secondBestThird.isEmpty())
        secondBestThird = kUndecided.toString();
}

} // namespace trophalia
