/*
 * Builds what a result screen hands the match launcher: the shown teams, with the stadium and
 * kick-off reread from the group's or round's fixture file, the kick-off hour, and the stored game
 * folder shortened by 10 characters. The remaining functions decide whether a launch is offered,
 * which always needs a stored game folder and, for the semifinals, final and third-place match,
 * both sides named as single teams.
 */
#include "core/tournament/matchlaunch.h"

#include "core/tournament/finalstage.h"
#include "core/tournament/fixturefile.h"
#include "core/tournament/thirdplacestage.h"

namespace trophalia {

using namespace Qt::StringLiterals;

namespace {

constexpr qsizetype kCutFromGamePath = 10;

} // namespace

namespace {

Fixture placed(Fixture fixture, const FixtureSlot &slot)
{
    fixture.stadium = slot.stadium;
    fixture.kickOff = slot.kickOff;
    return fixture;
}

} // namespace

Fixture launchFixture(const AppFolder &folder, QStringView groupLetter, std::size_t index, Fixture shown)
{
    const auto group = FixtureFile::readGroup(folder, groupLetter);
    // An index past the file's matches falls back to the shown fixture, just as an unreadable file
    // does.
    return group && index < group->matches.size() ? placed(std::move(shown), group->matches[index]) : shown;
}

Fixture launchFixture(const AppFolder &folder, KnockoutStage stage, std::size_t index, Fixture shown)
{
    const auto places = FixtureFile::readKnockout(folder, stage);
    return places && index < places->size() ? placed(std::move(shown), (*places)[index]) : shown;
}

MatchLaunch matchLaunch(const Fixture &fixture, const QString &storedGamePath)
{
    // Only the hour text goes on: a stored "14/06 20:30" hands on "20".
    return {fixture.home, fixture.away, fixture.stadium, fixture.kickOff.hourText(), launcherGamePath(storedGamePath)};
}

QString launcherGamePath(const QString &storedGamePath)
{
    // A 10-character text is handed on whole; an 11-character one keeps only its first character.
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
    // A pairing still undecided reads as "A o B", so any side containing " o " counts as unknown.
    return !home.contains(u" o "_s) && !away.contains(u" o "_s);
}

bool finalistsKnown(const QString &first, const QString &second)
{
    return FinalStage::isDecided(first) && FinalStage::isDecided(second);
}

bool thirdPlaceTeamsKnown(const QString &home, const QString &away)
{
    return ThirdPlaceStage::isDecided(home) && ThirdPlaceStage::isDecided(away);
}

bool semifinalLaunchOffered(const QString &storedGamePath, const QString &home, const QString &away)
{
    return launchOffered(storedGamePath) && semifinalTeamsKnown(home, away);
}

bool finalLaunchOffered(const QString &storedGamePath, const QString &first, const QString &second)
{
    return launchOffered(storedGamePath) && finalistsKnown(first, second);
}

bool thirdPlaceLaunchOffered(const QString &storedGamePath, const QString &home, const QString &away)
{
    return launchOffered(storedGamePath) && thirdPlaceTeamsKnown(home, away);
}

} // namespace trophalia
