/*
 * Tests TeamsScreen, where a team is picked in Combo2. One area beside the team animation shows
 * that team's text, roster or coach, and the animation's frame and movie have a large and a small
 * placement. The Info, Roster and Coach buttons switch the area, and each leaves the animation
 * small; choosing another team goes back to the team's text with the animation large. The anthem
 * switch loads team movies into a second player, which silences the menu's music until the screen
 * closes. Roster entries open a PlayerCard through the navigator.
 */
#include "rosterwindowtest.h"

#include "gui/info/playercard.h"
#include "gui/info/teamsscreen.h"
#include "gui/widgets/picturebutton.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QHelpEvent>
#include <QListView>
#include <QPointer>
#include <QTest>
#include <QToolTip>

using namespace Qt::StringLiterals;

namespace trophalia::test {
namespace {

// The large placements are the small ones moved 230 pixels left and widened, the frame from 170 to
// 330 and the movie from 168 to 328. The movie stays 1 pixel inside the frame's left and top
// edges.
constexpr QRect kSmallFrame(469, 96, 170, 108);
constexpr QRect kSmallMovie(470, 97, 168, 105);
constexpr QRect kLargeFrame(469 - 230, 96, 330, 211);
constexpr QRect kLargeMovie(470 - 230, 97, 328, 208);

class TeamsScreenTest : public RosterWindowTest
{
protected:
    void SetUp() override
    {
        RosterWindowTest::SetUp();
        // ARG's three records come in file order 7, 10, 1, interleaved with a JAP and a BRA
        // record, so the roster must filter by team and keep file order.
        writeRoster({{"ARG", 7, "Ramiro Vidal"},
                     {"JAP", 5, "Kenji Mori"},
                     {"ARG", 10, "Nicolás Arce", "MD", 177, 63},
                     {"ARG", 1, "Tomás Ferro", "GK"},
                     {"BRA", 9, "Carlos Pardo"}});
        writeFile(u"teams/Argentina/texto.txt"_s, "La Albiceleste \r\nllega con todo.\r\n");
        // Coach text comes as CR LF lines, which the coach view keeps as line breaks.
        writeFile(u"teams/Argentina/coach.txt"_s, "Horacio Villalba\r\nCoach since 2002\r\n");
        writeFile(u"teams/Japan/texto.txt"_s, "Samurai blue.\r\n");
        // Only Argentina gets a coach photo, in red.
        writePicture(u"coaches/ARG.jpg"_s, Qt::red);
        // Argentina and Japan each get an animation .swf and an anthem -him.mus; the other teams
        // get neither.
        for (const QString &team : {u"Argentina"_s, u"Japan"_s}) {
            writeMovie(u"teams/"_s + team + u".swf"_s);
            writeMovie(u"teams/"_s + team + u"-him.mus"_s);
        }
    }

    std::unique_ptr<TeamsScreen> openScreen()
    {
        auto screen = std::make_unique<TeamsScreen>(*context);
        screen->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(screen.get()));
        return screen;
    }

    static void click(QWidget &screen, const char *button)
    {
        QTest::mouseClick(control<PictureButton>(screen, button), Qt::LeftButton);
    }

    static void choose(QWidget &screen, const QString &team)
    {
        auto *combo = control<QComboBox>(screen, "Combo2");
        const int index = combo->findText(team);
        ASSERT_GE(index, 0);
        combo->setCurrentIndex(index);
        // setCurrentIndex alone does not emit activated, so the signal is raised as a user's
        // choice would raise it.
        Q_EMIT combo->activated(index);
    }

    // Reads Shape1 and flash1 together and fails the test if they sit in neither placement or in
    // different ones. It returns true only for the large placement.
    static bool isLarge(QWidget &screen)
    {
        const QRect frame = control<QFrame>(screen, "Shape1")->geometry();
        const QRect movie = control<MoviePlayer>(screen, "flash1")->geometry();
        EXPECT_TRUE((frame == kLargeFrame && movie == kLargeMovie) || (frame == kSmallFrame && movie == kSmallMovie))
            << "frame " << frame.x() << "," << frame.width() << " movie " << movie.x() << "," << movie.width();
        return frame == kLargeFrame;
    }

    static void clickRow(QWidget &screen, int row)
    {
        auto *list = control<QListView>(screen, "List1");
        const QModelIndex index = list->model()->index(row, 0);
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(index).center());
    }
};

