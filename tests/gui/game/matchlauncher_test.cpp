// The match launcher on a fake Wine prefix, with a fake `wine` on the PATH that records what it is
// given and then waits as a running game does, and the game session on F12 pressed by the test.
#include "support/screentest.h"
#include "support/standins.h"
#include "core/web/websites.h"

#include "core/game/gamecommand.h"
#include "gui/game/matchlauncher.h"
#include "gui/player/movieplayer.h"
#include "gui/shell/mainmenu.h"
#include "gui/widgets/controls.h"
#include "gui/widgets/messages.h"
#include "gui/widgets/picturebutton.h"
#include "platform/gamesession.h"
#include "platform/processes.h"
#include "swfwriter/swfwriter.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QProcess>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QUrl>

#include <algorithm>
#include <memory>

using namespace Qt::StringLiterals;

namespace trophalia::test {

namespace {

// The match situation that ends every expected command line, appended after the fixture's own
// arguments in this order.
const QStringList kSituation = {
    u"SITUATION/AWAY_SCORE=2"_s, u"SITUATION/HOME_SCORE=0"_s,  u"SITUATION/TIME_LEFT=10"_s,
    u"SITUATION/HALF=1"_s,       u"SITUATION/TIEMODE=1"_s,     u"SITUATION/AWAY_RED=0"_s,
    u"SITUATION/HOME_RED=0"_s,   u"SITUATION/AWAY_YELLOW=0"_s, u"SITUATION/HOME_YELLOW=0"_s,
};

// A process that looks like a running Wine game: its command's first word is the game's Windows
// path.
class FakeGame
{
public:
    FakeGame()
    {
        // exec -a replaces bash with sleep under a chosen argv[0], so the process looks like Wine
        // running the game from its Windows path without Wine itself.
        process_.start(u"/bin/bash"_s, {u"-c"_s, u"exec -a 'C:\\Games\\Euro\\Euro2004.exe' sleep 60"_s});
        process_.waitForStarted();
        // named_ records whether processName saw Euro2004.exe within ten seconds; tests assert it
        // before they rely on the fake.
        named_ = QTest::qWaitFor([this] { return platform::processName(pid()) == u"Euro2004.exe"_s; }, 10000);
    }
    // Killing and waiting here keeps the sleep from outliving the test, even when an assertion
    // returns early.
    ~FakeGame()
    {
        process_.kill();
        process_.waitForFinished();
    }
    qint64 pid() const { return process_.processId(); }
    bool named() const { return named_; }
    QProcess &process() { return process_; }

private:
    QProcess process_;
    bool named_ = false;
};

// F12 as the test presses it.
class TestKey : public platform::KeyPresses
{
public:
    explicit TestKey(bool *pressed) : pressed_(pressed) {}
    // Reading clears the shared flag, so one pressF12 counts as a single press.
    bool pressedSinceLastLook() override { return std::exchange(*pressed_, false); }

private:
    // Points at the fixture's f12 flag, which pressF12 and the box test set.
    bool *pressed_;
};

using platform::GameSession;

class MatchLauncherTest : public ScreenTest
{
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        // PATH is saved so that TearDown and the failure test can restore it; the fake bin folder
        // goes first, so the fake wine is found before any other.
        oldPath_ = qgetenv("PATH");
        // The game folder sits under drive_c, which the expected command line names as
        // C:\Games\Euro.
        gameFolder = appPath() + u"/prefix/drive_c/Games/Euro"_s;
        // A registry file at the prefix root; the fake wine later reports WINEPREFIX as this
        // prefix folder.
        writeFile(u"prefix/system.reg"_s, "WINE REGISTRY Version 2\n");
        // Two bytes are enough: the fake wine never runs this file.
        writeFile(u"prefix/drive_c/Games/Euro/Euro2004.exe"_s, "MZ");
        installFakeWine(60);
        qputenv("PATH", QFile::encodeName(appPath() + u"/bin:"_s) + oldPath_);
        QDir().mkpath(appPath() + u"/banderas"_s);
        // Only Germany gets a flag, so the Greece image stays empty.
        ASSERT_TRUE(QFile::copy(QStringLiteral(TROPHALIA_SOURCE_DIR) + u"/content/banderas/Germany.gif"_s,
                                appPath() + u"/banderas/Germany.gif"_s));
        for (int n = 1; n <= 3; ++n) {
            tools::SwfWriter song(8, QSize(20, 20), 50);
            song.showFrame(3000); // a minute: it plays on through every test
            writeFile(u"song/song"_s + QString::number(n) + u".swf"_s, song.finish(true));
        }

