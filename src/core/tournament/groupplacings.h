#pragma once

#include "core/tournament/grouptable.h"

#include <QString>
#include <QStringView>

namespace trophalia {

// What the group stage screen publishes of one group: its first three teams, the third's figures
// (which rank the thirds of all groups) and how many matches its teams have played between them.
struct GroupPlacing
{
    QString first;
    QString second;
    QString third;
    qint64 thirdPoints = 0;
    qint64 thirdDifference = 0;
    qint64 thirdGoalsFor = 0;
    qint64 played = 0; // the played counts of the four teams summed: 12 when every match is played
};

// The group stage screen's published placings, which the semifinals, the quarter-finals and the
// calendar read. Each load of a group overwrites that group's placing and ranks the thirds again;
// nothing else changes them. No group "c" is loaded in a tournament of two groups, so its placing
// stays empty and 0.
struct GroupPlacings
{
    static constexpr QStringView kUndecided = u"Sin definir";

    GroupPlacing groupA;
    GroupPlacing groupB;
    GroupPlacing groupC;
    QString bestThird;       // the best third-placed team, or "Sin definir"
    QString secondBestThird; // the second-best third-placed team, or "Sin definir"

    // Sets the letter's placing from its table, then ranks the thirds again. Any letter other than
    // "a", "b" or "c" only ranks them.
    void publish(QStringView letter, const GroupTable &table);

private:
    void rankThirds();
};

} // namespace trophalia
