/*
 * Checks the top-scorers screen against a roster written through RosterWindowTest. Rows list
 * scorers by goals, most first, with tied players kept in roster order and players without goals
 * left out, and each row carries its shirt number under ShirtNumberRole. The photo box shows the
 * leader's picture at first and then the picture of a clicked row that has one. The helpers open
 * the screen, click a list row by its drawn position, and sample one pixel of the photo label to
 * tell which single-colour picture is shown.
 */
#include "rosterwindowtest.h"

#include "gui/info/topscorers.h"

#include <QListView>
#include <QTest>

using namespace Qt::StringLiterals;

namespace trophalia::test {
namespace {

class TopScorersTest : public RosterWindowTest
{
protected:
    // Waits until the window is exposed, so later clicks and pixmap reads act on a laid-out
    // screen.
    std::unique_ptr<TopScorersScreen> openScreen()
    {
        auto screen = std::make_unique<TopScorersScreen>(*context);
        screen->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(screen.get()));
        return screen;
    }

    static void clickRow(QWidget &screen, int row)
    {
        auto *list = control<QListView>(screen, "List1");
        const QModelIndex index = list->model()->index(row, 0);
        // Clicks the centre of the row's visual rectangle inside the viewport, so the selection
        // goes through the view's own mouse handling.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(index).center());
    }

    static QColor photoColour(QWidget &screen)
    {
        // Each test picture is one solid colour, so the pixel at (5, 5) is enough to tell them
        // apart.
        return control<QLabel>(screen, "Image1")->pixmap().toImage().pixelColor(5, 5);
    }
};

TEST_F(TopScorersTest, RanksByGoalsAndShowsTheLeaderThenTheScorerClicked)
{
    // The two players with 3 goals are first and third in the roster, and the expected rows keep
    // that order: First Three before Third Three.
    Player threeFirst{"ARG", 10, "First Three"}, one{"JAP", 7, "Only One"}, threeThird{"BRA", 9, "Third Three"};
    // none never gets goals, and the expected list has no row for it.
    Player none{"GER", 4, "No Goal"}, twelve{"TUN", 5, "Twelve"}, nine{"AUS", 3, "Nine"};
    threeFirst.goals = 3;
    one.goals = 1;
    threeThird.goals = 3;
    twelve.goals = 12;
    nine.goals = 9;
    writeRoster({threeFirst, one, threeThird, none, twelve, nine});
    // Picture files are named team-shirt number, so only the leader (TUN 5) and Third Three (BRA
    // 9) have photos.
    writePicture(u"players/TUN-5.jpg"_s, Qt::red);
    writePicture(u"players/BRA-9.jpg"_s, Qt::blue);
    writePicture(u"players/NOBODY.jpg"_s, Qt::green);

    auto screen = openScreen();
    EXPECT_EQ(screen->windowTitle(), u"Form2"_s);
    EXPECT_EQ(text(*screen, "Label1"), u"Tournament Top Scorers"_s);
    // Goals are padded to two digits, so 9 shows as "09".
    EXPECT_EQ(rows(*screen, "List1"), (QStringList{u"12 goals - Twelve (TUN)"_s, u"09 goals - Nine (AUS)"_s,
                                                   u"03 goals - First Three (ARG)"_s, u"03 goals - Third Three (BRA)"_s,
                                                   u"01 goals - Only One (JAP)"_s}));
    auto *list = control<QListView>(*screen, "List1");
    QList<int> numbers;
    for (int row = 0; row < list->model()->rowCount(); ++row)
        numbers << list->model()->index(row, 0).data(TopScorersScreen::ShirtNumberRole).toInt();
    // The numbers follow the row order: Twelve 5, Nine 3, First Three 10, Third Three 9, Only One
    // 7.
    EXPECT_EQ(numbers, (QList<int>{5, 3, 10, 9, 7}));
    EXPECT_TRUE(control<QLabel>(*screen, "Image1")->isVisible());
    // Red is TUN-5, the leader's photo, shown before any click.
    EXPECT_GT(photoColour(*screen).red(), 200);

    // Row 3 is Third Three (BRA 9), whose photo is blue.
    clickRow(*screen, 3);
    EXPECT_GT(photoColour(*screen).blue(), 200);
    // Without a photo (and without the fallback of the other screens) the photo stays.
    clickRow(*screen, 4);
    EXPECT_GT(photoColour(*screen).blue(), 200);
}

TEST_F(TopScorersTest, NobodyScoredShowsThePaddedEntryAndNoPhoto)
{
    writeRoster({{"ARG", 10, "Nicolás Arce"}, {"JAP", 7, "Koji Aoyama"}});
    writePicture(u"players/ARG-10.jpg"_s, Qt::red);
    auto screen = openScreen();
    // With no scorer the list holds one message row, and its leading spaces are part of the
    // expected text.
    EXPECT_EQ(rows(*screen, "List1"), QStringList{u"                       No goals have been scored yet "_s});
    EXPECT_FALSE(control<QLabel>(*screen, "Image1")->isVisible());
    // Clicking the message row shows no photo, even though ARG-10 has a picture.
    clickRow(*screen, 0);
    EXPECT_FALSE(control<QLabel>(*screen, "Image1")->isVisible());
    EXPECT_TRUE(control<QLabel>(*screen, "Image1")->pixmap().isNull());
}

TEST_F(TopScorersTest, ALeaderWithoutPhotoLeavesTheBoxEmpty)
{
    Player leader{"MEX", 8, "Sin Foto"};
    leader.goals = 2;
    writeRoster({leader});
    writePicture(u"players/NOBODY.jpg"_s, Qt::green);
    auto screen = openScreen();
    EXPECT_EQ(rows(*screen, "List1"), QStringList{u"02 goals - Sin Foto (MEX)"_s});
    // The label is visible for a leader but has no pixmap, because MEX-8 has no file and the green
    // picture is not used in its place.
    EXPECT_TRUE(control<QLabel>(*screen, "Image1")->isVisible());
    EXPECT_TRUE(control<QLabel>(*screen, "Image1")->pixmap().isNull());
}

} // namespace
} // namespace trophalia::test