        navigator.registerWindow(Windows::BannerPanel, [] { return new QWidget; });
        GameSession::Machine machine;
        // Every key watcher the session makes reads the fixture's f12 flag.
        machine.watchF12 = [this] { return std::make_unique<TestKey>(&f12); };
        // F12 chooses among the processes of this test only, so tests running side by side never
        // meet.
        machine.processes = [this] {
            QList<platform::RunningProcess> mine;
            for (const platform::RunningProcess &process : platform::runningProcesses()) {
                if (watched.contains(process.pid))
                    mine << process;
            }
            return mine;
        };
        useGame(machine);
        navigator.registerWindow(Windows::MatchLauncher, [this] { return new MatchLauncher(*context); });

        MainMenu::Machine menuMachine;
        // The menu is given the game folder to store, and random returns a fixed 0.0, so its
        // choices repeat from run to run.
        menuMachine.gameFolder = [this] { return gameFolder; };
        menuMachine.random = [] { return 0.0; };
        menu = std::make_unique<MainMenu>(*context, menuMachine);
        menu->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(menu.get()));
        // The menu stores the game's folder once it has drawn its first picture.
        ASSERT_TRUE(QTest::qWaitFor([this] { return store().get(Settings::GameFolder) == gameFolder; }, 2000));
        ASSERT_TRUE(menu->musicPlayer()->isPlaying());
        // Tests add their FakeGame pids here; until then the list F12 sees holds only the test
        // process.
        watched = {QCoreApplication::applicationPid()};
    }

    void TearDown() override
    {
        // Windows close before the menu is destroyed.
        navigator.closeAll();
        menu.reset();
        // The games the fake wine started are on their own: end them.
        for (const QByteArray &line : readFile(u"wine-pids"_s).split('\n')) {
            if (!line.trimmed().isEmpty())
                platform::terminateProcess(line.trimmed().toLongLong());
        }
        qputenv("PATH", oldPath_);
        ScreenTest::TearDown();
    }

    // A `wine` that writes down its arguments, its folder and its prefix, then runs for `seconds`
    // under the name of the program it was given, as Wine does.
    // With `seconds` below zero, a `wine` that cannot load the program: it ends at once, failing.
    void installFakeWine(int seconds)
    {
        // Below zero the script fails at once; otherwise it sleeps under the name of its first
        // argument, which is the game's Windows path.
        installFakeWine(seconds < 0 ? u"exit 1\n"_s : u"exec -a \"$1\" sleep %1\n"_s.arg(seconds));
    }
    // A `wine` that writes down what it is given, then runs `run` (shell).
    void installFakeWine(const QString &run)
    {
        const QString dir = appPath();
        // The script writes down its pid, working folder, WINEPREFIX and arguments before running
        // run; the arguments are NUL-separated so spaces, quotes and shell characters survive, and
        // they are written to a temporary file and then moved, so wineArguments never reads half a
        // file.
        const QString script = u"#!/bin/bash\n"
                               "echo $$ >> '%1/wine-pids'\n"
                               "pwd > '%1/wine-cwd'\n"
                               "printf '%s' \"$WINEPREFIX\" > '%1/wine-prefix'\n"
                               "printf '%s\\0' \"$@\" > '%1/wine-args.tmp'\n"
                               "mv '%1/wine-args.tmp' '%1/wine-args'\n"_s.arg(dir)
            + run;
        const QString path = writeFile(u"bin/wine"_s, script.toUtf8());
        // Only the owner may read, write and run the script.
        QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        // Removing the last record makes wineArguments wait for the next start instead of reading
        // an earlier one.
        QFile::remove(dir + u"/wine-args"_s);
    }

