#include "commands.h"

#include <cstdio>

namespace trophalia::movietool {

int runFrame(const QStringList &)
{
    std::fputs("trophalia-movie: frame is not available yet\n", stderr);
    return 1;
}

} // namespace trophalia::movietool
