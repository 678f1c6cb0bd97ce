#pragma once

#include "core/tournament/grouptable.h"

#include <QString>
#include <QStringView>

namespace trophalia {

// The group stage screen's published placings, which the semifinals and the calendar read by
// name. Each load of a group overwrites that group's variables and recomputes M13 and M23; nothing
// else changes them. No group "c" is ever loaded, so its variables stay empty and 0.
struct GroupPlacings
{
    static constexpr QStringView kUndecided = u"Sin definir";

    QString A1, A2, A3;
    QString B1, B2, B3;
    QString C1, C2, C3;
    qint64 A3PUN = 0, A3DIF = 0, A3GOL = 0;
    qint64 B3PUN = 0, B3DIF = 0, B3GOL = 0;
    qint64 C3PUN = 0, C3DIF = 0, C3GOL = 0;
    qint64 GAMEA = 0, GAMEB = 0, GAMEC = 0;
    QString M13; // best third-placed team, or "Sin definir"
    QString M23; // second-best third-placed team, or "Sin definir"

    // Sets the letter's first, second and third, the third's figures and the letter's played total,
    // then recomputes M13 and M23. Any letter other than "a", "b" or "c" only recomputes them.
    void publish(QStringView letter, const GroupTable &table);

private:
    void rankThirds();
};

} // namespace trophalia