    // What the fake wine was given, once it was started.
    QStringList wineArguments()
    {
        // The file appears only once the script has moved it into place, so its presence means the
        // arguments are complete.
        if (!QTest::qWaitFor([this] { return QFile::exists(appPath() + u"/wine-args"_s); }, 10000))
            return {u"(wine was not started)"_s};
        QStringList arguments = QString::fromUtf8(readFile(u"wine-args"_s)).split(QChar(0));
        arguments.removeLast(); // after the last terminator
        return arguments;
    }

    MatchLauncher *openLauncher(const QString &home = u"Germany"_s, const QString &away = u"Greece"_s)
    {
        // navigator.show hands back the launcher that is already open if there is one, as the
        // last-fixture test relies on.
        auto *launcher = qobject_cast<MatchLauncher *>(navigator.show(
            Windows::MatchLauncher, {.homeTeam = home,
                                     .awayTeam = away,
                                     .stadium = u"Luz"_s,
                                     .kickOffHour = u"20"_s,
                                     // The stored folder without its last 10 characters, as the
                                     // result screens hand it on.
                                     .gameFolder = gameFolder.chopped(10)}));
        EXPECT_NE(launcher, nullptr);
        EXPECT_TRUE(QTest::qWaitForWindowExposed(launcher));
        return launcher;
    }

    // Command1 is the start button.
    static void clickStart(MatchLauncher *launcher)
    {
        QTest::mouseClick(control<PictureButton>(launcher, "Command1"), Qt::LeftButton);
    }

    void pressF12()
    {
        // The wait lets the event loop run, so the session can look at the key and act before the
        // test checks.
        f12 = true;
        QTest::qWait(40);
    }

    // The process of the fake wine started last.
    qint64 lastWine()
    {
        // Each start appends one pid to wine-pids, so the last line is the newest.
        const QList<QByteArray> lines = readFile(u"wine-pids"_s).trimmed().split('\n');
        return lines.last().trimmed().toLongLong();
    }

    static bool ended(qint64 pid)
    {
        // Polls for up to ten seconds, because a process does not end the moment it is told to.
        return QTest::qWaitFor([pid] { return !platform::isRunning({pid, 0}); }, 10000);
    }

    QString gameFolder;
    std::unique_ptr<MainMenu> menu;
    QList<qint64> watched;
    bool f12 = false;

private:
    QByteArray oldPath_;
};

