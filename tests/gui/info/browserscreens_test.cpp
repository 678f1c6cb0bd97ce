// The referees, history and official ball screens.
#include "browserscreenfixture.h"

#include "gui/info/ballscreen.h"
#include "gui/info/browserkit.h"
#include "gui/player/movieplayer.h"

#include <QComboBox>
#include <QBuffer>
#include <QImage>
#include <QLabel>

using namespace Qt::StringLiterals;

namespace trophalia::test {
namespace {

// Helpers over the shared fixture that show a registered screen, read a label by its object name,
// list a combo box's items and make a picture file that decodes.
class BrowserScreensTest : public BrowserScreenTest
{
protected:
    QWidget *show(WindowName name)
    {
        // The navigator builds the window from the factory that open() registered. A null result
        // is recorded as a failure but still returned, so callers that must stop there assert
        // again.
        QWidget *window = navigator.show(name);
        EXPECT_NE(window, nullptr);
        return window;
    }

    static QString text(QWidget *window, const char *name) { return control<QLabel>(window, name)->text(); }

    static QStringList items(QComboBox *combo)
    {
        // Every item is listed in order, not just the current one, so a test can compare the whole
        // list with one QStringList.
        QStringList list;
        for (int i = 0; i < combo->count(); ++i)
            list << combo->itemText(i);
        return list;
    }

