/*
 * Tests the main menu window from the outside. Each test starts from a fresh isolated folder
 * holding three short silent songs, a tournament, and a screen context tied to the fixture's
 * navigator, hour difference and game session. Each test then opens the menu through openMenu,
 * which supplies the game's folder and a scripted random source. The tests cover the window
 * outline, startup settings, song rotation, and settings written by another program. They also
 * cover failed saves reported through the message hook, buttons that open screens through the
 * navigator, and FIFOs in place of asset files, which must never be opened.
 */
#include "support/fifowatch.h"
#include "support/isolatedtest.h"

#include "gui/game/matchlauncher.h"
#include "gui/player/movieplayer.h"
#include "core/game/gamecommand.h"
#include "core/schedule/hourdifference.h"
#include "gui/shell/mainmenu.h"
#include "gui/shell/navigator.h"
#include "gui/shell/screencontext.h"
#include "gui/widgets/messages.h"
#include "gui/widgets/picturebutton.h"
#include "platform/gamesession.h"
#include "swfwriter/swfwriter.h"

#include <QFileInfo>
#include <QCalendarWidget>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPainter>
#include <QSignalSpy>
#include <QTest>

#include <deque>
#include <memory>
#include <optional>

using namespace Qt::StringLiterals;

namespace trophalia::test {

// A stand-in for the screens the menu opens on a request: the help viewer and the web browser.
class FakeViewer : public QWidget, public TakesRequest<HelpRequest>, public TakesRequest<WebBrowserRequest>
{
    Q_OBJECT

public:
    // Keeps only the latest request of each kind, so a test can read its topic, title or address
    // after a click.
    void take(const HelpRequest &request) override { help = request; }
    void take(const WebBrowserRequest &request) override { web = request; }
    // Stays empty until the menu hands over a request of that kind, which is why the tests assert
    // it is set before reading it.
    std::optional<HelpRequest> help;
    std::optional<WebBrowserRequest> web;
};

namespace {

// Owns every object the menu is built against. The menu keeps pointers into these members, so each
// test's menu must be destroyed before the fixture.
class MainMenuTest : public IsolatedTest
{
protected:
    // The base setup has to run first because it prepares the isolated folder and settings store
    // that everything below writes into.
    void SetUp() override
    {
        IsolatedTest::SetUp();
        // Writes song1.swf to song3.swf, each 600 ms long, so every test has three songs to rotate
        // through.
        for (int n = 1; n <= 3; ++n)
            writeSong(n, 600);
        tournament = std::make_unique<Tournament>(appFolder(), store());
        // The tournament is created first because the context is built from it. Context is
        // declared after tournament, so it is destroyed before the object it refers to.
        context = std::make_unique<ScreenContext>(ScreenContext{appFolder(), store(), navigator, hourDifference, *tournament});
        context->game = &game;
        // The factory counts every call, so tests can tell a fresh banner from one already open.
        navigator.registerWindow(Windows::BannerPanel, [this] {
            ++bannersOpened;
            return new QWidget;
        });
    }

    // A silent song of `ms` milliseconds.
    void writeSong(int n, int ms)
    {
        tools::SwfWriter writer(8, QSize(20, 20), 50);
        // Gives the writer ms/20 frames but never fewer than one: 600 ms gives 30, 100 ms gives 5,
        // and 10 ms gives max(1, 0) = 1.
        writer.showFrame(std::max(1, ms / 20));
        writeFile(u"song/song"_s + QString::number(n) + u".swf"_s, writer.finish(true));
    }

    // An empty gameFolder means no game is installed. That hides the game options and stores
    // WCpath as empty.
    std::unique_ptr<MainMenu> openMenu(QString gameFolder = {})
    {
        MainMenu::Machine machine;
        machine.gameFolder = [gameFolder] { return gameFolder; };
        // Hands out the scripted values front first and returns 0.0 once they run out, so tests
        // that set no randoms always get the lowest pick.
        machine.random = [this] {
            if (randoms.empty())
                return 0.0;
            const double r = randoms.front();
            randoms.pop_front();
            return r;
        };
        auto menu = std::make_unique<MainMenu>(*context, machine);
        menu->show();
        // Fails the test, but still returns the menu, if the window is not exposed.
        EXPECT_TRUE(QTest::qWaitForWindowExposed(menu.get()));
        // The menu looks up the game's folder and records its own once it has drawn its first
        // picture.
        EXPECT_TRUE(QTest::qWaitFor([this] { return !store().get(u"Options"_s, u"Appath"_s).isEmpty(); }, 2000));
        return menu;
    }

