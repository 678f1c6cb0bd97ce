#pragma once

#include <QStringList>

// Subcommands of trophalia-movie. Each takes the arguments after its name and returns the
// program's exit code: 0 done, 1 the file could not be read or written, 2 a usage error.
namespace trophalia::movietool {

int runInfo(const QStringList &args);
int runFrame(const QStringList &args);
int runSound(const QStringList &args);

} // namespace trophalia::movietool
