/*
 * Tests that locate the game's install folder through a Wine prefix's registry. SetUp points
 * WINEPREFIX at a folder inside the isolated app path, and TearDown puts the caller's value back.
 * Each test writes a system.reg there with writeRegistry and then checks what gameInstallFolder,
 * readWineRegistryString or windowsPathInPrefix return. The cases cover letter case, the 32-bit
 * registry view, drive links, Wine's string escapes, missing pieces, registry paths that are not
 * regular files, and dot-dot parts.
 */
#include "support/fifowatch.h"
#include "support/isolatedtest.h"

#include "platform/gameinstall.h"

#include <QDir>
#include <QFile>

using namespace Qt::StringLiterals;

namespace trophalia::test {
namespace {

class GameInstallTest : public IsolatedTest
{
protected:
    void SetUp() override
    {
        IsolatedTest::SetUp();
        // qgetenv returns a null array when the variable is unset. TearDown relies on this to tell
        // "unset" from "set but empty".
        oldPrefix_ = qgetenv("WINEPREFIX");
        prefix = appPath() + u"/wineprefix"_s;
        qputenv("WINEPREFIX", QFile::encodeName(prefix));
    }
    void TearDown() override
    {
        // Restores exactly what was there before, so later tests see the caller's environment and
        // not this fixture's prefix.
        if (oldPrefix_.isNull())
            qunsetenv("WINEPREFIX");
        else
            qputenv("WINEPREFIX", oldPrefix_);
        IsolatedTest::TearDown();
    }

    // Each backslash pair in a C literal becomes one backslash in the file. So "Software\\\\EA
    // SPORTS" in the source is written as Wine's escaped form, Software\\EA SPORTS.
    void writeRegistry(const QByteArray &keysAndValues)
    {
        writeFile(u"wineprefix/system.reg"_s,
                  "WINE REGISTRY Version 2\n;; All keys relative to \\\\Machine\n\n#arch=win32\n\n" + keysAndValues);
    }