TEST_F(MatchLauncherTest, StartRunsTheGameThroughWineWithTheFixturesCommandLine)
{
    MatchLauncher *launcher = openLauncher();
    EXPECT_EQ(launcher->windowTitle(), u"Euro 2004 Game by EA Sports"_s);
    EXPECT_EQ(control<QLabel>(launcher, "Label2")->text(), u"Germany"_s);
    EXPECT_EQ(control<QLabel>(launcher, "Label3")->text(), u"Greece"_s);
    EXPECT_EQ(control<QLabel>(launcher, "Label5")->text(), u"Stadium : Luz"_s);
    EXPECT_FALSE(control<QLabel>(launcher, "Image1")->pixmap().isNull());
    EXPECT_TRUE(control<QLabel>(launcher, "Image2")->pixmap().isNull()); // no flag for Greece
    EXPECT_EQ(control<QLabel>(launcher, "Image1")->accessibleName(), u"Flag of Germany"_s);
    auto *homeKit = control<QComboBox>(launcher, "Combo1");
    auto *awayKit = control<QComboBox>(launcher, "Combo2");
    EXPECT_EQ(homeKit->currentText(), u"Home Kit"_s);
    EXPECT_EQ(awayKit->count(), 2);
    // On top before the start; running the game takes this away, and a failed start keeps it.
    EXPECT_TRUE(launcher->windowFlags() & Qt::WindowStaysOnTopHint);

    // The user takes the away side, and the away team plays in its away kit.
    QTest::mouseClick(control<QRadioButton>(launcher, "Option2"), Qt::LeftButton);
    QTest::keyClick(awayKit, Qt::Key_Down);
    QSignalSpy endedSpy(game.get(), &GameSession::ended);
    clickStart(launcher);

    // The away side gives SIDE_SELECT=-a and one step down the away kit list gives AWAY_KIT=1; the
    // options are the defaults, because this test saves none.
    const QStringList expected = QStringList{u"C:\\Games\\Euro\\Euro2004.exe"_s, u"-"_s, u"SIDE_SELECT=-a"_s,
                                             u"skip_fe=1"_s, u"windowed=0"_s, u"EURO_SKIP_INTRO=1"_s,
                                             u"HOME_TEAM=1337"_s, u"AWAY_TEAM=1338"_s, u"STADIUM_MODEL=399"_s,
                                             u"RESOLUTION=640x480x16"_s, u"RENDER_QUALITY=0"_s,
                                             u"OPTIONS/HALF_LENGTH=2"_s, u"OPTIONS/CAMERA=1"_s,
                                             u"OPTIONS/DIFFICULTY_LEVEL=0"_s, u"HOME_KIT=0"_s, u"AWAY_KIT=1"_s}
        + kSituation;
    EXPECT_EQ(wineArguments(), expected);
    // Wine runs in the stored game folder, with the fake prefix as WINEPREFIX.
    EXPECT_EQ(QString::fromUtf8(readFile(u"wine-cwd"_s)).trimmed(), gameFolder);
    EXPECT_EQ(QString::fromUtf8(readFile(u"wine-prefix"_s)), appPath() + u"/prefix"_s);
    EXPECT_EQ(launcher->fixture()->gameFolder, gameFolder); // the stored folder, not the one handed over

    // Running: the music waits, the launcher is no longer on top, the match is still set up.
    EXPECT_TRUE(game->isActive());
    EXPECT_FALSE(menu->musicPlayer()->isPlaying());
    EXPECT_FALSE(launcher->windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_FALSE(control<PictureButton>(launcher, "Command1")->isEnabled());
    // Even a song change asked of the menu does not start music while the game runs.
    menu->rotateSong();
    EXPECT_FALSE(menu->musicPlayer()->isPlaying());
    EXPECT_TRUE(messages.isEmpty()) << messages.join(u'\n').toStdString();
    EXPECT_EQ(endedSpy.size(), 0);
}

TEST_F(MatchLauncherTest, StoredOptionsReachTheGameAsLiteralArguments)
{
    SettingsStore settings = store();
    // Each saved value carries spaces, quotes or shell syntax, and each must reach wine as one
    // argument with its text unchanged.
    settings.save(Settings::Resolution, u"800x600 x16; touch injected $(touch injected2) `id` \"q\" '*'"_s);
    settings.save(Settings::HalfLength, u"10 OPTIONS/CAMERA=2"_s);
    settings.save(Settings::Windowed, u"1\" RENDER_QUALITY=2"_s);
    settings.save(Settings::Camera, u"3"_s);
    MatchLauncher *launcher = openLauncher();
    // A kit typed by hand that is not in the list.
    QLineEdit *homeKitText = control<QComboBox>(launcher, "Combo1")->lineEdit();
    homeKitText->selectAll();
    QTest::keyClicks(homeKitText, u"Third Kit"_s);
    clickStart(launcher);

    const QStringList arguments = wineArguments();
    // Sixteen fixture arguments plus the situation: nothing was split or merged.
    ASSERT_EQ(arguments.size(), 16 + kSituation.size()) << arguments.join(u'|').toStdString();
    EXPECT_EQ(arguments[4], u"windowed=1\" RENDER_QUALITY=2"_s);
    EXPECT_EQ(arguments[9], u"RESOLUTION=800x600 x16; touch injected $(touch injected2) `id` \"q\" '*'"_s);
    EXPECT_EQ(arguments[11], u"OPTIONS/HALF_LENGTH=10 OPTIONS/CAMERA=2"_s);
    // The camera is still a separate argument mapped from 3 to 7, unaffected by the camera text
    // placed in the half length.
    EXPECT_EQ(arguments[12], u"OPTIONS/CAMERA=7"_s);
    // A kit that is not in the list is sent as -1.
    EXPECT_EQ(arguments[14], u"HOME_KIT=-1"_s);
    // Neither file exists, so no shell ran the saved text.
    EXPECT_FALSE(QFile::exists(gameFolder + u"/injected"_s));
    EXPECT_FALSE(QFile::exists(gameFolder + u"/injected2"_s));
}

TEST_F(MatchLauncherTest, F12EndsOnlyTheFirstGameAndResumesTheMusicOnlyWhenEnabled)
{
    for (const QString &music : {u"Enabled"_s, u"Disabled"_s}) {
        SCOPED_TRACE(music.toStdString());
        // Each pass starts again with only the test process, so the fake games from the last pass
        // are not watched.
        watched = {QCoreApplication::applicationPid()};
        MatchLauncher *launcher = openLauncher();
        // Kept from deleting itself on close, so the test can still read it after F12 closes it;
        // owner deletes it at the end of each pass.
        launcher->setAttribute(Qt::WA_DeleteOnClose, false);
        std::unique_ptr<MatchLauncher> owner(launcher);
        store().save(Settings::Music, music);
        menu->musicPlayer()->pause(); // as the start does

        // No game runs: F12 does nothing.
        pressF12();
        EXPECT_TRUE(launcher->isVisible());
        EXPECT_EQ(launcher->fixture()->homeTeam, u"Germany"_s);
        EXPECT_TRUE(game->holdsMatch());
        EXPECT_FALSE(menu->musicPlayer()->isPlaying());

        FakeGame first;
        FakeGame second;
        ASSERT_TRUE(first.named() && second.named());
        // The check of which game F12 ends relies on first having the lower pid, so this is
        // asserted before F12.
        ASSERT_LT(first.pid(), second.pid());
        watched << first.pid() << second.pid();
        pressF12();
        EXPECT_TRUE(QTest::qWaitFor([&] { return first.process().state() == QProcess::NotRunning; }, 10000));
        // A crash exit: the game was killed rather than asked to end.
        EXPECT_EQ(first.process().exitStatus(), QProcess::CrashExit);
        EXPECT_EQ(second.process().state(), QProcess::Running);
        EXPECT_FALSE(launcher->isVisible());
        EXPECT_FALSE(navigator.isOpen(Windows::MatchLauncher));
        // F12 cleared the fixture, and the session no longer holds the match.
        EXPECT_EQ(launcher->fixture()->homeTeam, QString());
        EXPECT_FALSE(game->holdsMatch());
        // The music comes back only when the setting is Enabled.
        EXPECT_EQ(menu->musicPlayer()->isPlaying(), music == u"Enabled"_s);
        // Music is started again for the next pass, which pauses it again.
        menu->musicPlayer()->play();
    }
}

TEST_F(MatchLauncherTest, AGameThatCannotStartIsExplainedAndChangesNothing)
{
    const struct
    {
        const char *what;
        std::function<void()> breakIt;
        QString said;
    } cases[] = {
        {"no wine", [this] { qputenv("PATH", QFile::encodeName(appPath() + u"/empty"_s)); },
         u"wine is not installed"_s},
        {"no program", [this] { QFile::remove(gameFolder + u"/Euro2004.exe"_s); },
         u"Euro2004.exe is not in its folder "_s + gameFolder},
        {"folder gone", [this] { QDir(appPath() + u"/prefix/drive_c/Games"_s).removeRecursively(); },
         u"its folder "_s + gameFolder + u" does not exist"_s},
        {"no folder stored", [this] { store().save(Settings::GameFolder, QString()); }, u"no game folder is known"_s},
    };
    // Cases change PATH, so the original is restored before each pass and after the loop.
    const QByteArray path = qgetenv("PATH");
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        // Each pass first restores what the previous one broke, then opens a fresh launcher.
        writeFile(u"prefix/drive_c/Games/Euro/Euro2004.exe"_s, "MZ");
        store().save(Settings::GameFolder, gameFolder);
        qputenv("PATH", path);
        messages.clear();
        MatchLauncher *launcher = openLauncher();
        // The break comes after opening, so it is the start that must notice it.
        c.breakIt();
        clickStart(launcher);
        ASSERT_EQ(messages.size(), 1);
        EXPECT_TRUE(messages[0].startsWith(u"The game cannot be started: "_s)) << messages[0].toStdString();
        EXPECT_TRUE(messages[0].contains(c.said)) << messages[0].toStdString();
        // The music plays on, the launcher stays on top and can start again.
        EXPECT_TRUE(menu->musicPlayer()->isPlaying());
        EXPECT_TRUE(launcher->isVisible());
        EXPECT_TRUE(launcher->windowFlags() & Qt::WindowStaysOnTopHint);
        EXPECT_FALSE(game->isActive());
        EXPECT_TRUE(control<PictureButton>(launcher, "Command1")->isEnabled());
        // No wine-args: wine was never run.
        EXPECT_FALSE(QFile::exists(appPath() + u"/wine-args"_s));
        navigator.close(Windows::MatchLauncher);
    }
    qputenv("PATH", path);
}

