#include "commands.h"

#include <cstdio>

namespace trophalia::movietool {

int runSound(const QStringList &)
{
    std::fputs("trophalia-movie: sound is not available yet\n", stderr);
    return 1;
}

} // namespace trophalia::movietool