    QString prefix;

private:
    QByteArray oldPrefix_;
};

TEST_F(GameInstallTest, FindsTheFolderTheGameRegisteredInsideThePrefix)
{
    QDir().mkpath(prefix + u"/drive_c/Program Files/EA SPORTS/Miranza 2004"_s);
    // The folder on disk is spelled "Miranza 2004", but the key and the path use "MIRANZA 2004".
    // An unrelated key comes first, and #time and dword lines sit beside the string. The expected
    // result is the on-disk spelling, found by matching without regard to case.
    writeRegistry("[Software\\\\EA SPORTS\\\\Other Game] 1700000000\n\"Install Dir\"=\"C:\\\\Nowhere\"\n\n"
                  "[Software\\\\EA SPORTS\\\\MIRANZA 2004] 1700000000\n#time=1d9\n\"Version\"=dword:00000001\n"
                  "\"Install Dir\"=\"C:\\\\Program Files\\\\EA SPORTS\\\\MIRANZA 2004\"\n");
    EXPECT_EQ(platform::gameInstallFolder(), prefix + u"/drive_c/Program Files/EA SPORTS/Miranza 2004"_s);
}

TEST_F(GameInstallTest, ReadsTheThirtyTwoBitViewAndDriveLinks)
{
    QDir().mkpath(prefix + u"/drive_d/Spiele/Miranza"_s);
    QDir().mkpath(prefix + u"/dosdevices"_s);
    // The relative target resolves against dosdevices, so d: leads to prefix/drive_d.
    ASSERT_TRUE(QFile::link(u"../drive_d"_s, prefix + u"/dosdevices/d:"_s));
    // The key is under Wow6432Node, the value name is lower-case, and the value is written in the
    // typed str(2) form. All three must still be read.
    writeRegistry("[Software\\\\Wow6432Node\\\\EA SPORTS\\\\MIRANZA 2004] 1700000000\n"
                  "\"install dir\"=str(2):\"D:\\\\Spiele\\\\Miranza\"\n");
    // The result is compared as a canonical path because it is reached through the d: link.
    EXPECT_EQ(platform::gameInstallFolder(), QDir(prefix + u"/drive_d/Spiele/Miranza"_s).canonicalPath());
}

TEST_F(GameInstallTest, RegistryStringsUndoWinesEscapes)
{
    const QString file = writeFile(u"escapes.reg"_s, "[Software\\\\Test] 1\n"
                                                     "\"A\"=\"say \\\"hi\\\" \\\\ there\"\n"
                                                     "\"B\"=\"Espa\\x00f1a\"\n");
    // The key is passed with single backslashes and in a different case than the file uses.
    EXPECT_EQ(platform::readWineRegistryString(file, u"software\\test"_s, u"a"_s), u"say \"hi\" \\ there"_s);
    EXPECT_EQ(platform::readWineRegistryString(file, u"Software\\Test"_s, u"B"_s), u"España"_s);
    // An absent value gives no result at all, not an empty string.
    EXPECT_FALSE(platform::readWineRegistryString(file, u"Software\\Test"_s, u"C"_s).has_value());
}

TEST_F(GameInstallTest, AnythingAbsentMeansNotInstalled)
{
    // No system.reg exists yet at this point.
    EXPECT_EQ(platform::gameInstallFolder(), QString()); // no prefix at all
    writeRegistry("[Software\\\\EA SPORTS\\\\MIRANZA 2004] 1700000000\n\"Install Dir\"=\"C:\\\\Gone\"\n");
    EXPECT_EQ(platform::gameInstallFolder(), QString()); // the folder was removed
    writeRegistry("[Software\\\\EA SPORTS\\\\MIRANZA 2004] 1700000000\n\"Install Dir\"=\"Q:\\\\Game\"\n");
    EXPECT_EQ(platform::gameInstallFolder(), QString()); // no such drive
    writeRegistry("[Software\\\\EA SPORTS\\\\MIRANZA 2004] 1700000000\n\"Install Dir\"=dword:00000001\n");
    // A dword value is not a string, so it yields no folder.
    EXPECT_EQ(platform::gameInstallFolder(), QString());
}

TEST_F(GameInstallTest, ARegistryThatIsNotARegularFileCountsAsNone)
{
    // The registry is read as content files are: a link to a regular file is followed, but a FIFO
    // (whose opening would wait for a writer), a link to an endless device or a folder in its place
    // is never opened and counts as no registry.
    QDir().mkpath(prefix + u"/drive_c/Games/Miranza"_s);
    const QString registry = prefix + u"/system.reg"_s;
    const QString real = writeFile(u"elsewhere.reg"_s, "[Software\\\\EA SPORTS\\\\MIRANZA 2004] 1\n"
                                                       "\"Install Dir\"=\"C:\\\\Games\\\\Miranza\"\n");
    // A symbolic link to a regular file elsewhere is followed.
    ASSERT_TRUE(QFile::link(real, registry));
    EXPECT_EQ(platform::gameInstallFolder(), prefix + u"/drive_c/Games/Miranza"_s);

    ASSERT_TRUE(QFile::remove(registry));
    {
        FifoWatch fifo(registry);
        ASSERT_TRUE(fifo.made());
        EXPECT_EQ(platform::gameInstallFolder(), QString());
        EXPECT_FALSE(platform::readWineRegistryString(registry, u"Software\\EA SPORTS\\MIRANZA 2004"_s,
                                                      u"Install Dir"_s));
        // Checked after both lookups, so neither of them may have opened the FIFO.
        EXPECT_FALSE(fifo.opened());
    }
    ASSERT_TRUE(QFile::remove(registry));
    ASSERT_TRUE(linkToEndlessFile(registry));
    EXPECT_EQ(platform::gameInstallFolder(), QString());
    ASSERT_TRUE(QFile::remove(registry));
    // mkpath puts a folder at the registry's own path.
    ASSERT_TRUE(QDir().mkpath(registry));
    EXPECT_EQ(platform::gameInstallFolder(), QString());
}

TEST_F(GameInstallTest, DotDotPartsNeverLeaveTheDriveFolder)
{
    // Folders named "outside" exist both next to the prefix and inside it. Any escape from drive_c
    // would therefore find a real folder and return it, instead of returning empty by chance.
    QDir().mkpath(prefix + u"/drive_c/Games/Euro"_s);
    QDir().mkpath(appPath() + u"/outside"_s);
    QDir().mkpath(prefix + u"/outside"_s);
    const QString games = prefix + u"/drive_c/Games"_s;
    // The ".." parts clamp at the drive's root. For example, C:\Games\Euro\..\..\..\..\Games
    // climbs to Games, then to the root, stays there twice, and ends at drive_c/Games. Slashes of
    // both kinds and "." parts are accepted, and "GAMES" matches the folder Games.
    const struct
    {
        QString windowsPath;
        QString folder;
    } cases[] = {
        {u"C:\\..\\outside"_s, QString()},
        {u"C:\\Games\\..\\..\\..\\outside"_s, QString()},
        {u"C:\\Games/../../../outside"_s, QString()},
        {u"C:/../../outside"_s, QString()},
        {u"C:\\Games\\Euro\\..\\..\\..\\..\\Games"_s, games},
        {u"C:\\..\\GAMES\\.\\euro"_s, games + u"/Euro"_s},
        {u"C:\\Games\\Euro\\.."_s, games},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.windowsPath.toStdString());
        EXPECT_EQ(platform::windowsPathInPrefix(prefix, c.windowsPath), c.folder);
    }
    // The same through the game's registration.
    writeRegistry("[Software\\\\EA SPORTS\\\\MIRANZA 2004] 1700000000\n"
                  "\"Install Dir\"=\"C:\\\\..\\\\..\\\\outside\"\n");
    // The path clamps to drive_c/outside, which does not exist, so the result is empty.
    EXPECT_EQ(platform::gameInstallFolder(), QString());
}

} // namespace
} // namespace trophalia::test
