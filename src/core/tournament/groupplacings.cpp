#include "core/tournament/groupplacings.h"

#include <array>
#include <optional>

namespace trophalia {

void GroupPlacings::publish(QStringView letter, const GroupTable &table)
{
    struct Slots
    {
        QString *first, *second, *third;
        qint64 *pun, *dif, *gol, *games;
    };
    std::optional<Slots> target;
    if (letter == u"a")
        target = Slots{&A1, &A2, &A3, &A3PUN, &A3DIF, &A3GOL, &GAMEA};
    else if (letter == u"b")
        target = Slots{&B1, &B2, &B3, &B3PUN, &B3DIF, &B3GOL, &GAMEB};
    else if (letter == u"c")
        target = Slots{&C1, &C2, &C3, &C3PUN, &C3DIF, &C3GOL, &GAMEC};

    if (target) {
        *target->first = table.atRank(1).team;
        *target->second = table.atRank(2).team;
        const GroupStanding &third = table.atRank(3);
        *target->third = third.team;
        *target->pun = third.points;
        *target->dif = third.difference();
        *target->gol = third.goalsFor;
        *target->games = table.playedTotal();
    }
    rankThirds();
}

void GroupPlacings::rankThirds()
{
    struct Third
    {
        const QString *team;
        qint64 pun, dif, gol;
    };
    const std::array<Third, 3> thirds = {{{&A3, A3PUN, A3DIF, A3GOL}, {&B3, B3PUN, B3DIF, B3GOL}, {&C3, C3PUN, C3DIF, C3GOL}}};

    std::array<int, 3> score = {0, 0, 0};
    for (std::size_t i = 0; i < 3; ++i) {
        for (std::size_t j = 0; j < 3; ++j) {
            if (i == j)
                continue;
            if (thirds[i].pun > thirds[j].pun)
                score[i] += 100;
            if (thirds[i].dif > thirds[j].dif)
                score[i] += 10;
            if (thirds[i].gol > thirds[j].gol)
                score[i] += 1;
        }
    }

    M13.clear();
    M23.clear();
    // In group order; a later assignment overwrites an earlier one, so ties can leave a place
    // undecided.
    for (std::size_t i = 0; i < 3; ++i) {
        const int s = score[i];
        const int t = score[(i + 1) % 3];
        const int u = score[(i + 2) % 3];
        if (s > t && s > u)
            M13 = *thirds[i].team;
        if (s > t && !(s > u))
            M23 = *thirds[i].team;
        if (s > u && !(s > t))
            M23 = *thirds[i].team;
    }
    if (M13.isEmpty())
        M13 = kUndecided.toString();
    if (M23.isEmpty())
        M23 = kUndecided.toString();
}

} // namespace trophalia