    template <typename T>
    static T *control(MainMenu &menu, const char *name)
    {
        // Finds the control by its object name anywhere under the menu.
        T *found = menu.findChild<T *>(QString::fromLatin1(name));
        // A missing control is reported by name, but null is still returned. Callers that go on
        // using the result must check it, as the caption loop does.
        EXPECT_NE(found, nullptr) << name;
        return found;
    }

    platform::GameSession game{QString(kGameProgram)};
    Navigator navigator;
    HourDifference hourDifference;
    std::unique_ptr<Tournament> tournament;
    std::unique_ptr<ScreenContext> context;
    // Consumed by the random source that openMenu installs; each draw removes one value.
    std::deque<double> randoms;
    int bannersOpened = 0;
};

TEST_F(MainMenuTest, FirstRunShapesTheMenuRecordsFoldersAndPlaysASong)
{
    // With three songs, 0.5 picks the second one.
    randoms = {0.5}; // song 2
    auto menu = openMenu();
    // On a first run the menu writes the window-outline file into the app folder.
    EXPECT_TRUE(QFile::exists(appPath() + u"/FormShapefr.shp"_s));
    EXPECT_FALSE(menu->mask().isEmpty());
    // The outline leaves out the top-left corner but keeps the centre, so the window is not a
    // plain rectangle.
    EXPECT_FALSE(menu->mask().contains(QPoint(0, 0)));
    EXPECT_TRUE(menu->mask().contains(QPoint(250, 150)));

    SettingsStore settings = store();
    // The "unset" default tells an absent key from one stored as empty. The first run must store
    // WCpath as an empty string.
    EXPECT_EQ(settings.get(u"Options"_s, u"WCpath"_s, u"unset"_s), QString());
    EXPECT_EQ(settings.get(u"Options"_s, u"Appath"_s), appFolder().root());
    EXPECT_TRUE(control<QCheckBox>(*menu, "Check1")->isChecked());
    EXPECT_EQ(menu->music(), u"Enabled"_s);
    EXPECT_EQ(context->menu, menu.get());
    EXPECT_EQ(menu->songNumber(), 2);
    EXPECT_TRUE(menu->musicPlayer()->moviePath().endsWith(u"song/song2.swf"_s));
    EXPECT_TRUE(menu->musicPlayer()->isPlaying());
    EXPECT_FALSE(menu->musicPlayer()->looping());
    // No game folder, so both the game-options button and its caption stay hidden.
    EXPECT_FALSE(control<PictureButton>(*menu, "Image15")->isVisible());
    EXPECT_FALSE(control<QLabel>(*menu, "Label1")->isVisible());
}

TEST_F(MainMenuTest, ControlsCarryTheirCaptionsAndToolTips)
{
    auto menu = openMenu();
    // Each row pairs a button and its tooltip with a label and its caption. A null tip skips the
    // tooltip check for that button.
    const struct {
        const char *button;
        const char *tip;
        const char *label;
        const char *caption;
    } rows[] = {
        {"Image4", "Fixture", "Label8", "Matches"},       {"Image2", "Equipos", "Label9", "Teams"},
        {"Image12", "Base de Datos", "Label10", "Players"}, {"Image1", "Estadios", "Label11", "Stadiums"},
        {"Image3", "Historia", "Label12", "History"},      {"Image5", nullptr, "Label13", "TR 2005"},
        {"Image8", "Arbitros", "Label5", "Referees"},      {"Image10", "Goleadores", "Label4", "Scorers"},
        {"Image14", "Partidos de Hoy", "Label14", "Today"}, {"Image7", "Sitios Web", "Label16", "Internet"},
        {"Image6", "Credits", "Label2", "Credits"},        {"Image17", "Set Local Time", "Label18", "Local Time"},
        {"Image15", "Euro 2004 Game Options", "Label1", "Game Options"},
    };
    for (const auto &row : rows) {
        auto *button = control<PictureButton>(*menu, row.button);
        // A missing button has already been reported by control, so the row only skips the tooltip
        // check.
        if (button && row.tip) {
            EXPECT_EQ(button->toolTip(), QString::fromLatin1(row.tip)) << row.button;
        }
        if (auto *label = control<QLabel>(*menu, row.label)) {
            EXPECT_EQ(label->text(), QString::fromLatin1(row.caption)) << row.label;
        }
    }
    EXPECT_EQ(control<QLabel>(*menu, "Label3")->text(), u"Music"_s);
    EXPECT_EQ(control<QLabel>(*menu, "Label25")->text(),
              u"Click on calendar to check out matches to be played every day."_s);
    // These controls are only checked to exist; a missing one fails inside control.
    control<QCalendarWidget>(*menu, "Mview");
    control<QLabel>(*menu, "Image9");
    control<MoviePlayer>(*menu, "flasha");
    control<MoviePlayer>(*menu, "flash");
    control<PictureButton>(*menu, "Image16");
}

TEST_F(MainMenuTest, StoredSettingsAreAppliedAtStartup)
{
    SettingsStore settings = store();
    settings.save(u"Options"_s, u"timedif"_s, u"-5"_s);
    settings.save(u"OPTIONS"_s, u"SKIN"_s, u"Original"_s); // not "ORIGINAL": a skin file of that name
    QImage skin(500, 300, QImage::Format_RGB32);
    skin.fill(QColor(200, 10, 10));
    QDir().mkpath(appPath() + u"/skins"_s);
    ASSERT_TRUE(skin.save(appPath() + u"/skins/Original.jpg"_s));

    // The spy proves that loading -5 emits changed exactly once.
    QSignalSpy changed(&hourDifference, &HourDifference::changed);
    // Giving a game folder makes the menu record it as WCpath and show the game options.
    auto menu = openMenu(u"/games/miranza"_s);
    EXPECT_EQ(hourDifference.value(), -5);
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(store().get(u"Options"_s, u"WCpath"_s), u"/games/miranza"_s);
    EXPECT_TRUE(control<PictureButton>(*menu, "Image15")->isVisible());
    EXPECT_TRUE(control<QLabel>(*menu, "Label1")->isVisible());
    // The skin is shown, the outline still comes from the built-in picture.
    const QColor shown = menu->backgroundPicture().toImage().pixelColor(250, 150);
    // High red and low green at the centre show that the red skin, not the built-in picture, is
    // being drawn.
    EXPECT_GT(shown.red(), 150);
    EXPECT_LT(shown.green(), 60);
    EXPECT_FALSE(menu->mask().contains(QPoint(0, 0)));
}

TEST_F(MainMenuTest, AGameRemovedSinceTheLastRunTakesItsOptionsAway)
{
    store().save(u"Options"_s, u"WCpath"_s, u"/games/miranza"_s);
    // The stored path cannot be confirmed, so WCpath is written back as empty and the game options
    // are hidden.
    auto menu = openMenu(); // the game is no longer installed
    EXPECT_EQ(store().get(u"Options"_s, u"WCpath"_s, u"unset"_s), QString());
    EXPECT_FALSE(control<PictureButton>(*menu, "Image15")->isVisible());
    EXPECT_FALSE(control<QLabel>(*menu, "Label1")->isVisible());
}

TEST_F(MainMenuTest, UnusableSettingsAreSkippedStepByStep)
{
    // Preset to 3 so the test can show that the unparsable "soon" leaves the value alone.
    hourDifference.setValue(3);
    store().save(u"Options"_s, u"TimeDif"_s, u"soon"_s);
    store().save(u"OPTIONS"_s, u"SKIN"_s, u"nosuchskin"_s);
    auto menu = openMenu();
    EXPECT_EQ(hourDifference.value(), 3);
    // An unknown skin name falls back to the built-in picture.
    EXPECT_EQ(menu->backgroundPicture().toImage(), MainMenu::builtInPicture().toImage());
    // Appath is still recorded, so the earlier bad values did not stop the later startup steps.
    EXPECT_EQ(store().get(u"Options"_s, u"Appath"_s), appFolder().root());
}

TEST_F(MainMenuTest, MusicDisabledAtStartIsSilentAndTheSwitchRestartsIt)
{
    store().save(u"Options"_s, u"Music"_s, u"Disabled"_s);
    auto menu = openMenu();
    auto *check = control<QCheckBox>(*menu, "Check1");
    EXPECT_FALSE(check->isChecked());
    EXPECT_FALSE(menu->musicPlayer()->isPlaying());
    EXPECT_EQ(menu->music(), u"Disabled"_s);

    // Switching music on restarts the song from frame 0 and saves Enabled.
    check->click();
    EXPECT_TRUE(menu->musicPlayer()->isPlaying());
    EXPECT_EQ(menu->musicPlayer()->currentFrame(), 0);
    EXPECT_EQ(store().get(u"Options"_s, u"Music"_s), u"Enabled"_s);
    check->click();
    EXPECT_FALSE(menu->musicPlayer()->isPlaying());
    EXPECT_EQ(store().get(u"Options"_s, u"Music"_s), u"Disabled"_s);
}

TEST_F(MainMenuTest, TheMusicSwitchAndTheHourDifferenceFollowAnotherProgramsSettings)
{
    auto menu = openMenu();
    auto *check = control<QCheckBox>(*menu, "Check1");
    ASSERT_TRUE(check->isChecked());
    // A second copy of the program, or a hand edit, on the same settings file.
    SettingsStore other(store().filePath());
    other.save(u"Options"_s, u"Music"_s, u"Disabled"_s);
    other.save(u"Options"_s, u"TimeDif"_s, u"-4"_s);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !check->isChecked(); }, 1000));
    EXPECT_FALSE(menu->musicPlayer()->isPlaying());
    EXPECT_EQ(menu->music(), u"Disabled"_s);
    EXPECT_TRUE(QTest::qWaitFor([&] { return hourDifference.value() == -4; }, 1000));

    other.save(u"Options"_s, u"Music"_s, u"Enabled"_s);
    EXPECT_TRUE(QTest::qWaitFor([&] { return check->isChecked(); }, 1000));
    EXPECT_TRUE(menu->musicPlayer()->isPlaying());
    // The menu's own store reads the value back as Enabled.
    EXPECT_EQ(store().get(u"Options"_s, u"Music"_s), u"Enabled"_s);
}

