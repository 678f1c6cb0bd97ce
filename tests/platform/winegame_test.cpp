/*
 * Tests for findWineGame and windowsPathOf, which turn a game folder on disk into the program
 * file, Windows folder, prefix and wine binary needed to run it. SetUp builds a prefix holding a
 * registry file and an upper-case EURO2004.EXE in drive_c. It makes a stub wine the only entry on
 * PATH and points WINEPREFIX elsewhere, so a result naming the fixture prefix shows it came from
 * the game's folder. TearDown restores PATH and WINEPREFIX.
 */
#include "support/isolatedtest.h"

#include "platform/winegame.h"

#include <QDir>
#include <QFile>

using namespace Qt::StringLiterals;

namespace trophalia::test {
namespace {

class WineGameTest : public IsolatedTest
{
protected:
    void SetUp() override
    {
        IsolatedTest::SetUp();
        oldPath_ = qgetenv("PATH");
        oldPrefix_ = qgetenv("WINEPREFIX");
        prefix = appPath() + u"/prefix"_s;
        writeFile(u"prefix/system.reg"_s, "WINE REGISTRY Version 2\n");
        // The file name is upper-case, while the lookup asks for "Euro2004.exe".
        writeFile(u"prefix/drive_c/Games/Euro/EURO2004.EXE"_s, "MZ");
        // A wine on the PATH, and the user's own prefix elsewhere.
        writeFile(u"bin/wine"_s, "#!/bin/sh\n");
        // Owner read and execute, so the stub can be found as a runnable wine.
        QFile::setPermissions(appPath() + u"/bin/wine"_s, QFile::ReadOwner | QFile::ExeOwner);
        qputenv("PATH", QFile::encodeName(appPath() + u"/bin"_s));
        qputenv("WINEPREFIX", QFile::encodeName(appPath() + u"/other-prefix"_s));
    }
    void TearDown() override
    {
        qputenv("PATH", oldPath_);
        if (oldPrefix_.isNull())
            qunsetenv("WINEPREFIX");
        else
            qputenv("WINEPREFIX", oldPrefix_);
        IsolatedTest::TearDown();
    }

    // Gives the problem text, or an empty string when a game was found. It also serves as a
    // failure message.
    QString problemFor(const QString &folder) const
    {
        const auto found = platform::findWineGame(folder, u"Euro2004.exe"_s);
        const auto *problem = std::get_if<platform::WineGameProblem>(&found);
        return problem != nullptr ? problem->text : QString();
    }

    QString prefix;

private:
    QByteArray oldPath_;
    QByteArray oldPrefix_;
};

TEST_F(WineGameTest, FindsTheProgramTheWineAndThePrefixTheGameLivesIn)
{
    const auto found = platform::findWineGame(prefix + u"/drive_c/Games/Euro"_s, u"Euro2004.exe"_s);
    ASSERT_TRUE(std::holds_alternative<platform::WineGame>(found)) << problemFor(prefix + u"/drive_c/Games/Euro"_s).toStdString();
    const auto &game = std::get<platform::WineGame>(found);
    EXPECT_EQ(game.programFile, prefix + u"/drive_c/Games/Euro/EURO2004.EXE"_s); // letter case aside, as on Windows
    EXPECT_EQ(game.windowsFolder, u"C:\\Games\\Euro"_s);
    EXPECT_EQ(game.folder, prefix + u"/drive_c/Games/Euro"_s);
    // Canonical form, because the prefix is the one containing the game folder.
    EXPECT_EQ(game.prefix, QDir(prefix).canonicalPath()); // not $WINEPREFIX: the prefix that holds the game
    EXPECT_EQ(game.wine, appPath() + u"/bin/wine"_s);
}

TEST_F(WineGameTest, WindowsPathsComeThroughTheClosestDrive)
{
    QDir().mkpath(prefix + u"/dosdevices"_s);
    QDir().mkpath(appPath() + u"/disk/Spiele/Euro"_s);
    // c: is relative to dosdevices, d: leads to a disk outside the prefix, and z: leads to the
    // file system root.
    ASSERT_TRUE(QFile::link(u"../drive_c"_s, prefix + u"/dosdevices/c:"_s));
    ASSERT_TRUE(QFile::link(appPath() + u"/disk"_s, prefix + u"/dosdevices/d:"_s));
    ASSERT_TRUE(QFile::link(u"/"_s, prefix + u"/dosdevices/z:"_s));

    // A folder in drive_c is reachable through both c: and z:. The deeper drive, c:, wins.
    EXPECT_EQ(platform::windowsPathOf(prefix, prefix + u"/drive_c/Games/Euro"_s), u"C:\\Games\\Euro"_s);
    EXPECT_EQ(platform::windowsPathOf(prefix, appPath() + u"/disk/Spiele/Euro"_s), u"D:\\Spiele\\Euro"_s);
    // A drive's own folder gives the bare letter, without a trailing backslash.
    EXPECT_EQ(platform::windowsPathOf(prefix, appPath() + u"/disk"_s), u"D:"_s);
    EXPECT_EQ(platform::windowsPathOf(prefix, u"/usr/bin"_s), u"Z:\\usr\\bin"_s);
    // A path that does not exist gives no Windows path, even though z: covers every folder.
    EXPECT_EQ(platform::windowsPathOf(prefix, appPath() + u"/nowhere"_s), QString());

    // A game on a drive outside the prefix runs in the user's prefix.
    writeFile(u"disk/Spiele/Euro/Euro2004.exe"_s, "MZ");
    // With the game on d: outside drive_c, the prefix comes from WINEPREFIX, set here to the
    // fixture prefix.
    qputenv("WINEPREFIX", QFile::encodeName(prefix));
    const auto found = platform::findWineGame(appPath() + u"/disk/Spiele/Euro"_s, u"Euro2004.exe"_s);
    ASSERT_TRUE(std::holds_alternative<platform::WineGame>(found));
    EXPECT_EQ(std::get<platform::WineGame>(found).prefix, prefix);
    EXPECT_EQ(std::get<platform::WineGame>(found).windowsFolder, u"D:\\Spiele\\Euro"_s);
}

TEST_F(WineGameTest, EachMissingPieceIsNamed)
{
    EXPECT_TRUE(problemFor(QString()).contains(u"no game folder is known"_s));
    EXPECT_TRUE(problemFor(prefix + u"/drive_c/Gone"_s).contains(u"its folder "_s + prefix + u"/drive_c/Gone does not exist"_s));
    QDir().mkpath(prefix + u"/drive_c/Empty"_s);
    EXPECT_TRUE(problemFor(prefix + u"/drive_c/Empty"_s).contains(u"Euro2004.exe is not in its folder"_s));
    // PATH now names a folder with no wine in it.
    qputenv("PATH", QFile::encodeName(appPath() + u"/nothing-here"_s));
    EXPECT_TRUE(problemFor(prefix + u"/drive_c/Games/Euro"_s).contains(u"wine is not installed"_s));
}

} // namespace
} // namespace trophalia::test
