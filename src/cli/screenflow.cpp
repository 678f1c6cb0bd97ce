/*
 * Builds the phrases that the writing commands print about stage keys and value counts, so every
 * command words them the same way.
 */
#include "cli/screenflow.h"

#include "core/tournament/quarterfinalstage.h"

namespace trophalia::cli {

using namespace Qt::StringLiterals;

QString keyText(const StageKey &key)
{
    return u'"' + QString(key.section) + u"\" \""_s + QString(key.key) + u'"';
}

QString ofValues(qint64 count, qint64 values)
{
    return QString::number(count) + u" of "_s + QString::number(values) + u" values"_s;
}

QString quarterfinalsClosed(qint64 groupValues)
{
    // The count is set against QuarterfinalStage::kThreeGroupValues, the number the three groups
    // must reach.
    return u"the quarter-finals are closed: the three groups are not complete ("_s
        + ofValues(groupValues, QuarterfinalStage::kThreeGroupValues) + u")"_s;
}

} // namespace trophalia::cli