TEST_F(MatchLauncherTest, AGameThatEndsByItselfLeavesTheLauncherOpenAndClosingItWaitsForTheGame)
{
    // A wine that runs for one second, so the game ends by itself.
    installFakeWine(1);
    MatchLauncher *launcher = openLauncher();
    QSignalSpy endedSpy(game.get(), &GameSession::ended);
    clickStart(launcher);
    ASSERT_FALSE(wineArguments().isEmpty());
    ASSERT_TRUE(endedSpy.wait(10000));
    EXPECT_TRUE(launcher->isVisible());
    EXPECT_TRUE(navigator.isOpen(Windows::MatchLauncher));
    EXPECT_EQ(launcher->fixture()->homeTeam, u"Germany"_s);
    EXPECT_FALSE(menu->musicPlayer()->isPlaying()); // until F12, a resize or the next song
    EXPECT_TRUE(control<PictureButton>(launcher, "Command1")->isEnabled());

    // Closed while the game runs, it stays open out of sight: the game goes on, F12 still works
    // and no new song starts over the game. It closes once the game has ended.
    installFakeWine(2);
    QSignalSpy startedSpy(game.get(), &GameSession::started);
    clickStart(launcher);
    ASSERT_FALSE(wineArguments().isEmpty());
    ASSERT_TRUE(startedSpy.wait(10000));
    QPointer<MatchLauncher> watch(launcher);
    launcher->close();
    EXPECT_FALSE(launcher->isVisible());
    // Hidden, yet the navigator still counts it as open.
    EXPECT_TRUE(navigator.isOpen(Windows::MatchLauncher));
    EXPECT_TRUE(platform::isRunning({lastWine(), 0}));
    menu->rotateSong();
    EXPECT_FALSE(menu->musicPlayer()->isPlaying());
    // The QPointer turns null once the launcher is deleted after the game ends.
    EXPECT_TRUE(QTest::qWaitFor([&] { return watch.isNull(); }, 10000));
    EXPECT_FALSE(navigator.isOpen(Windows::MatchLauncher));
}

