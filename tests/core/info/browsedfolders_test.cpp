// The content folders the referees, history and official ball screens list and read.
#include "support/isolatedtest.h"

#include "core/info/ballpage.h"
#include "core/info/historypage.h"
#include "core/info/refereepage.h"
#include "core/info/textfilelines.h"

using namespace Qt::StringLiterals;

namespace trophalia::test {
namespace {

// Any of CR LF, a lone LF or a lone CR ends a line, and a last line with no end still counts.
TEST(TextFileLinesTest, AnyLineEndEndsALineAndTheLastLineNeedsNone)
{
    EXPECT_EQ(textFileLines("a\r\nb\nc\rd"), (QStringList{u"a"_s, u"b"_s, u"c"_s, u"d"_s}));
    // An inner blank line stays as an empty string, but the final CR LF opens no further line, so
    // this gives three lines, not four.
    EXPECT_EQ(textFileLines("a\r\n\r\nb\r\n"), (QStringList{u"a"_s, QString(), u"b"_s}));
    // A byte above 127 becomes the character of the same code, so 0xE1 reads as U+00E1.
    EXPECT_EQ(textFileLines("\xe1rbitro"), QStringList{u"\u00e1rbitro"_s});
    EXPECT_TRUE(textFileLines("").isEmpty());
}

class BrowsedFoldersTest : public IsolatedTest
{
};

TEST_F(BrowsedFoldersTest, RefereesAreTheEntriesLongerThanThreeCharactersFilesIncluded)
{
    EXPECT_TRUE(RefereePage::names(appFolder()).isEmpty());
    writeFile(u"referees/Abc/texto.txt"_s, "x");
    writeFile(u"referees/zoe Abcd/texto.txt"_s, "First line\r\nSecond line\r\n");
    writeFile(u"referees/Ian McCrindle/photo.jpg"_s, "jpg");
    writeFile(u"referees/notes.txt"_s, "a file");
    writeFile(u"referees/.hidden/texto.txt"_s, "x");

    // "Abc" is too short, and ".hidden" is left out although it is long enough. The file notes.txt
    // counts like a folder.
    EXPECT_EQ(RefereePage::names(appFolder()), (QStringList{u"Ian McCrindle"_s, u"notes.txt"_s, u"zoe Abcd"_s}));
    // Every line after a line break, so the text begins with one.
    EXPECT_EQ(RefereePage::text(appFolder(), u"zoe Abcd"), u"\r\nFirst line\r\nSecond line"_s);
    // An entry without texto.txt, or a plain file, gives a null string.
    EXPECT_EQ(RefereePage::text(appFolder(), u"Ian McCrindle"), QString());
    EXPECT_EQ(RefereePage::text(appFolder(), u"notes.txt"), QString());
    // The upper-cased name still finds the photo stored under "Ian McCrindle", so this lookup does
    // not depend on letter case.
    EXPECT_TRUE(appFolder().find(RefereePage::photoName(u"IAN MCCRINDLE")).has_value());
}

TEST_F(BrowsedFoldersTest, HistorySubjectsAreFoldersWithTheirTextAlignmentGamesAndPicture)
{
    EXPECT_TRUE(HistoryPage::subjects(appFolder()).isEmpty());
    writeFile(u"history/Europe/text.txt"_s, "C\r\nFirst\r\nSecond\r\n");
    writeFile(u"history/Europe/games.txt"_s, "1930 A 4-2 B\r\n1934 C 2-1 D");
    writeFile(u"history/Europe/p.jpg"_s, "jpg");
    writeFile(u"history/World/text.txt"_s, "One\r\nL\r\nTwo\r\nC\r\nL\r\n");
    writeFile(u"history/Old/text.txt"_s, "x");
    writeFile(u"history/america.jpg"_s, "jpg");
    writeFile(u"history/empty"_s, "");

    // "Old" is too short and america.jpg is no subject. "empty" coming before "Europe" shows that
    // the sort ignores letter case.
    EXPECT_EQ(HistoryPage::subjects(appFolder()), (QStringList{u"empty"_s, u"Europe"_s, u"World"_s}));

    const HistoryPage europe = HistoryPage::read(appFolder(), u"Europe");
    // The first line "C" sets Centred and is taken out of the text, and each kept line ends in CR
    // LF.
    EXPECT_EQ(europe.alignment, HistoryPage::Alignment::Centred);
    EXPECT_EQ(europe.text, u"First\r\nSecond\r\n"_s);
    // The games gain a CR LF after their last line too.
    EXPECT_EQ(europe.games, u"1930 A 4-2 B\r\n1934 C 2-1 D\r\n"_s);
    EXPECT_EQ(europe.pictureName, u"history\\Europe\\p.jpg"_s);

    const HistoryPage world = HistoryPage::read(appFolder(), u"World");
    // "L" and "C" lines are taken out wherever they stand.
    EXPECT_EQ(world.alignment, HistoryPage::Alignment::Left); // the last command wins
    EXPECT_EQ(world.text, u"One\r\nTwo\r\n"_s);
    EXPECT_TRUE(world.games.isEmpty());
    // With no picture in its own folder, World gets one from the history folder itself.
    EXPECT_EQ(world.pictureName, u"history\\america.jpg"_s);

    const HistoryPage none = HistoryPage::read(appFolder(), u"Nowhere");
    EXPECT_FALSE(none.alignment.has_value());
    EXPECT_TRUE(none.text.isEmpty());
}

TEST_F(BrowsedFoldersTest, BallTextsAreTheirLinesJoinedWithoutSeparators)
{
    ASSERT_EQ(ballSubjects().size(), 2u);
    EXPECT_EQ(ballSubjects()[0].title, u"Official Match Ball");
    EXPECT_EQ(ballSubjects()[1].movieName(), u"stuff\\kinas.swf"_s);
    writeFile(u"stuff/roteiro.txt"_s, "abc\r\ndef\r\n");
    // The lines of stuff/roteiro.txt are joined with nothing between them.
    EXPECT_EQ(ballSubjects()[0].text(appFolder()), u"abcdef"_s);
    EXPECT_EQ(ballSubjects()[1].text(appFolder()), QString());
}

} // namespace
} // namespace trophalia::test
