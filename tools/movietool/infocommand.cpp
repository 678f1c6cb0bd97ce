#include "commands.h"

#include <cstdio>

namespace trophalia::movietool {

int runInfo(const QStringList &)
{
    std::fputs("trophalia-movie: info is not available yet\n", stderr);
    return 1;
}

} // namespace trophalia::movietool