TEST_F(TeamsScreenTest, OpensOnArgentinaWithItsTextAndTheLargeAnimation)
{
    auto screen = openScreen();
    EXPECT_EQ(screen->objectName(), u"Form11"_s);
    EXPECT_EQ(screen->windowTitle(), u"Teams"_s);
    auto *combo = control<QComboBox>(*screen, "Combo2");
    QStringList teams;
    for (int i = 0; i < combo->count(); ++i)
        teams << combo->itemText(i);
    // The team list has its own fixed order. Greece, Australia, Mexico, Tunisia and Germany appear
    // although they have no records here.
    EXPECT_EQ(teams, (QStringList{u"Argentina"_s, u"Brazil"_s, u"Japan"_s, u"Greece"_s, u"Australia"_s, u"Mexico"_s,
                                  u"Tunisia"_s, u"Germany"_s}));
    EXPECT_EQ(combo->currentText(), u"Argentina"_s);
    EXPECT_EQ(text(*screen, "Label1"), u"ARGENTINA"_s);
    EXPECT_EQ(text(*screen, "Label4"), u"La Albiceleste llega con todo."_s);
    EXPECT_TRUE(control<QLabel>(*screen, "Label4")->isVisible());
    EXPECT_FALSE(control<QListView>(*screen, "List1")->isVisible());
    // At first only the text area shows; the roster list, coach photo and coach text are hidden.
    EXPECT_FALSE(control<QLabel>(*screen, "Image1")->isVisible());
    EXPECT_FALSE(control<QLabel>(*screen, "Label8")->isVisible());
    EXPECT_FALSE(control<QCheckBox>(*screen, "Check1")->isChecked());

    auto *movie = control<MoviePlayer>(*screen, "flash1");
    EXPECT_TRUE(movie->moviePath().endsWith(u"teams/Argentina.swf"_s));
    // The team animation loops on black and starts in the large placement.
    EXPECT_TRUE(movie->looping());
    EXPECT_EQ(movie->backgroundColor(), QColor(Qt::black));
    EXPECT_TRUE(isLarge(*screen));

    // Info makes it small; a second Info leaves size and place as they are.
    click(*screen, "Command2");
    EXPECT_FALSE(isLarge(*screen));
    click(*screen, "Command2");
    EXPECT_FALSE(isLarge(*screen));
    EXPECT_TRUE(control<QLabel>(*screen, "Label4")->isVisible());
}

TEST_F(TeamsScreenTest, RosterListsTheTeamInFileOrderAndIsEmptiedBeforeEachFill)
{
    auto screen = openScreen();
    // Two clicks on Roster must still list each entry once.
    click(*screen, "Command3");
    click(*screen, "Command3");
    EXPECT_EQ(rows(*screen, "List1"), (QStringList{u"7.Ramiro Vidal"_s, u"10.Nicolás Arce"_s, u"1.Tomás Ferro"_s}));
    EXPECT_TRUE(control<QListView>(*screen, "List1")->isVisible());
    EXPECT_FALSE(control<QLabel>(*screen, "Label4")->isVisible());
    EXPECT_FALSE(isLarge(*screen));

    // Another team while the roster is shown: back to the team's text, large.
    choose(*screen, u"Japan"_s);
    EXPECT_EQ(text(*screen, "Label1"), u"JAPAN"_s);
    EXPECT_EQ(text(*screen, "Label4"), u"Samurai blue."_s);
    EXPECT_FALSE(control<QListView>(*screen, "List1")->isVisible());
    EXPECT_TRUE(control<QLabel>(*screen, "Label4")->isVisible());
    EXPECT_TRUE(isLarge(*screen));
    click(*screen, "Command3");
    // Japan's roster holds only Mori, numbered 5.
    EXPECT_EQ(rows(*screen, "List1"), QStringList{u"5.Kenji Mori"_s});

    // A team without records, text or animation.
    choose(*screen, u"Greece"_s);
    EXPECT_TRUE(isLarge(*screen)); // already large: unchanged
    // Greece has no texto.txt and no animation, so the text area is cleared rather than keeping
    // Japan's text, and the movie is unloaded.
    EXPECT_EQ(text(*screen, "Label4"), QString());
    EXPECT_FALSE(control<MoviePlayer>(*screen, "flash1")->hasMovie());
    click(*screen, "Command3");
    EXPECT_TRUE(rows(*screen, "List1").isEmpty());
}

