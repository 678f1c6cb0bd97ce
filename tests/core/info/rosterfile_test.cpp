/*
 * Checks RosterFile, which reads roster records of fourteen comma-separated fields, with text in
 * quotes and numbers bare. Fields are counted across line ends, so a record may span lines and a
 * short last record is dropped. parseFirstOf stops at the first record whose name matches exactly.
 * The test also covers the team and position name tables, entry text, photo names and paths, and
 * read from data/rosters.txt in any letter case.
 */
#include "support/isolatedtest.h"

#include "core/info/rosterfile.h"

#include <QDir>

using namespace Qt::StringLiterals;

namespace trophalia::test {
namespace {

// Two records as the content writes them: text in quotes, numbers bare, CR LF.
const QByteArray kTwoPlayers =
    "\"ARG\",7,\"Ramiro Vidal\",\"FW\",\"12/03/1981\",178,74,31,\"Club Atl\xe9tico Sur\",3,2,1,0,0\r\n"
    "\"ARG\",1,\"Tom\xe1s Ferro\",\"GK\",\"02/11/1976\",188,83,40,\"Puerto FC\",0,2,0,0,4\r\n";

TEST(RosterFileTest, ReadsEveryFieldOfEachRecordInFileOrder)
{
    const auto records = RosterFile::parse(kTwoPlayers);
    ASSERT_EQ(records.size(), 2u);
    // The fourteen values come in the same order as the fields of the file line.
    const RosterRecord expected{u"ARG"_s, 7,  u"Ramiro Vidal"_s, u"FW"_s, u"12/03/1981"_s, 178, 74, 31,
                                u"Club Atlético Sur"_s, 3, 2, 1, 0, 0};
    EXPECT_EQ(records[0], expected);
    EXPECT_EQ(records[1].PlayerName, u"Tomás Ferro"_s);
    EXPECT_EQ(records[1].GoalsAgainst, 4);
}

TEST(RosterFileTest, CountsFieldsNotLines)
{
    // A name with a comma is one field; a record broken over lines, with tabs and lone LFs, is the
    // same record; an incomplete record at the end is left out.
    const QByteArray bytes = "\"GER\",\t9,\"Weber, Jan\",\"FW\"\n\"01/01/1980\",180\r\n75,10,\"Nord\"\r"
                             "2,1,0,0,0\r\n\"GER\",10,\"Half Record\"\r\n";
    // The comma inside quotes stays in the name, the tab is skipped, and LF and CR split fields
    // like commas. GER, 9, the name, FW, the date, 180, 75, 10, Nord, 2, 1, 0, 0, 0 fill one
    // record, and the three-field "Half Record" is dropped.
    const auto records = RosterFile::parse(bytes);
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].PlayerName, u"Weber, Jan"_s);
    EXPECT_EQ(records[0].ShirtNumber, 9);
    EXPECT_EQ(records[0].WeightKg, 75);
    EXPECT_EQ(records[0].Club, u"Nord"_s);
    EXPECT_EQ(records[0].Goals, 2);
}

TEST(RosterFileTest, NumbersReadAsTheirLeadingValueAndGoalsAgainstIsSixteenBit)
{
    const struct {
        const char *goals;
        const char *goalsAgainst;
        int expectedGoals;
        qint16 expectedAgainst;
    } cases[] = {
        {"12", "32767", 12, 32767},
        {"-3", "-32768", -3, -32768},
        {"4x", "32768", 4, 0},          // past 16 bits: unreadable
        {"abc", "70000", 0, 0},
        {"", "\" 5\"", 0, 5},
        {"99999999999", "1", 0, 1},     // past 32 bits
    };
    // Goals is the tenth field and GoalsAgainst the fourteenth. "4x" gives its leading 4 and text
    // gives 0. 32768 passes 16 bits and gives 0, while the quoted " 5" still gives 5.
    for (const auto &c : cases) {
        const QByteArray bytes = QByteArray("\"JAP\",5,\"N\",\"DF\",\"d\",1,1,1,\"C\",") + c.goals + ",0,0,0,"
                               + c.goalsAgainst + "\r\n";
        const auto records = RosterFile::parse(bytes);
        ASSERT_EQ(records.size(), 1u) << bytes.toStdString();
        EXPECT_EQ(records[0].Goals, c.expectedGoals) << bytes.toStdString();
        EXPECT_EQ(records[0].GoalsAgainst, c.expectedAgainst) << bytes.toStdString();
    }
}

