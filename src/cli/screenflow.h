#pragma once

// What the commands that write say about the screens they go through.
#include "core/tournament/stagekeys.h"

#include <QString>

namespace trophalia::cli {

// A stage key as the commands name it to people: its section and its key, each in double quotes.
QString keyText(const StageKey &key);

// "24 of 24 values"
QString ofValues(qint64 count, qint64 values);

// Why the quarter-finals take no results: "the quarter-finals are closed: the three groups are
// not complete (35 of 36 values)".
QString quarterfinalsClosed(qint64 groupValues);

} // namespace trophalia::cli