    // A picture that loads: a 4 x 4 PNG.
    static QByteArray picture()
    {
        // The PNG is encoded into memory so writeFile can store it under any name. The tests only
        // check that the label's pixmap is not null, so the pixel values do not matter.
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        QImage(4, 4, QImage::Format_RGB32).save(&buffer, "PNG");
        return bytes;
    }
};

// The folder Abc is expected to be left out of the list, while the plain file readme.txt is
// listed. The first entry, Anders Lindqvist, is shown on opening.
TEST_F(BrowserScreensTest, RefereesListTheirFolderAndShowTheChosenOne)
{
    writeFile(u"referees/Abc/texto.txt"_s, "three characters");
    writeFile(u"referees/Anders Lindqvist/texto.txt"_s, "Sweden\r\nTeacher\r\n");
    writeFile(u"referees/Anders Lindqvist/photo.jpg"_s, picture());
    writeFile(u"referees/Bruno Castellani/texto.txt"_s, "Italy\r\n");
    writeFile(u"referees/readme.txt"_s, "a file");
    open();
    QWidget *screen = show(Windows::Referees);
    EXPECT_EQ(screen->windowTitle(), u"Form30"_s);
    auto *combo = control<QComboBox>(screen, "Combo1");
    EXPECT_EQ(items(combo), (QStringList{u"Anders Lindqvist"_s, u"Bruno Castellani"_s, u"readme.txt"_s}));
    EXPECT_EQ(text(screen, "Label1"), u"Anders Lindqvist"_s);
    // "Sweden\r\nTeacher\r\n" is expected as a leading line break, then the lines joined with \n,
    // with no trailing break.
    EXPECT_EQ(text(screen, "Label4"), u"\nSweden\nTeacher"_s);
    EXPECT_FALSE(control<QLabel>(screen, "Image1")->pixmap().isNull());

    combo->setFocus();
    // Down moves the selection one item on, and the screen refreshes its labels from that item.
    QTest::keyClick(combo, Qt::Key_Down);
    EXPECT_EQ(text(screen, "Label1"), u"Bruno Castellani"_s);
    EXPECT_EQ(text(screen, "Label4"), u"\nItaly"_s);
    // Bruno Castellani has no photo, so the picture shown for the previous referee must be cleared
    // rather than kept.
    EXPECT_TRUE(control<QLabel>(screen, "Image1")->pixmap().isNull());

    // A file listed as a referee: its name, no text, no photo.
    QTest::keyClick(combo, Qt::Key_Down);
    EXPECT_EQ(text(screen, "Label1"), u"readme.txt"_s);
    EXPECT_TRUE(text(screen, "Label4").isEmpty());
}

TEST_F(BrowserScreensTest, HistoryListsSubjectFoldersWithTheirAlignmentAndPictureFallback)
{
    // The first line, "C", is expected to set centring and is not shown: Label4 starts at "First".
    // The trailing break is kept here, unlike on the referees screen.
    writeFile(u"history/Europe/text.txt"_s, "C\r\nFirst\r\nSecond\r\n");
    writeFile(u"history/Europe/games.txt"_s, "1930  A  4-2\r\n1934  B  2-1\r\n");
    writeFile(u"history/Europe/p.jpg"_s, picture());
    writeFile(u"history/Old/text.txt"_s, "x");
    writeFile(u"history/World/text.txt"_s, "Plain\r\n");
    writeFile(u"history/america.jpg"_s, picture());
    open();
    QWidget *screen = show(Windows::History);
    auto *combo = control<QComboBox>(screen, "Combo2");
    // Old, whose text file holds just "x", is not listed, and neither is the loose file
    // america.jpg.
    EXPECT_EQ(items(combo), (QStringList{u"Europe"_s, u"World"_s}));
    EXPECT_EQ(text(screen, "Label1"), u"Europe"_s);
    EXPECT_EQ(text(screen, "Label4"), u"First\nSecond\n"_s);
    EXPECT_TRUE(control<QLabel>(screen, "Label4")->alignment() & Qt::AlignHCenter);
    EXPECT_EQ(text(screen, "Label6"), u"1930  A  4-2\n1934  B  2-1\n"_s);
    EXPECT_FALSE(control<QLabel>(screen, "Image1")->pixmap().isNull());

    // World has no alignment line (it keeps Europe's) and no picture (america.jpg instead).
    combo->setFocus();
    QTest::keyClick(combo, Qt::Key_Down);
    EXPECT_EQ(text(screen, "Label1"), u"World"_s);
    EXPECT_EQ(text(screen, "Label4"), u"Plain\n"_s);
    EXPECT_TRUE(control<QLabel>(screen, "Label4")->alignment() & Qt::AlignHCenter);
    EXPECT_TRUE(text(screen, "Label6").isEmpty());
    EXPECT_FALSE(control<QLabel>(screen, "Image1")->pixmap().isNull());
}

TEST_F(BrowserScreensTest, EmptyContentFoldersGiveEmptyScreens)
{
    // Nothing is written, so every content folder is empty.
    open();
    for (WindowName name : {Windows::Referees, Windows::History, Windows::OfficialBall}) {
        SCOPED_TRACE(name.toString().toStdString());
        QWidget *screen = show(name);
        // Asserting again ends the test before a null window is waited on.
        ASSERT_NE(screen, nullptr);
        EXPECT_TRUE(QTest::qWaitForWindowExposed(screen));
    }
    EXPECT_EQ(control<QComboBox>(navigator.window(Windows::Referees), "Combo1")->count(), 0);
    EXPECT_EQ(control<QComboBox>(navigator.window(Windows::History), "Combo2")->count(), 0);
    EXPECT_TRUE(text(navigator.window(Windows::OfficialBall), "Label1").isEmpty());
    // Each built its outline and kept it for next time.
    EXPECT_FALSE(readFile(u"FormShapefr.shp"_s).isEmpty());
    EXPECT_FALSE(readFile(u"FormShapest.shp"_s).isEmpty());
    // No message was caught while opening on empty folders.
    EXPECT_TRUE(messages.isEmpty());
}

TEST_F(BrowserScreensTest, TheBallScreenOpensOnTheBallWithoutAChoiceAndSwitchesSubjects)
{
    open(shippedContent());
    QWidget *screen = show(Windows::OfficialBall);
    auto *combo = control<QComboBox>(screen, "Combo2");
    auto *player = control<MoviePlayer>(screen, "flash2");
    EXPECT_EQ(text(screen, "Label17"), u"Official Match Ball"_s);
    // The combo opens with no item selected; its placeholder shows the first subject's title
    // instead.
    EXPECT_EQ(combo->currentIndex(), -1);
    EXPECT_EQ(combo->placeholderText(), u"Official Match Ball"_s);
    EXPECT_EQ(items(combo), (QStringList{u"Official Match Ball"_s, u"Trophalia"_s}));
    EXPECT_TRUE(player->moviePath().endsWith(u"roteiro.swf"_s, Qt::CaseInsensitive));
    EXPECT_TRUE(text(screen, "Label1").startsWith(u"The official match ball of the Trophalia 2005 is the Cometa"_s));
    // The ball text is expected on a single line, with no line breaks.
    EXPECT_FALSE(text(screen, "Label1").contains(u'\n'));

    combo->setFocus();
    // From index -1, the first Down selects index 0 (Official Match Ball) and the second selects
    // index 1 (Trophalia).
    QTest::keyClick(combo, Qt::Key_Down);
    QTest::keyClick(combo, Qt::Key_Down);
    EXPECT_EQ(text(screen, "Label17"), u"Trophalia"_s);
    EXPECT_TRUE(player->moviePath().endsWith(u"kinas.swf"_s, Qt::CaseInsensitive));
    EXPECT_TRUE(player->isPlaying());
    // Switching to Trophalia starts its movie and sets a black background.
    EXPECT_EQ(player->backgroundColor(), QColor(Qt::black));
}

// The caption under the text names the subject shown; the window's picture leaves that line empty
// (a caption painted into it would stay with every subject).
TEST_F(BrowserScreensTest, TheBallScreensCaptionFollowsTheSubjectShown)
{
    open(shippedContent());
    QWidget *screen = show(Windows::OfficialBall);
    auto *caption = control<QLabel>(screen, "SubjectCaption");
    // The caption is "TR 2005 · " followed by the subject's title in upper case.
    EXPECT_EQ(caption->text(), u"TR 2005 · OFFICIAL MATCH BALL"_s);
    // selectSubject picks a subject by its index in the combo box's list.
    static_cast<BallScreen *>(screen)->selectSubject(1);
    EXPECT_EQ(caption->text(), u"TR 2005 · TROPHALIA"_s);
    static_cast<BallScreen *>(screen)->selectSubject(0);
    EXPECT_EQ(caption->text(), u"TR 2005 · OFFICIAL MATCH BALL"_s);
    EXPECT_TRUE(caption->isVisible());

    const QImage picture = windowPicture(u"ballscreen").toImage();
    // This is the band where the caption lies: x 340 to 600 and y 285 to 292, which is 261 × 8
    // pixels of the picture the window loads under "ballscreen".
    const QRect line(QPoint(340, 285), QPoint(600, 292));
    int lightest = 0;
    for (int y = line.top(); y <= line.bottom(); ++y) {
        for (int x = line.left(); x <= line.right(); ++x)
            lightest = std::max(lightest, picture.pixelColor(x, y).lightness());
    }
    // Lightness stays below 180 only if no light text is drawn into that band of the picture.
    EXPECT_LT(lightest, 180) << "the picture writes a caption of its own";
}

} // namespace
} // namespace trophalia::test