TEST_F(MatchLauncherTest, AWineThatEndsWithoutRunningTheGameIsExplainedAndTheMusicPlaysAgain)
{
    // A wine that exits at once with a failure.
    installFakeWine(-1);
    MatchLauncher *launcher = openLauncher();
    QSignalSpy failedSpy(game.get(), &GameSession::failed);
    QSignalSpy endedSpy(game.get(), &GameSession::ended);
    clickStart(launcher);
    ASSERT_FALSE(wineArguments().isEmpty());
    ASSERT_TRUE(failedSpy.wait(10000));
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages[0].startsWith(u"The game cannot be started: wine (process "_s)) << messages[0].toStdString();
    EXPECT_TRUE(messages[0].contains(u"ended without running Euro2004.exe"_s)) << messages[0].toStdString();
    EXPECT_TRUE(menu->musicPlayer()->isPlaying());
    EXPECT_TRUE(launcher->isVisible());
    EXPECT_TRUE(launcher->windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_TRUE(control<PictureButton>(launcher, "Command1")->isEnabled());

    // A game that did run and ended by itself is no failure.
    messages.clear();
    // A wine that runs for one second under the game's name.
    installFakeWine(1);
    clickStart(launcher);
    ASSERT_TRUE(endedSpy.wait(10000));
    EXPECT_TRUE(messages.isEmpty()) << messages.join(u'\n').toStdString();
}

