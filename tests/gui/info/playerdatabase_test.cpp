/*
 * Exercises PlayerDatabaseScreen over a six-record roster. The screen lists every player and
 * filters either by team from Combo1 or by the search box Text1 across all teams. A clicked name
 * shows its record with the team's flag and a photo fade. The opener injects the random pick as a
 * function that records how many names it was asked to draw from and returns a fixed row, so the
 * starting player is known. Further tests cover a duplicated name, statistic boxes that empty on
 * entry and a missing rosters file.
 */
#include "rosterwindowtest.h"

#include "gui/info/photofade.h"
#include "gui/info/playerdatabase.h"

#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QListView>
#include <QTest>
#include <QTimer>

using namespace Qt::StringLiterals;

namespace trophalia::test {
namespace {

class PlayerDatabaseTest : public RosterWindowTest
{
protected:
    void SetUp() override
    {
        RosterWindowTest::SetUp();
        // Koji Aoyama appears twice, for JAP and GRE, to show which record a name resolves to.
        // Only ARG-10 and JAP-7 get photos, and only Japan and Argentina get flags.
        writeRoster({{"ARG", 10, "Martín Arrieta", "DF", 185, 71, "Unión del Plata", 0, 3, 1, 0, 0, "04/12/1974"},
                     {"JAP", 7, "Koji Aoyama", "MD", 170, 64, "Tokai Rovers", 1, 3},
                     {"BRA", 9, "CARLOS PARDO", "FW", 181, 77, "Rio", 2, 3, 0, 1},
                     {"JAP", 1, "Ryota Kuwahara", "GK", 189, 85, "Osaka", 0, 3, 0, 0, 5},
                     {"GER", 4, "Jörg Weber"},
                     {"GRE", 7, "Koji Aoyama", "FW", 190, 90, "Piraeus"}});
        writePicture(u"players/ARG-10.jpg"_s, Qt::red);
        writePicture(u"players/JAP-7.jpg"_s, Qt::blue);
        writePicture(u"players/NOBODY.jpg"_s, Qt::green);
        // writePicture stores PNG data under these .gif names. At 24x18, pixel (5,5) lies inside
        // the flag.
        writePicture(u"banderas/Japan.gif"_s, Qt::white, QSize(24, 18));
        writePicture(u"banderas/Argentina.gif"_s, Qt::cyan, QSize(24, 18));
    }

    // Opens the database on the entry `drawn` of its first list, checking what it is drawn from.
    std::unique_ptr<PlayerDatabaseScreen> openDatabase(int drawn)
    {
        // The picker receives the number of names, and its return value is the row shown first.
        // drawnFrom keeps the count for the tests to check.
        auto screen = std::make_unique<PlayerDatabaseScreen>(*context, [this, drawn](int n) {
            drawnFrom = n;
            return drawn;
        });
        screen->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(screen.get()));
        return screen;
    }

    static void chooseTeam(QWidget &screen, const QString &team)
    {
        // setCurrentIndex alone does not emit activated, so the signal is raised by hand, as a
        // user's choice would raise it.
        auto *combo = control<QComboBox>(screen, "Combo1");
        const int index = combo->findText(team);
        ASSERT_GE(index, 0) << team.toStdString();
        combo->setCurrentIndex(index);
        Q_EMIT combo->activated(index);
    }

    static void clickRow(QWidget &screen, int row)
    {
        auto *list = control<QListView>(screen, "List1");
        const QModelIndex index = list->model()->index(row, 0);
        // Scrolling first puts the row's visual rectangle inside the viewport so the click lands
        // on it.
        list->scrollTo(index);
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(index).center());
    }

    int drawnFrom = 0;
    // The names in file order, which is the list's order with no filter, duplicate included.
    const QStringList everyone = {u"Martín Arrieta"_s, u"Koji Aoyama"_s, u"CARLOS PARDO"_s,
                                  u"Ryota Kuwahara"_s, u"Jörg Weber"_s, u"Koji Aoyama"_s};
};