TEST(RosterFileTest, FirstOfANameStopsAtTheFirstMatch)
{
    const QByteArray bytes = kTwoPlayers + "\"BRA\",7,\"Ramiro Vidal\",\"MD\",\"\",0,0,0,\"\",0,0,0,0,0\r\n";
    // Both records are named Ramiro Vidal. The first, ARG, is returned, and the lower-case name
    // finds none.
    const auto found = RosterFile::parseFirstOf(bytes, u"Ramiro Vidal");
    ASSERT_TRUE(found.has_value());
    EXPECT_EQ(found->TeamCode, u"ARG"_s);
    EXPECT_FALSE(RosterFile::parseFirstOf(bytes, u"ramiro vidal").has_value());
}

TEST(RosterFileTest, CodeTablesAndEntryText)
{
    EXPECT_EQ(teamCodeOf(u"Germany"), u"GER"_s);
    EXPECT_EQ(teamCodeOf(u"Japan"), u"JAP"_s);
    // An unknown name is upper-cased, and "ge" is short enough to be kept whole.
    EXPECT_EQ(teamCodeOf(u"ge"), u"GE"_s);
    for (const auto *name : {"Argentina", "Brazil", "Australia", "Tunisia", "Germany", "Japan", "Mexico", "Greece"})
        EXPECT_EQ(teamNameOf(teamCodeOf(QString::fromLatin1(name))), QString::fromLatin1(name));
    // Codes outside the table, and codes in lower case, come back unchanged.
    EXPECT_EQ(teamNameOf(u"FRA"), u"FRA"_s);
    EXPECT_EQ(teamNameOf(u"arg"), u"arg"_s);

    EXPECT_EQ(positionNameOf(u"GK"), u"Goalkeeper"_s);
    EXPECT_EQ(positionNameOf(u"DF"), u"Defender"_s);
    EXPECT_EQ(positionNameOf(u"MD"), u"Midfielder"_s);
    EXPECT_EQ(positionNameOf(u"FW"), u"Forward"_s);
    // Position codes are matched with their letter case too.
    EXPECT_EQ(positionNameOf(u"gk"), u"gk"_s);

    RosterRecord record;
    record.TeamCode = u"ARG"_s;
    record.ShirtNumber = 7;
    record.PlayerName = u"Ramiro Vidal"_s;
    EXPECT_EQ(rosterEntryText(record), u"7.Ramiro Vidal"_s);
    // Photo names take the form players\TEAM-number.jpg.
    EXPECT_EQ(playerPhotoName(record), u"players\\ARG-7.jpg"_s);
}

class RosterFolderTest : public IsolatedTest
{
};

TEST_F(RosterFolderTest, PhotoFallsBackToNobodyOnlyWhenAsked)
{
    writeFile(u"players/ARG-7.JPG"_s, "x");
    writeFile(u"players/NOBODY.jpg"_s, "x");
    RosterRecord seven;
    seven.TeamCode = u"ARG"_s;
    seven.ShirtNumber = 7;
    RosterRecord eight = seven;
    eight.ShirtNumber = 8;

    const AppFolder folder = appFolder();
    // ARG-7.JPG is found even though its letter case differs from the built name.
    EXPECT_EQ(playerPhotoPath(folder, seven, true), appPath() + u"/players/ARG-7.JPG"_s);
    // Passing true falls back to NOBODY.jpg for a missing photo. Passing false still gives the
    // built path of a file that is absent.
    EXPECT_EQ(playerPhotoPath(folder, eight, true), appPath() + u"/players/NOBODY.jpg"_s);
    EXPECT_EQ(playerPhotoPath(folder, eight, false), appPath() + u"/players/ARG-8.jpg"_s);
}

TEST_F(RosterFolderTest, ReadsTheDataFileAndNothingWhenItIsMissing)
{
    // A missing data file gives no records and no match.
    EXPECT_TRUE(RosterFile::read(appFolder()).empty());
    EXPECT_FALSE(RosterFile::readFirstOf(appFolder(), u"Tomás Ferro").has_value());

    // The folder and file are still read when their names are in upper case.
    writeFile(u"Data/ROSTERS.TXT"_s, kTwoPlayers);
    EXPECT_EQ(RosterFile::read(appFolder()).size(), 2u);
    const auto keeper = RosterFile::readFirstOf(appFolder(), u"Tomás Ferro");
    ASSERT_TRUE(keeper.has_value());
    EXPECT_EQ(keeper->ShirtNumber, 1);
}

} // namespace
} // namespace trophalia::test