TEST_F(TeamsScreenTest, CoachTextBeginsWithALineBreakAndAMissingPhotoShowsNoPhoto)
{
    auto screen = openScreen();
    click(*screen, "Command4");
    // The coach lines keep their CR LF breaks, gain one in front and lose the last.
    EXPECT_EQ(text(*screen, "Label8"), u"\r\nHoracio Villalba\r\nCoach since 2002"_s);
    auto *photo = control<QLabel>(*screen, "Image1");
    EXPECT_TRUE(photo->isVisible());
    EXPECT_TRUE(control<QLabel>(*screen, "Label8")->isVisible());
    EXPECT_FALSE(control<QLabel>(*screen, "Label4")->isVisible());
    EXPECT_FALSE(isLarge(*screen));
    const QColor shown = photo->pixmap().toImage().pixelColor(5, 5);
    EXPECT_GT(shown.red(), 200);
    EXPECT_LT(shown.green(), 60);

    // Japan has neither coach text nor coach photo: no photo is shown, not Argentina's coach;
    // the same for a photo file of zero bytes.
    for (const bool emptyFile : {false, true}) {
        SCOPED_TRACE(emptyFile ? "a photo file of zero bytes" : "no photo file");
        if (emptyFile)
            writeFile(u"coaches/JAP.jpg"_s, QByteArray());
        choose(*screen, u"Argentina"_s);
        click(*screen, "Command4");
        ASSERT_EQ(photo->pixmap().toImage().pixelColor(5, 5), shown);
        choose(*screen, u"Japan"_s);
        click(*screen, "Command4");
        EXPECT_EQ(text(*screen, "Label8"), QString());
        EXPECT_TRUE(photo->pixmap().isNull());
    }
}

TEST_F(TeamsScreenTest, AnAnthemSilencesTheMenuUntilTheScreenClosesWithTheMenuSwitchOn)
{
    // Each pass uses a fresh FakeMenu whose song is playing, once with its music switch on and
    // once off. context->menu points at it only for that pass.
    for (const bool menuSwitchOn : {true, false}) {
        SCOPED_TRACE(menuSwitchOn ? "menu music switched on" : "menu music switched off");
        FakeMenu menu;
        // 2000 frames at 20 a second give the menu song 100 s, so it is still playing throughout
        // the checks.
        writeMovie(u"song/song1.swf"_s, 2000);
        menu.player->loadMovie(appPath() + u"/song/song1.swf"_s);
        menu.switchOn = menuSwitchOn;
        context->menu = &menu;

        auto screen = openScreen();
        auto *anthem = control<MoviePlayer>(*screen, "flash2");
        EXPECT_TRUE(menu.player->isPlaying());

        // The switch loads the team's animation into the anthem player; the menu plays on.
        QTest::mouseClick(control<QCheckBox>(*screen, "Check1"), Qt::LeftButton);
        EXPECT_TRUE(anthem->moviePath().endsWith(u"teams/Argentina.swf"_s));
        EXPECT_TRUE(menu.player->isPlaying());
        EXPECT_EQ(menu.musicState, u"Enabled"_s);

        // The next team plays its anthem once, in place of the menu's music.
        choose(*screen, u"Japan"_s);
        EXPECT_TRUE(anthem->moviePath().endsWith(u"teams/Japan-him.mus"_s));
        EXPECT_FALSE(anthem->looping());
        EXPECT_TRUE(anthem->isPlaying());
        EXPECT_FALSE(menu.player->isPlaying());
        EXPECT_EQ(menu.musicState, u"Disabled"_s);

        // Image16 closes the screen. The menu's music resumes and its state returns to Enabled
        // only with the switch on; with it off, the state stays Disabled.
        QTest::mouseClick(control<PictureButton>(*screen, "Image16"), Qt::LeftButton);
        EXPECT_FALSE(screen->isVisible());
        EXPECT_EQ(menu.player->isPlaying(), menuSwitchOn);
        EXPECT_EQ(menu.musicState, menuSwitchOn ? u"Enabled"_s : u"Disabled"_s);
        // Cleared before the FakeMenu on the stack goes out of scope at the end of the pass.
        context->menu = nullptr;
    }
}