TEST_F(PlayerDatabaseTest, OpensAboveTheOthersOnAPlayerDrawnFromEveryone)
{
    auto screen = openDatabase(3);
    EXPECT_EQ(screen->objectName(), u"Form23"_s);
    EXPECT_EQ(screen->windowTitle(), u" TROPHALIA DATABASE"_s);
    EXPECT_TRUE(screen->windowFlags() & Qt::WindowStaysOnTopHint);
    // Six records make the picker draw from 6. Returning 3 selects the fourth record, Ryota
    // Kuwahara.
    EXPECT_EQ(drawnFrom, 6);
    EXPECT_EQ(rows(*screen, "List1"), everyone);
    EXPECT_EQ(control<QComboBox>(*screen, "Combo1")->currentText(), u"Todos Los Equipos"_s);
    EXPECT_EQ(text(*screen, "Label29"), u"Seach"_s);

    // The team code JAP is shown as Japan and GK as Goalkeeper. Text2 to Text6 hold games, goals,
    // yellow, red and goals against.
    const std::pair<const char *, QString> values[] = {
        {"Label13", u"Ryota Kuwahara"_s}, {"Label18", u"Ryota Kuwahara"_s}, {"Label4", u"1"_s},
        {"Label10", u"Japan"_s}, {"Label12", u"Goalkeeper"_s}, {"Label14", u"Osaka"_s}, {"Label24", u"189"_s},
        {"Label26", u"85"_s}, {"Text2", u"3"_s}, {"Text3", u"0"_s}, {"Text4", u"0"_s}, {"Text5", u"0"_s},
        {"Text6", u"5"_s},
    };
    for (const auto &[name, value] : values)
        EXPECT_EQ(text(*screen, name), value) << name;
    EXPECT_FALSE(control<QLabel>(*screen, "Image1")->pixmap().isNull());
    const PhotoFade &fade = screen->photoFade();
    EXPECT_TRUE(fade.isRunning());
    // Ticks here come every 20 ms, against 10 ms on the player card.
    EXPECT_EQ(fade.timer()->interval(), 20);
    EXPECT_TRUE(fade.sourcePath().endsWith(u"players/NOBODY.jpg"_s)); // no photo of JAP-1
}

TEST_F(PlayerDatabaseTest, SearchRunsOverAllTeamsAtEveryKeystroke)
{
    auto screen = openDatabase(0);
    chooseTeam(*screen, u"Japan"_s);
    // Japan keeps file order, and Greece's Koji Aoyama is not listed.
    EXPECT_EQ(rows(*screen, "List1"), (QStringList{u"Koji Aoyama"_s, u"Ryota Kuwahara"_s}));

    auto *search = control<QLineEdit>(*screen, "Text1");
    // Each key refilters all six records, ignoring the team chosen and letter case. 'a' matches
    // every name but Jörg Weber; 'aR' keeps those containing "ar" in any case.
    QTest::keyClick(search, 'a');
    EXPECT_EQ(rows(*screen, "List1").size(), 5); // every name but Jörg Weber's
    QTest::keyClick(search, 'R');
    EXPECT_EQ(rows(*screen, "List1"), (QStringList{u"Martín Arrieta"_s, u"CARLOS PARDO"_s, u"Ryota Kuwahara"_s}));
    // Typing over the selection replaces 'aR' with 'AR', giving the same three. Adding 'x' matches
    // nothing.
    search->selectAll();
    QTest::keyClicks(search, u"AR"_s);
    EXPECT_EQ(rows(*screen, "List1"), (QStringList{u"Martín Arrieta"_s, u"CARLOS PARDO"_s, u"Ryota Kuwahara"_s}));
    QTest::keyClicks(search, u"x"_s);
    EXPECT_TRUE(rows(*screen, "List1").isEmpty());

    // Clearing the search restores all six, although Japan is still the team in Combo1.
    search->clear();
    EXPECT_EQ(rows(*screen, "List1"), everyone);

    chooseTeam(*screen, u"Germany"_s);
    EXPECT_EQ(rows(*screen, "List1"), QStringList{u"Jörg Weber"_s});
    chooseTeam(*screen, u"All Teams"_s);
    EXPECT_EQ(rows(*screen, "List1"), everyone);
}