TEST_F(MainMenuTest, EveryFailedSaveOfTheMusicSwitchIsTold)
{
    QStringList told;
    // Returning true from the hook means no dialog is shown; each message text is collected in
    // told.
    setMessageHook([&](const QString &text, bool) {
        told << text;
        return true;
    });
    auto menu = openMenu();
    auto *check = control<QCheckBox>(*menu, "Check1");
    // A file stands where the settings' folder should be.
    const QString folder = QFileInfo(store().filePath()).absolutePath();
    // Swapping the settings folder for a plain file makes every save fail.
    ASSERT_TRUE(QDir(folder).removeRecursively());
    {
        QFile blocker(folder);
        ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    }
    check->click();
    ASSERT_EQ(told.size(), 1);
    EXPECT_TRUE(told[0].startsWith(u"Settings cannot be saved: could not save Options/Music"_s)) << told[0].toStdString();
    check->click();
    // A second click during the same failure must not produce a second message.
    EXPECT_EQ(told.size(), 1) << "the same failure, while it lasts";
    // Mended, a save goes through; failing again is told again.
    QFile::remove(folder);
    check->click();
    // Once the blocker is gone the save succeeds, so the count stays at 1.
    EXPECT_EQ(told.size(), 1);
    ASSERT_TRUE(QDir(folder).removeRecursively());
    {
        QFile blocker(folder);
        ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    }
    check->click();
    // A new failure after a success is reported again, making 2 in total.
    EXPECT_EQ(told.size(), 2);
    QFile::remove(folder);
    // Clearing the hook keeps later tests from writing into this test's list.
    setMessageHook({});
}

