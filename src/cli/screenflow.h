#pragma once

// The screens' openings the commands that write go through, as a user meets them.
#include "core/tournament/tournament.h"

#include <QString>
#include <QStringList>

namespace trophalia::cli {

// "24 of 24 values"
QString ofValues(qint64 count, qint64 values);

// "Final Stage" from the group stage screen, which opens the semifinals screen (and the final
// below it, which only reads).
SemifinalView openSemifinals(Tournament &tournament, QStringList &failures);

// The group stage screen, then the quarter-finals screen, which opens the semifinals beside it.
QuarterfinalView openQuarterfinals(Tournament &tournament, QStringList &failures);

// Why the quarter-finals take no results: "the quarter-finals are closed: the three groups are
// not complete (35 of 36 values)".
QString quarterfinalsClosed(qint64 cuenta);

} // namespace trophalia::cli