TEST_F(PlayerDatabaseTest, AClickShowsTheFirstRecordOfTheNameWithEveryValue)
{
    auto screen = openDatabase(0);
    EXPECT_EQ(text(*screen, "Label13"), u"Martín Arrieta"_s);
    EXPECT_EQ(text(*screen, "Label24"), u"185"_s);

    // The second Koji Aoyama (Greece) shows the first one's record (Japan).
    clickRow(*screen, 5);
    const std::pair<const char *, QString> values[] = {
        {"Label13", u"Koji Aoyama"_s}, {"Label4", u"7"_s}, {"Label10", u"Japan"_s}, {"Label12", u"Midfielder"_s},
        {"Label11", u"01/01/1980"_s}, {"Label14", u"Tokai Rovers"_s}, {"Label24", u"170"_s}, {"Label26", u"64"_s},
        {"Text2", u"3"_s}, {"Text3", u"1"_s}, {"Text6", u"0"_s},
    };
    for (const auto &[name, value] : values)
        EXPECT_EQ(text(*screen, name), value) << name;
    const PhotoFade &fade = screen->photoFade();
    EXPECT_TRUE(fade.sourcePath().endsWith(u"players/JAP-7.jpg"_s));
    // Counter 0 right after the click: the fade restarts for each new player.
    EXPECT_EQ(fade.frames().counter(), 0);
    EXPECT_GT(qRed(fade.frames().shown().pixel(10, 10)), 200); // from Arrieta's photo

    // The flag follows the team; a missing or empty flag file shows no flag, not the last one.
    auto *flag = control<QLabel>(*screen, "Image1");
    // Japan's flag was written white.
    EXPECT_EQ(flag->pixmap().toImage().pixelColor(5, 5), QColor(Qt::white));
    // Each pass first shows Japan so the flag label holds a picture, then Brazil, whose flag file
    // is absent in the first pass and zero bytes in the second. In both, the label must end empty
    // rather than keep Japan's flag.
    for (const bool emptyFile : {false, true}) {
        SCOPED_TRACE(emptyFile ? "a flag file of zero bytes" : "no flag file");
        if (emptyFile)
            writeFile(u"banderas/Brazil.gif"_s, QByteArray());
        clickRow(*screen, 1); // Koji Aoyama of Japan
        ASSERT_FALSE(flag->pixmap().isNull());
        clickRow(*screen, 2); // CARLOS PARDO of Brazil
        EXPECT_EQ(text(*screen, "Label10"), u"Brazil"_s);
        EXPECT_TRUE(flag->pixmap().isNull());
    }
}

TEST_F(PlayerDatabaseTest, EnteringAStatisticBoxEmptiesItUntilTheNextPlayer)
{
    auto screen = openDatabase(2);
    const std::pair<const char *, QString> boxes[] = {
        {"Text2", u"3"_s}, {"Text3", u"2"_s}, {"Text4", u"0"_s}, {"Text5", u"1"_s},
    };
    // Drawing row 2 shows CARLOS PARDO. Clicking each of Text2 to Text5 empties that box.
    for (const auto &[name, before] : boxes) {
        EXPECT_EQ(text(*screen, name), before) << name;
        QTest::mouseClick(control<QLineEdit>(*screen, name), Qt::LeftButton);
        EXPECT_EQ(text(*screen, name), QString()) << name;
    }
    // Text6 is not emptied by a click.
    QTest::mouseClick(control<QLineEdit>(*screen, "Text6"), Qt::LeftButton);
    EXPECT_EQ(text(*screen, "Text6"), u"0"_s);

    // Showing the player again refills the emptied boxes from his record.
    clickRow(*screen, 2);
    for (const auto &[name, before] : boxes)
        EXPECT_EQ(text(*screen, name), before) << name;
}

TEST_F(PlayerDatabaseTest, WithoutARostersFileTheScreenStaysEmptyAndUsable)
{
    // The rosters file is removed before the screen opens, so it loads nothing.
    ASSERT_TRUE(QFile::remove(appPath() + u"/data/rosters.txt"_s));
    auto screen = openDatabase(0);
    EXPECT_EQ(drawnFrom, 0); // nothing to draw from
    EXPECT_TRUE(rows(*screen, "List1").isEmpty());
    // The labels keep the form's design text.
    EXPECT_EQ(text(*screen, "Label13"), u"Player name"_s);
    EXPECT_EQ(text(*screen, "Label4"), u"N"_s);
    // Typing and choosing a team must still work on an empty roster, leaving the list empty and
    // starting no photo fade.
    QTest::keyClicks(control<QLineEdit>(*screen, "Text1"), u"ar"_s);
    chooseTeam(*screen, u"Japan"_s);
    EXPECT_TRUE(rows(*screen, "List1").isEmpty());
    EXPECT_FALSE(screen->photoFade().isRunning());
}

} // namespace
} // namespace trophalia::test