TEST_F(MainMenuTest, AFinishedSongIsFollowedByANewOneUnlessAMatchIsBeingSetUp)
{
    // 100 ms gives 5 frames, so song 1 ends quickly.
    writeSong(1, 100);
    // 0.0 picks song 1 at startup. The test expects the two blocked rotations below to draw
    // nothing, so the next song started uses 0.9 and is song 3, leaving 0.4 unused.
    randoms = {0.0, 0.9, 0.4};
    auto menu = openMenu();
    MoviePlayer *player = menu->musicPlayer();
    ASSERT_EQ(menu->songNumber(), 1);
    QTRY_VERIFY_WITH_TIMEOUT(!player->isPlaying(), 5000);

    // The launcher is open with a fixture: no new song.
    game.setFixtureOpen(true);
    menu->rotateSong();
    EXPECT_FALSE(player->isPlaying());
    // The launcher is closed while its game runs (here a wine that has not yet become the game).
    game.setFixtureOpen(false);
    // A game process that has started but not been abandoned also holds the rotation back.
    ASSERT_TRUE(game.start({u"sleep"_s, {u"30"_s}, appPath(), {}}));
    menu->rotateSong();
    EXPECT_FALSE(player->isPlaying());

    // Dropping the start lets the next rotation choose and play a new song.
    game.abandonStart();
    menu->rotateSong();
    EXPECT_TRUE(player->isPlaying());
    EXPECT_EQ(menu->songNumber(), 3);

    // While a song plays the rotation leaves it alone.
    menu->rotateSong();
    EXPECT_EQ(menu->songNumber(), 3);

    // The rotation is run by a timer named Timer1 that fires every 2000 ms.
    auto *songRotation = menu->findChild<QTimer *>(u"Timer1"_s);
    ASSERT_NE(songRotation, nullptr);
    EXPECT_TRUE(songRotation->isActive());
    EXPECT_EQ(songRotation->interval(), 2000);
}

