/*
 * Checks what the match launcher is handed (teams, stadium, kick-off hour and a shortened game
 * path) and when a launch is offered, which depends on a game folder being set and, for the
 * semifinals and the final, on both team names being decided.
 */
#include "core/tournament/matchlaunch.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace trophalia::test {
namespace {

TEST(MatchLaunchTest, TheLauncherGetsTheTeamsTheStadiumTheUnshiftedHourAndTheCutFolder)
{
    const Fixture fixture{u"Mexico"_s, u"Japan"_s, u"Estadio Azteca"_s, KickOffText(u"15/06 20:45"_s)};
    const MatchLaunch launch = matchLaunch(fixture, u"C:\\Games\\EURO 2004\\Install"_s);
    // The hour is the first two characters of "20:45", passed on unchanged. The 26-character path
    // loses its last ten characters and keeps 16.
    EXPECT_EQ(launch, (MatchLaunch{u"Mexico"_s, u"Japan"_s, u"Estadio Azteca"_s, u"20"_s, u"C:\\Games\\EURO 20"_s}));
}

TEST(MatchLaunchTest, AGamePathOfTenCharactersOrFewerIsHandedOnWhole)
{
    // Any path longer than ten characters loses its last ten: 19 characters become 9, and 11
    // become 1. A path of ten or fewer characters, and the null string, come back as they were.
    const struct
    {
        QString stored;
        QString handed;
    } cases[] = {
        {u"/opt/games/euro2004"_s, u"/opt/game"_s},
        {u"12345678901"_s, u"1"_s},
        {u"1234567890"_s, u"1234567890"_s},
        {u"C:\\G"_s, u"C:\\G"_s},
        {QString(), QString()},
    };
    for (const auto &c : cases)
        EXPECT_EQ(launcherGamePath(c.stored), c.handed) << c.stored.toStdString();
}

TEST(MatchLaunchTest, LaunchesAreOfferedWithAGameFolderAndTwoKnownTeams)
{
    const QString path = u"/games/euro"_s;
    EXPECT_TRUE(launchOffered(path));
    EXPECT_FALSE(launchOffered(QString()));

    EXPECT_TRUE(semifinalLaunchOffered(path, u"Mexico"_s, u"Brazil"_s));
    EXPECT_FALSE(semifinalLaunchOffered(QString(), u"Mexico"_s, u"Brazil"_s));
    // A name joining two teams with " o " is a pairing still to be decided, so no launch is
    // offered for either side holding one.
    EXPECT_FALSE(semifinalLaunchOffered(path, u"Mexico o Japan"_s, u"Brazil"_s));
    EXPECT_FALSE(semifinalLaunchOffered(path, u"Mexico"_s, u"Brazil o Chile"_s));

    EXPECT_TRUE(finalLaunchOffered(path, u"Mexico"_s, u"Brazil"_s));
    EXPECT_FALSE(finalLaunchOffered(QString(), u"Mexico"_s, u"Brazil"_s));
    // The final also refuses a side still named after the semifinal it waits on.
    EXPECT_FALSE(finalLaunchOffered(path, u"Mexico"_s, u"Winner Semifinal 2"_s));
    EXPECT_FALSE(finalLaunchOffered(path, u"Mexico o Japan"_s, u"Brazil"_s));
}

} // namespace
} // namespace trophalia::test
