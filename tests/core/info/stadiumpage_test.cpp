/*
 * Checks StadiumPage. parseMatches reads quoted or bare fields, separated by commas or line
 * breaks, in groups of eight: the first five fill the matches array and the last three fill the
 * stadium name, capacity and team. read finds a city's folder under stadiums and fills the page
 * from its matches.txt and texto.txt. The folder tests run in an isolated app folder, where
 * writeFile lays out the files.
 */
#include "support/isolatedtest.h"

#include "core/info/stadiumpage.h"

using namespace Qt::StringLiterals;

namespace trophalia::test {
namespace {

// One full group with one field per line: three matches, two empty match fields, then stadium,
// capacity and team.
const QByteArray kEight = "\"m1\"\r\n\"m2\"\r\n\"m3\"\r\n\"\"\r\n\"\"\r\n\"Rheinwiesen Stadion\"\r\n\"46.100\"\r\n\"SV Rheinufer\"\r\n";

TEST(StadiumPageTest, MatchesAreReadEightFieldsAtATimeEachGroupReplacingThePreviousOne)
{
    struct Case
    {
        const char *name;
        QByteArray bytes;
        std::array<QString, 5> matches;
        QString stadium, capacity, team;
    };
    // A quoted comma, as in New, Arena, stays inside its field. A partial group overwrites only
    // the slots it reaches, so m3 and the stadium fields survive the cut after y. A field whose
    // closing quote is cut off still yields its text, and an over-long number is kept as text.
    const Case cases[] = {
        {"eight fields", kEight, {u"m1"_s, u"m2"_s, u"m3"_s, QString(), QString()},
         u"Rheinwiesen Stadion"_s, u"46.100"_s, u"SV Rheinufer"_s},
        {"a second group replaces the first", kEight + "\"a\",\"b\",\"c\",\"d\",\"e\",\"New, Arena\",\"50.000\",\"FC\"\r\n",
         {u"a"_s, u"b"_s, u"c"_s, u"d"_s, u"e"_s}, u"New, Arena"_s, u"50.000"_s, u"FC"_s},
        {"a group cut short replaces what it holds", kEight + "\"x\",\"y\"",
         {u"x"_s, u"y"_s, u"m3"_s, QString(), QString()}, u"Rheinwiesen Stadion"_s, u"46.100"_s, u"SV Rheinufer"_s},
        {"a file cut inside a field", "\"m1\",\"m2\",\"m3\",\"m4\",\"m5\",\"Arena", {u"m1"_s, u"m2"_s, u"m3"_s, u"m4"_s, u"m5"_s},
         u"Arena"_s, QString(), QString()},
        {"an empty file", QByteArray(), {}, QString(), QString(), QString()},
        {"a huge number", "1,2,3,4,5,\"S\",99999999999999999999999,\"T\"", {u"1"_s, u"2"_s, u"3"_s, u"4"_s, u"5"_s},
         u"S"_s, u"99999999999999999999999"_s, u"T"_s},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh page for each case, so no field carries over from the previous case.
        StadiumPage page;
        page.parseMatches(c.bytes);
        EXPECT_EQ(page.matches, c.matches);
        EXPECT_EQ(page.name, c.stadium);
        EXPECT_EQ(page.capacity, c.capacity);
        EXPECT_EQ(page.team, c.team);
    }
}

class StadiumFolderTest : public IsolatedTest
{
};

TEST_F(StadiumFolderTest, ACityFindsItsFolderWhateverItsCaseOrTrailingBlanks)
{
    writeFile(u"stadiums/Cologne/matches.txt"_s, kEight);
    writeFile(u"stadiums/Cologne/texto.txt"_s, "Cologne lives beside the \r\nRhine, under \r\nthe towers.\r\n");

    // The lookup ignores letter case and trailing spaces or tabs, yet page.city keeps the name
    // exactly as passed.
    for (const QString &city : {u"Cologne"_s, u"COLOGNE"_s, u"cologne "_s, u"Cologne  \t"_s}) {
        SCOPED_TRACE(city.toStdString());
        const StadiumPage page = StadiumPage::read(appFolder(), city);
        EXPECT_TRUE(page.found);
        EXPECT_EQ(page.city, city);
        EXPECT_EQ(page.name, u"Rheinwiesen Stadion"_s);
        // Line breaks are dropped and the lines are joined as they are; the trailing spaces in the
        // file supply the gaps between words.
        EXPECT_EQ(page.text, u"Cologne lives beside the Rhine, under the towers."_s);
    }
}

TEST_F(StadiumFolderTest, ACityWithoutFolderOrFilesGivesAnEmptyPage)
{
    writeFile(u"stadiums/Leipzig/movie.swf"_s, "x");
    writeFile(u"data/matches.txt"_s, kEight);
    // Leipzig has a folder but neither file, so it is found but empty. None of the relative names
    // may reach data/matches.txt, which would fill the page.
    for (const QString &city : {u"Leipzig"_s, u"Atlantis"_s, QString(), u"  "_s, u"..\\data"_s, u"../../etc"_s}) {
        SCOPED_TRACE(city.toStdString());
        const StadiumPage page = StadiumPage::read(appFolder(), city);
        EXPECT_EQ(page.found, city == u"Leipzig"_s);
        EXPECT_EQ(page.matches, (std::array<QString, 5>{}));
        EXPECT_TRUE(page.name.isEmpty());
        EXPECT_TRUE(page.capacity.isEmpty());
        EXPECT_TRUE(page.team.isEmpty());
        EXPECT_TRUE(page.text.isEmpty());
    }
}

} // namespace
} // namespace trophalia::test