TEST_F(MainMenuTest, MinimisingPausesTheMusicAndRestoringResumesIt)
{
    // A 60 s song cannot end during the test, so any stop can only come from minimising.
    writeSong(1, 60000);
    auto menu = openMenu();
    MoviePlayer *player = menu->musicPlayer();
    ASSERT_TRUE(player->isPlaying());
    menu->showMinimized();
    QTRY_VERIFY_WITH_TIMEOUT(!player->isPlaying(), 2000);
    menu->rotateSong(); // a minimised menu starts no song either
    EXPECT_FALSE(player->isPlaying());
    menu->showNormal();
    QTRY_VERIFY_WITH_TIMEOUT(player->isPlaying(), 2000);
}

TEST_F(MainMenuTest, WithMusicDisabledResizingChangesNothing)
{
    writeSong(1, 60000);
    store().save(u"Options"_s, u"Music"_s, u"Disabled"_s);
    auto menu = openMenu();
    menu->showMinimized();
    // The waits give the window events time to arrive. Music that was off must stay off after
    // restoring.
    QTest::qWait(50);
    menu->showNormal();
    QTest::qWait(50);
    EXPECT_FALSE(menu->musicPlayer()->isPlaying());
}

TEST_F(MainMenuTest, BannerOpensOnceAfterShowingAndMenuButtonsRefreshIt)
{
    auto menu = openMenu();
    QTRY_COMPARE_WITH_TIMEOUT(bannersOpened, 1, 2000);
    // Waiting a little longer confirms that the banner does not open a second time.
    QTest::qWait(30);
    EXPECT_EQ(bannersOpened, 1);

    int groupStageOpened = 0;
    navigator.registerWindow(Windows::GroupStage, [&] {
        ++groupStageOpened;
        return new QWidget;
    });
    // Opening the group stage also reopens the banner, which makes the count 2.
    QTest::mouseClick(control<PictureButton>(*menu, "Image4"), Qt::LeftButton);
    EXPECT_EQ(groupStageOpened, 1);
    EXPECT_EQ(bannersOpened, 2);
    EXPECT_TRUE(navigator.isOpen(Windows::BannerPanel));

    // The stadium map closes the banner; a screen that does not exist yet opens nothing.
    navigator.registerWindow(Windows::StadiumMap, [] { return new QWidget; });
    QTest::mouseClick(control<PictureButton>(*menu, "Image1"), Qt::LeftButton);
    EXPECT_TRUE(navigator.isOpen(Windows::StadiumMap));
    EXPECT_FALSE(navigator.isOpen(Windows::BannerPanel));
    QTest::mouseClick(control<PictureButton>(*menu, "Image2"), Qt::LeftButton);
    // Teams has no registered factory, so the click opens nothing.
    EXPECT_FALSE(navigator.isOpen(Windows::Teams));
}