TEST_F(MatchLauncherTest, WineThatNeverBecomesTheGameIsEndedAfterAWhileAndExplained)
{
    // The 800 ms limit is reported as 1 seconds in the message below.
    game->setStartTimeout(std::chrono::milliseconds(800));
    // This wine sleeps under its own name, so it never looks like Euro2004.exe.
    installFakeWine(u"exec sleep 60\n"_s);
    MatchLauncher *launcher = openLauncher();
    QSignalSpy failedSpy(game.get(), &GameSession::failed);
    clickStart(launcher);
    ASSERT_FALSE(wineArguments().isEmpty());
    const qint64 wine = lastWine();
    EXPECT_FALSE(menu->musicPlayer()->isPlaying());
    ASSERT_TRUE(failedSpy.wait(10000));
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages[0].startsWith(u"The game did not start: wine (process %1) ran for 1 seconds"_s.arg(wine)))
        << messages[0].toStdString();
    // The session ended wine once the limit had passed.
    EXPECT_TRUE(ended(wine));
    // As before the start.
    EXPECT_TRUE(menu->musicPlayer()->isPlaying());
    EXPECT_TRUE(launcher->isVisible());
    EXPECT_TRUE(launcher->windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_TRUE(control<PictureButton>(launcher, "Command1")->isEnabled());
}

TEST_F(MatchLauncherTest, F12OrClosingTheLauncherGivesUpAWineNotYetTheGame)
{
    // Music is enabled so that its return after giving up can be seen.
    store().save(Settings::Music, u"Enabled"_s);
    const struct
    {
        const char *what;
        std::function<void(MatchLauncher *)> giveUp;
    } cases[] = {
        {"F12", [this](MatchLauncher *) { pressF12(); }},
        {"closing the launcher", [](MatchLauncher *launcher) { launcher->close(); }},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        installFakeWine(u"exec sleep 60\n"_s);
        // A QPointer, because both cases end with the launcher deleted.
        QPointer<MatchLauncher> launcher = openLauncher();
        clickStart(launcher);
        ASSERT_FALSE(wineArguments().isEmpty());
        const qint64 wine = lastWine();
        ASSERT_TRUE(game->isActive());
        ASSERT_FALSE(menu->musicPlayer()->isPlaying());

        c.giveUp(launcher);
        EXPECT_TRUE(ended(wine));
        EXPECT_FALSE(game->isActive());
        EXPECT_FALSE(game->holdsMatch());
        EXPECT_TRUE(QTest::qWaitFor([&] { return launcher.isNull(); }, 5000));
        EXPECT_FALSE(navigator.isOpen(Windows::MatchLauncher));
        EXPECT_TRUE(menu->musicPlayer()->isPlaying());
        // A short wait, so that a failure message arriving late would still be caught.
        QTest::qWait(300);
        EXPECT_TRUE(messages.isEmpty()) << messages.join(u'\n').toStdString();
    }
}

