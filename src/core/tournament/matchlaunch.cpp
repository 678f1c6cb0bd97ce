#include "core/tournament/matchlaunch.h"

#include "core/tournament/finalstage.h"

namespace trophalia {

using namespace Qt::StringLiterals;

namespace {

constexpr qsizetype kCutFromGamePath = 10;

} // namespace

MatchLaunch matchLaunch(const Fixture &fixture, const QString &storedGamePath)
{
    return {fixture.home, fixture.away, fixture.stadium, fixture.kickOff.hourText(), launcherGamePath(storedGamePath)};
}

QString launcherGamePath(const QString &storedGamePath)
{
    if (storedGamePath.size() <= kCutFromGamePath)
        return storedGamePath;
    return storedGamePath.chopped(kCutFromGamePath);
}

bool launchOffered(const QString &storedGamePath)
{
    return !storedGamePath.isEmpty();
}

bool semifinalTeamsKnown(const QString &home, const QString &away)
{
    return !home.contains(u" o "_s) && !away.contains(u" o "_s);
}

bool finalistsKnown(const QString &first, const QString &second)
{
    return FinalStage::isDecided(first) && FinalStage::isDecided(second);
}

bool semifinalLaunchOffered(const QString &storedGamePath, const QString &home, const QString &away)
{
    return launchOffered(storedGamePath) && semifinalTeamsKnown(home, away);
}

bool finalLaunchOffered(const QString &storedGamePath, const QString &first, const QString &second)
{
    return launchOffered(storedGamePath) && finalistsKnown(first, second);
}

} // namespace trophalia
