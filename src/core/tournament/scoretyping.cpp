#include "core/tournament/scoretyping.h"

namespace trophalia {

QList<ScoreText> typedValues(const ScoreText &current, const ScoreText &wanted)
{
    QList<ScoreText> values;
    if (current == wanted)
        return values;
    if (!current.isEmpty())
        values << ScoreText();
    if (!wanted.isEmpty())
        values << wanted;
    return values;
}

} // namespace trophalia
