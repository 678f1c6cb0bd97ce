/*
 * Draws numbers in [0, 1) from one generator, seeded once from the millisecond clock.
 */
#include "gui/widgets/clockseededrandom.h"

#include <QDateTime>
#include <QRandomGenerator>

namespace trophalia {

double clockSeededRandom()
{
    static QRandomGenerator generator(static_cast<quint32>(QDateTime::currentMSecsSinceEpoch()));
    return generator.generateDouble();
}

} // namespace trophalia
