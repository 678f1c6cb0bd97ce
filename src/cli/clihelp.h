#pragma once

#include <QString>

namespace trophalia::cli {

// The help text of a command, or the general help for any other word.
QString helpFor(const QString &command);

} // namespace trophalia::cli