TEST_F(TeamsScreenTest, ARosterEntryOpensItsCardAndASecondEntryReplacesIt)
{
    // With CloseAndReopen, each entry opened closes the card already open and makes a new one.
    navigator.registerWindow(Windows::PlayerCard, [this] { return new PlayerCardScreen(*context); },
                             Navigator::WhenOpen::CloseAndReopen);
    auto screen = openScreen();
    click(*screen, "Command3");

    clickRow(*screen, 1);
    // The first card is deleted later, so the QPointer is polled with QTRY_VERIFY below.
    QPointer<QWidget> first = navigator.window(Windows::PlayerCard);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(text(*first, "Label1"), u"10.Nicolás Arce"_s);
    EXPECT_EQ(text(*first, "Label27"), u"177"_s);

    clickRow(*screen, 0);
    QWidget *second = navigator.window(Windows::PlayerCard);
    ASSERT_NE(second, nullptr);
    EXPECT_NE(second, first.data());
    EXPECT_EQ(text(*second, "Label1"), u"7.Ramiro Vidal"_s);
    QTRY_VERIFY(first.isNull()); // the first card was closed

    // Return opens the current entry too.
    auto *list = control<QListView>(*screen, "List1");
    list->setFocus();
    // Row 2 becomes current without a click; Return on the focused list opens it.
    list->setCurrentIndex(list->model()->index(2, 0));
    QTest::keyClick(list, Qt::Key_Return);
    EXPECT_EQ(text(*navigator.window(Windows::PlayerCard), "Label1"), u"1.Tomás Ferro"_s);
}

// A full squad with long names: every entry whole, the columns sized to the names and all of them
// in view; names too long for any columns are cut short and show whole as the entry's tool tip.
TEST_F(TeamsScreenTest, RosterEntriesAreShownWholeOrWholeInTheirToolTip)
{
    const char *const surnames[] = {"Brandstätter", "Xanthopoulos", "Villaverde", "Castellanos", "Etchegaray",
                                    "Montenegro"};
    // 24 characters must fit whole in a column. 80 is too long for any column and must fall back
    // to tool tips.
    for (const int nameLength : {24, 80}) {
        SCOPED_TRACE(nameLength);
        std::vector<std::string> names;
        for (int n = 1; n <= 23; ++n) {
            // The first name alternates by parity and the surname is surnames[n % 6], padded with
            // 'o' up to nameLength UTF-16 characters, so ä counts once. For n = 1, 'Sebastian
            // Xanthopoulos' has 22 characters and becomes 'Sebastian Xanthopoulosoo' at 24.
            std::string name = std::string(n % 2 ? "Sebastian " : "Michalis ") + surnames[n % 6];
            while (static_cast<int>(QString::fromUtf8(name.c_str()).size()) < nameLength)
                name += "o";
            names.push_back(name);
        }
        std::vector<Player> squad;
        // Each Player points into names, which lives until the end of the pass.
        for (int n = 1; n <= 23; ++n)
            squad.push_back({"ARG", n, names[static_cast<std::size_t>(n - 1)].c_str()});
        writeRoster(squad);
        auto screen = openScreen();
        click(*screen, "Command3");
        auto *list = control<QListView>(*screen, "List1");
        ASSERT_EQ(list->model()->rowCount(), 23);
        const QFontMetrics metrics = list->fontMetrics();
        for (int row = 0; row < 23; ++row) {
            const QModelIndex index = list->model()->index(row, 0);
            const QString entry = index.data().toString();
            const QRect rect = list->visualRect(index);
            // Every one of the 23 rows must lie inside the viewport, so the columns are sized to
            // leave no entry scrolled out of view.
            EXPECT_TRUE(list->viewport()->rect().contains(rect)) << entry.toStdString() << " lies out of view at " << rect.x() << "," << rect.y();
            // An entry counts as whole when its text width plus 6 pixels of margin fits the cell.
            const bool whole = metrics.horizontalAdvance(entry) + 6 <= rect.width();
            if (nameLength < 40) {
                EXPECT_TRUE(whole) << entry.toStdString() << " is cut at " << rect.width();
                continue;
            }
            ASSERT_FALSE(whole);
            // A ToolTip help event at the cell's centre, given in viewport and global coordinates,
            // is what a mouse resting there would send.
            QHelpEvent help(QEvent::ToolTip, rect.center(), list->viewport()->mapToGlobal(rect.center()));
            QApplication::sendEvent(list->viewport(), &help);
            EXPECT_TRUE(QToolTip::isVisible()) << entry.toStdString();
            EXPECT_EQ(QToolTip::text(), entry);
        }
    }
}

} // namespace
} // namespace trophalia::test