TEST_F(MainMenuTest, ButtonsOpenTheirScreensOnTheirRequests)
{
    auto menu = openMenu();
    // FakeViewer records what the menu sends, so its requests can be checked.
    navigator.registerWindow(Windows::HelpViewer, [] { return new FakeViewer; });
    navigator.registerWindow(Windows::WebBrowser, [] { return new FakeViewer; });
    QTest::mouseClick(control<PictureButton>(*menu, "Image6"), Qt::LeftButton);
    auto *help = navigator.window<FakeViewer>(Windows::HelpViewer);
    ASSERT_TRUE(help != nullptr && help->help);
    EXPECT_EQ(help->help->topic, u"credits"_s);
    EXPECT_EQ(help->help->title, u"Trophalia Ririzo Credits"_s);
    QTest::mouseClick(control<PictureButton>(*menu, "Image7"), Qt::LeftButton);
    auto *web = navigator.window<FakeViewer>(Windows::WebBrowser);
    ASSERT_TRUE(web != nullptr && web->web);
    EXPECT_FALSE(web->web->address.startsWith(u"http://"_s));
    EXPECT_FALSE(web->web->address.isEmpty());

    // "Today" lists today's matches; this folder has none, which is said in a message.
    QStringList messages;
    setMessageHook([&messages](const QString &text, bool) {
        messages << text;
        return true;
    });
    // The spy checks that the Today button emits todayRequested exactly once.
    QSignalSpy today(menu.get(), &MainMenu::todayRequested);
    QTest::mouseClick(control<PictureButton>(*menu, "Image14"), Qt::LeftButton);
    // The hook is cleared before the checks, so a failure cannot leave it installed.
    setMessageHook({});
    EXPECT_EQ(today.count(), 1);
    // The date in the message uses day/month format, for example "No matches on 05/03".
    EXPECT_EQ(messages, QStringList{u"No matches on "_s + QDate::currentDate().toString(u"dd/MM"_s)});
}

TEST_F(MainMenuTest, ClosingTheMenuClosesEveryOtherWindow)
{
    auto menu = openMenu();
    navigator.registerWindow(Windows::Teams, [] { return new QWidget; });
    // A QPointer turns null when its window is deleted, which shows that closing the menu
    // destroyed the Teams window.
    QPointer<QWidget> teams = navigator.show(Windows::Teams);
    QTest::mouseClick(control<PictureButton>(*menu, "Image16"), Qt::LeftButton);
    EXPECT_FALSE(menu->isVisible());
    EXPECT_TRUE(teams.isNull());
}

// A FIFO would hold the menu at startup for as long as no program writes to it.
TEST_F(MainMenuTest, FifosInPlaceOfItsFilesAreSkippedUnopened)
{
    store().save(u"OPTIONS"_s, u"SKIN"_s, u"blue"_s);
    QDir().mkpath(appPath() + u"/skins"_s);
    std::vector<std::unique_ptr<FifoWatch>> fifos;
    for (const QString &file : {u"skins/blue.jpg"_s, u"euro.swf"_s, u"FormShapefr.shp"_s, u"song/song1.swf"_s,
                                u"song/song2.swf"_s, u"song/song3.swf"_s}) {
        // The real file is removed first so the FIFO can be created at the same path.
        QFile::remove(appPath() + u'/' + file);
        fifos.push_back(std::make_unique<FifoWatch>(appPath() + u'/' + file));
        ASSERT_TRUE(fifos.back()->made()) << file.toStdString();
    }
    auto menu = openMenu();
    for (const auto &fifo : fifos)
        EXPECT_FALSE(fifo->opened());
    EXPECT_EQ(menu->backgroundPicture().toImage(), MainMenu::builtInPicture().toImage());
    EXPECT_FALSE(menu->mask().contains(QPoint(0, 0))) << "the outline comes from the built-in picture";
    EXPECT_TRUE(menu->mask().contains(QPoint(250, 150)));
    // With every song file replaced, no movie path is set and nothing plays.
    EXPECT_TRUE(menu->musicPlayer()->moviePath().isEmpty());
    EXPECT_FALSE(menu->musicPlayer()->isPlaying());
}

} // namespace
} // namespace trophalia::test

#include "mainmenu_test.moc"
