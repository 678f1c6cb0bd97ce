/*
 * Tests how FixtureFile parses a group fixture text: a title line, a line of four teams, then six
 * stadium and kick-off lines. It also tests reading knockout files from the isolated app folder.
 * The cases cover the fixed pairing of teams into fixtures and the reading of kick-off parts from
 * fixed character positions. They also show how malformed or short input ends up as shifted or
 * empty values rather than an error.
 */
#include "support/isolatedtest.h"

#include "core/tournament/fixturefile.h"

using namespace Qt::StringLiterals;

namespace trophalia::test {
namespace {

// Fixture n takes its stadium and kick-off from the nth of the six lines after the team line. Each
// kick-off has the form "dd/mm hh:mm".
const QByteArray kGroup = "\"Zona 1 - A\"\r\n"
                          "\"W\",\"X\",\"Y\",\"Z\"\r\n"
                          "\"S1\",\"11/06 16:00\"\r\n"
                          "\"S2\",\"12/06 17:00\"\r\n"
                          "\"S3\",\"13/06 18:00\"\r\n"
                          "\"S4\",\"14/06 19:00\"\r\n"
                          "\"S5\",\"15/06 20:00\"\r\n"
                          "\"S6\",\"18/06 21:00\"\r\n";

class FixtureFileTest : public IsolatedTest
{
};

// The teams come from file positions 0 to 3, so W, X, Y and Z give the expected pairs. For
// example, fixture 1 is W at home to Z, and fixture 2 is Y at home to X.
TEST_F(FixtureFileTest, GroupFixturesFollowThePairingTable)
{
    const GroupFixtures group = FixtureFile::parseGroup(kGroup);
    EXPECT_EQ(group.title(), u"Group A"_s);
    const struct {
        int number;
        QString home, away, stadium;
    } expected[] = {
        {1, u"W"_s, u"Z"_s, u"S1"_s}, {2, u"Y"_s, u"X"_s, u"S2"_s}, {3, u"X"_s, u"Z"_s, u"S3"_s},
        {4, u"W"_s, u"Y"_s, u"S4"_s}, {5, u"X"_s, u"W"_s, u"S5"_s}, {6, u"Z"_s, u"Y"_s, u"S6"_s},
    };
    for (const auto &e : expected) {
        const Fixture fixture = group.fixture(e.number);
        EXPECT_EQ(fixture.home, e.home) << e.number;
        EXPECT_EQ(fixture.away, e.away) << e.number;
        EXPECT_EQ(fixture.stadium, e.stadium) << e.number;
    }
}

TEST_F(FixtureFileTest, KickOffTextPartsComeFromFixedPositions)
{
    // Fixture 6 reads "18/06 21:00": day 18 and month 6, hour text "21", day key "18/06" and time
    // text "21:00".
    const KickOffText kickOff = FixtureFile::parseGroup(kGroup).fixture(6).kickOff;
    EXPECT_EQ(kickOff.day(), 18);
    EXPECT_EQ(kickOff.month(), 6);
    EXPECT_EQ(kickOff.hourText(), u"21"_s);
    EXPECT_EQ(kickOff.dayKey(), u"18/06"_s);
    EXPECT_EQ(kickOff.timeText(), u"21:00"_s);

    // Nothing checks the form: a short text gives wrong or empty parts, never an error.
    const KickOffText shortText(u"7/6"_s);
    EXPECT_EQ(shortText.day(), 0); // "7/" is not a number
    EXPECT_EQ(shortText.month(), 0);
    EXPECT_EQ(shortText.hourText(), QString());
    // A text shorter than the usual form keeps all of "7/6" as its day key.
    EXPECT_EQ(shortText.dayKey(), u"7/6"_s);
}

TEST_F(FixtureFileTest, AnUnquotedCommaShiftsTheLaterNames)
{
    // A quoted name keeps its comma, so the first team is the full name.
    const QByteArray quoted = "\"A\"\r\n\"Bosnia, Herzegovina\",\"X\",\"Y\",\"Z\"\r\n";
    EXPECT_EQ(FixtureFile::parseGroup(quoted).teams[0], u"Bosnia, Herzegovina"_s);

    // Fields are consumed as one stream regardless of line ends. The unquoted comma splits one
    // name into two teams and pushes "Y" into the last team slot. "Z" then becomes the first
    // stadium, and "S1" becomes the first kick-off text.
    const QByteArray unquoted = "\"A\"\r\nBosnia, Herzegovina,\"X\",\"Y\",\"Z\"\r\n\"S1\",\"11/06 16:00\"\r\n";
    const GroupFixtures shifted = FixtureFile::parseGroup(unquoted);
    EXPECT_EQ(shifted.teams, (std::array<QString, 4>{u"Bosnia"_s, u"Herzegovina"_s, u"X"_s, u"Y"_s}));
    EXPECT_EQ(shifted.matches[0].stadium, u"Z"_s);
    EXPECT_EQ(shifted.matches[0].kickOff.text(), u"S1"_s);
}

TEST_F(FixtureFileTest, ShortOrMissingFilesGiveEmptyTextsOrNothing)
{
    // The file stops after two team names, so the missing teams and all kick-offs come back as
    // empty strings.
    const GroupFixtures group = FixtureFile::parseGroup("\"A\"\r\n\"W\",\"X\"");
    EXPECT_EQ(group.teams[1], u"X"_s);
    EXPECT_EQ(group.teams[3], QString());
    EXPECT_EQ(group.fixture(6).kickOff.text(), QString());

    // Nothing has been written into the isolated folder, so both readers return an empty result.
    EXPECT_FALSE(FixtureFile::readGroup(appFolder(), u"a"));
    EXPECT_FALSE(FixtureFile::readKnockout(appFolder(), KnockoutStage::Final));
}

TEST_F(FixtureFileTest, ReadsKnockoutFilesFromTheDataFolderWhateverTheirCase)
{
    // The file name is upper case and under "Data". Its stadium name is in Windows-1252 bytes,
    // which are expected to decode to "Estádio do Maracanã".
    writeFile(u"Data/SEMI.TXT"_s, "\"Est\xe1" "dio do Maracan\xe3\",\"26/06 20:00\"\r\n\"Olympiastadion\",\"27/06 20:00\"\r\n");
    const auto semi = FixtureFile::readKnockout(appFolder(), KnockoutStage::Semifinals);
    ASSERT_TRUE(semi);
    ASSERT_EQ(semi->size(), 2u);
    EXPECT_EQ((*semi)[0].stadium, u"Estádio do Maracanã"_s);
    EXPECT_EQ((*semi)[1].kickOff.text(), u"27/06 20:00"_s);
}

} // namespace
} // namespace trophalia::test
