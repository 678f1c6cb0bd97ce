/*
 * Checks the team content helpers. teamText and coachText read text files from a team's folder
 * under teams, and the name builders form backslash-separated relative paths to a team's
 * animation, anthem, coach photo and flag.
 */
#include "support/isolatedtest.h"

#include "core/info/teamcontent.h"

using namespace Qt::StringLiterals;

namespace trophalia::test {
namespace {

class TeamTextsTest : public IsolatedTest
{
};

TEST_F(TeamTextsTest, TeamTextIsJoinedAndCoachTextStartsEveryLineWithABreak)
{
    writeFile(u"teams/Japan/Texto.txt"_s, "Samurai blue \r\nrun all day.\r\n");
    writeFile(u"teams/Japan/coach.txt"_s, "Kenji Mori\r\nCoach since 2003\r\n");
    // Line breaks are removed and the lines run on, with the file's trailing spaces separating the
    // words.
    EXPECT_EQ(teamText(appFolder(), u"Japan"), u"Samurai blue run all day."_s);
    // Here each line gets a leading CRLF instead, and the final break is not kept.
    EXPECT_EQ(coachText(appFolder(), u"Japan"), u"\r\nKenji Mori\r\nCoach since 2003"_s);
    // Missing files give empty texts.
    EXPECT_EQ(teamText(appFolder(), u"Greece"), QString());
    EXPECT_EQ(coachText(appFolder(), u"Greece"), QString());
}

TEST(TeamContentTest, BuiltNames)
{
    EXPECT_EQ(teamAnimationName(u"Argentina"), u"teams\\Argentina.swf"_s);
    EXPECT_EQ(anthemName(u"Argentina"), u"teams\\Argentina-him.mus"_s);
    // Only the first three letters are used, upper-cased, so JAPAN gives JAP and Germany gives
    // GER.
    EXPECT_EQ(coachPhotoName(u"JAPAN"), u"coaches\\JAP.jpg"_s);
    EXPECT_EQ(coachPhotoName(u"Germany"), u"coaches\\GER.jpg"_s);
    EXPECT_EQ(flagName(u"Greece"), u"banderas\\Greece.gif"_s);
}

} // namespace
} // namespace trophalia::test