// A message box open over the launcher when F12 closes it: the box goes with the launcher, once.
TEST_F(MatchLauncherTest, ABoxOpenWhenF12ClosesTheLauncherGoesWithIt)
{
    // An empty hook lets real boxes open instead of recording their text in messages.
    setMessageHook({}); // real boxes
    // A failing wine makes the launcher open a box.
    installFakeWine(-1);
    QPointer<MatchLauncher> launcher = openLauncher();
    FakeGame other;
    ASSERT_TRUE(other.named());
    QPointer<QMessageBox> box;
    QString said;
    // Once the box is up, a game runs and F12 is pressed; a box still open later is answered.
    QTimer press;
    press.setInterval(20);
    QObject::connect(&press, &QTimer::timeout, [&] {
        box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (box) {
            said = box->text();
            // The fake game joins the watched list only now, so F12 finds it once the box is up.
            watched << other.pid();
            f12 = true;
            press.stop();
        }
    });
    press.start();
    // If a box were still open after eight seconds, it is closed here, so the test cannot hang
    // inside the box's own event loop.
    QTimer::singleShot(8000, [] {
        if (QWidget *open = QApplication::activeModalWidget())
            open->close();
    });
    clickStart(launcher); // wine fails: the launcher says so in a box
    EXPECT_TRUE(QTest::qWaitFor([&] { return launcher.isNull(); }, 10000));
    EXPECT_TRUE(said.contains(u"ended without running Euro2004.exe"_s)) << said.toStdString();
    // The box was closed with the launcher.
    EXPECT_TRUE(box.isNull());
    // F12 ended the fake game while the box was up.
    EXPECT_TRUE(ended(other.pid()));
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

// A finalist stored as markup (a hand edit of the settings) is shown as written on the launcher.
TEST_F(MatchLauncherTest, NamesThatLookLikeMarkupShowAsWritten)
{
    // Markup that a rich-text label would render as an image.
    const QString picture = u"<img src=\"x.png\">"_s;
    MatchLauncher *launcher = openLauncher(picture, u"<b>Greece</b>"_s);
    for (const auto &[name, text] : {std::pair{"Label2", picture}, std::pair{"Label3", u"<b>Greece</b>"_s},
                                     std::pair{"Label5", u"Stadium : Luz"_s}}) {
        auto *label = control<QLabel>(launcher, name);
        EXPECT_EQ(label->text(), text) << name;
        // Plain text format is why the markup shows as written.
        EXPECT_EQ(label->textFormat(), Qt::PlainText) << name;
    }
}

TEST_F(MatchLauncherTest, ShownAgainItKeepsItsLabelsButStartsTheLatestFixture)
{
    MatchLauncher *launcher = openLauncher();
    // A second show returns the same launcher.
    EXPECT_EQ(openLauncher(u"Spain"_s, u"Italy"_s), launcher);
    // The labels and the two kit entries stay from the first fixture.
    EXPECT_EQ(control<QLabel>(launcher, "Label2")->text(), u"Germany"_s);
    EXPECT_EQ(control<QComboBox>(launcher, "Combo1")->count(), 2);
    clickStart(launcher);
    const QStringList arguments = wineArguments();
    // The team numbers differ from the first fixture's 1337 and 1338, so the start used the later
    // fixture.
    EXPECT_TRUE(arguments.contains(u"HOME_TEAM=1362"_s)) << arguments.join(u' ').toStdString();
    EXPECT_TRUE(arguments.contains(u"AWAY_TEAM=1343"_s));
}

TEST_F(MatchLauncherTest, Label7OpensTheMakersSite)
{
    // The catcher records the URLs that would be opened in a browser.
    UrlCatcher catcher;
    MatchLauncher *launcher = openLauncher();
    QTest::mouseClick(control<QLabel>(launcher, "Label7"), Qt::LeftButton);
    ASSERT_EQ(catcher.opened.size(), 1);
    EXPECT_EQ(catcher.opened[0], QUrl(u"http://"_s + WebSites::builtInAddress(WebSite::Zindaro)));
}

} // namespace
} // namespace trophalia::test
