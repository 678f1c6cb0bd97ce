/*
 * Tests AppFolder's name lookup in a temporary app folder, and the Windows-1252 text conversion.
 * Each test writes files with writeFile first and builds the AppFolder afterwards, so the lookup
 * sees them. find gives the path of the file a built name matches, or nothing. path gives where a
 * name lives or would be created, and is empty when the name leads outside the folder.
 */
#include "support/isolatedtest.h"

#include "core/content/appfolder.h"
#include "core/text/cp1252.h"

#include <QDir>

using namespace Qt::StringLiterals;

namespace trophalia::test {
namespace {

class AppFolderTest : public IsolatedTest
{
};

TEST_F(AppFolderTest, BuiltNamesMatchRegardlessOfCaseAndTrailingBlanks)
{
    const QString text = writeFile(u"history/Europe/text.txt"_s, "x");
    const QString groupa = writeFile(u"data/groupa.txt"_s, "x");
    const AppFolder folder = appFolder();

    // The built names use backslashes, mixed case, trailing blanks and "." or ".." steps. Each
    // must reach the one file written with its own case.
    const struct {
        QString built;
        QString expected;
    } cases[] = {
        {u"history\\Europe\\text.txt "_s, text},
        {u"HISTORY\\europe\\TEXT.TXT"_s, text},
        {u"history\\Europe\\text.txt   "_s, text},
        {u"data\\groupa.txt"_s, groupa},
        {u"Data\\GroupA.TXT"_s, groupa},
        {u"data/groupa.txt"_s, groupa},
        {u"data\\.\\groupa.txt"_s, groupa},
        {u"history\\..\\data\\groupa.txt"_s, groupa},
    };
    for (const auto &c : cases)
        EXPECT_EQ(folder.find(c.built).value_or(u"<missing>"_s), c.expected) << c.built.toStdString();
}

TEST_F(AppFolderTest, NamesLeadingOutOfTheFolderAreMissing)
{
    writeFile(u"data/groupa.txt"_s, "x");
    const AppFolder folder = appFolder();
    // A real file outside the folder that each attempt would reach.
    const QString outside = QDir(appPath()).absoluteFilePath(u"../secret.txt"_s);
    // The cases are a parent step, absolute paths in both separator styles, a drive path, a real
    // absolute path just outside, and an empty and a blank name. For every one of them, find gives
    // nothing and path gives an empty text.
    const QString cases[] = {
        u"..\\secret.txt"_s,
        u"data\\..\\..\\secret.txt"_s,
        u"/etc/passwd"_s,
        u"\\etc\\passwd"_s,
        u"C:\\Windows\\win.ini"_s,
        outside,
        u""_s,
        u"   "_s,
    };
    for (const QString &name : cases) {
        EXPECT_FALSE(folder.find(name).has_value()) << name.toStdString();
        EXPECT_TRUE(folder.path(name).isEmpty()) << name.toStdString();
    }
}

TEST_F(AppFolderTest, MissingFilesResolveWhereTheyWouldBeCreated)
{
    writeFile(u"Data/groupa.res"_s, "x");
    const AppFolder folder = appFolder();
    EXPECT_FALSE(folder.find(u"data\\groupc.res"_s).has_value());
    // groupc.res does not exist, so path keeps the on-disk case of the existing Data folder and
    // the file part as built. An existing file keeps its own case, groupa.res.
    EXPECT_EQ(folder.path(u"data\\groupc.res"_s), appFolder().root() + u"/Data/groupc.res"_s);
    EXPECT_EQ(folder.path(u"data\\GROUPA.RES"_s), appFolder().root() + u"/Data/groupa.res"_s);
}

TEST_F(AppFolderTest, Windows1252NamesFromContentMatchUtf8NamesOnDisk)
{
    // "Pérez" and "Müller" as the content's text files store them.
    const QString fromText = decodeCp1252("referees\\P\xe9rez M\xfcller\\texto.txt ");
    EXPECT_EQ(fromText, u"referees\\Pérez Müller\\texto.txt "_s);

    const QString composed = writeFile(u"referees/Pérez Müller/texto.txt"_s, "x");
    EXPECT_EQ(appFolder().find(fromText).value_or(QString()), composed);

    // The same name stored decomposed (e + combining accent), as some file systems keep it.
    const QString decomposed =
        writeFile(u"teams/"_s + u"Ni\u0301ger"_s.normalized(QString::NormalizationForm_D) + u"/coach.txt"_s, "x");
    EXPECT_EQ(appFolder().find(decodeCp1252("TEAMS\\N\xcdGER\\coach.txt")).value_or(QString()), decomposed);
}

TEST(Cp1252, RoundTripsEveryMappedByte)
{
    QByteArray all;
    for (int b = 0; b < 256; ++b)
        all.append(static_cast<char>(b));
    // Decoding all 256 bytes and encoding them back must give the same bytes. The next line checks
    // four bytes from the 0x80 to 0x9F range, and a character with no byte encodes as a question
    // mark.
    EXPECT_EQ(encodeCp1252(decodeCp1252(all)), all);
    EXPECT_EQ(decodeCp1252("\x80\x93\x94\x9f"), u"\u20ac\u201c\u201d\u0178"_s);
    EXPECT_EQ(encodeCp1252(u"\u4e2d"_s), QByteArray("?"));
}

} // namespace
} // namespace trophalia::test
