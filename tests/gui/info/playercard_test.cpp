/*
 * Drives PlayerCardScreen over a roster written in SetUp. The card shows the entry it is given and
 * fills its labels from that team's record for the entry. Combo1 lists the team's entries in file
 * order, and the player's photo fades in through its PhotoFade. Some tests let the fade's timer
 * run; others stop it and call tick() by hand, reading frames().counter(), shown() and source(). A
 * missing or unreadable photo falls back to players/NOBODY.jpg, and an entry with no record leaves
 * the form's design values.
 */
#include "rosterwindowtest.h"

#include "gui/info/photofade.h"
#include "gui/info/playercard.h"

#include <QComboBox>
#include <QFile>
#include <QTest>
#include <QTimer>

using namespace Qt::StringLiterals;

namespace trophalia::test {
namespace {

class PlayerCardTest : public RosterWindowTest
{
protected:
    void SetUp() override
    {
        RosterWindowTest::SetUp();
        // Four ARG records come in file order 7, 10, 1, 11, which is the order Combo1 must list.
        // The JAP record also carries number 10, so a lookup that ignored the team would show
        // Kenji Mori instead of Arce.
        writeRoster({{"ARG", 7, "Ramiro Vidal", "FW", 178, 74, "Sur", 1, 2},
                     {"JAP", 10, "Kenji Mori", "GK"},
                     {"ARG", 10, "Nicolás Arce", "MD", 177, 63, "Club Atlético Sur", 3, 3, 1, 0, 0, "24/02/1979"},
                     {"ARG", 1, "Tomás Ferro", "GK", 188, 83, "Puerto", 0, 3, 0, 1, 4},
                     {"ARG", 11, "Lucas Paz"}});
        writePicture(u"players/ARG-7.jpg"_s, Qt::blue);
        writePicture(u"players/ARG-10.jpg"_s, Qt::red);
        // ARG-1 gets no photo and ARG-11 gets bytes that are no image, so the NOBODY.jpg fallback
        // is reached both ways.
        writePicture(u"players/NOBODY.jpg"_s, Qt::green);
        writeFile(u"players/ARG-11.jpg"_s, "not a picture");
    }

    // Hands the entry and caption over through take() before showing the card, then waits until it
    // is exposed so painting and timers run as they would for a user.
    std::unique_ptr<PlayerCardScreen> openCard(const QString &entry, const QString &teamCaption = u"ARGENTINA"_s)
    {
        auto card = std::make_unique<PlayerCardScreen>(*context);
        card->take({.rosterEntry = entry, .teamCaption = teamCaption});
        card->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(card.get()));
        return card;
    }

    // Chooses the next entry of the selector with the keyboard, as a user steps through it.
    static void stepDown(PlayerCardScreen &card)
    {
        auto *combo = control<QComboBox>(card, "Combo1");
        combo->setFocus();
        QTest::keyClick(combo, Qt::Key_Down);
    }

    // The test photos are a single colour, so any one pixel tells which photo is shown, or how far
    // the blend has gone.
    static QRgb shownPixel(PlayerCardScreen &card)
    {
        return card.photoFade().frames().shown().pixel(10, 10);
    }
};

TEST_F(PlayerCardTest, ShowsTheEntryClickedAndListsItsTeamInFileOrder)
{
    auto card = openCard(u"10.Nicolás Arce"_s);
    EXPECT_EQ(card->objectName(), u"Form31"_s);
    EXPECT_EQ(card->windowTitle(), u"Form31"_s);
    EXPECT_EQ(text(*card, "Label1"), u"10.Nicolás Arce"_s);
    // The position code MD is shown as Midfielder. Arce's goals, games and cards land in the
    // statistic labels.
    const std::pair<const char *, QString> values[] = {
        {"Label2", u"Midfielder"_s}, {"Label3", u"24/02/1979"_s}, {"Label27", u"177"_s}, {"Label28", u"63"_s},
        {"Label7", u"Club Atlético Sur"_s}, {"Label15", u"3"_s}, {"Label16", u"3"_s}, {"Label24", u"0"_s},
        {"Label17", u"1"_s}, {"Label18", u"0"_s},
    };
    for (const auto &[label, value] : values)
        EXPECT_EQ(text(*card, label), value) << label;

    auto *combo = control<QComboBox>(*card, "Combo1");
    QStringList entries;
    for (int i = 0; i < combo->count(); ++i)
        entries << combo->itemText(i);
    EXPECT_EQ(entries, (QStringList{u"7.Ramiro Vidal"_s, u"10.Nicolás Arce"_s, u"1.Tomás Ferro"_s, u"11.Lucas Paz"_s}));
    EXPECT_EQ(combo->currentText(), u"10.Nicolás Arce"_s);

    // The fade runs from the start, from the white box towards the photo, every 10 ms.
    const PhotoFade &fade = card->photoFade();
    EXPECT_TRUE(fade.isRunning());
    EXPECT_EQ(fade.timer()->interval(), 10);
    EXPECT_TRUE(fade.sourcePath().endsWith(u"players/ARG-10.jpg"_s));
    EXPECT_GT(qGreen(shownPixel(*card)), 200); // still nearly white
    // 240 ticks of 10 ms take about 2.4 s, and the 10 s timeout leaves room for a slow machine.
    QTRY_VERIFY_WITH_TIMEOUT(!fade.isRunning(), 10000);
    EXPECT_EQ(fade.frames().counter(), 240);
    EXPECT_EQ(fade.frames().shown(), fade.frames().source());
    EXPECT_GT(qRed(shownPixel(*card)), 200);
    EXPECT_LT(qGreen(shownPixel(*card)), 60);
}

TEST_F(PlayerCardTest, AnotherPlayerUpdatesEveryValueAndFadesFromThePreviousPhoto)
{
    auto card = openCard(u"10.Nicolás Arce"_s);
    PhotoFade &fade = card->photoFade();
    // The red photo now shown is kept, so the blend towards the next photo can be predicted from
    // it.
    const QImage red = fade.frames().source();

    stepDown(*card); // 1.Tomás Ferro, who has no photo
    fade.timer()->stop(); // the ticks are driven by hand from here
    EXPECT_EQ(text(*card, "Label1"), u"1.Tomás Ferro"_s);
    // Ferro's record has goals 0, games 3, yellow 0, red 1 and against 4. It fixes the mapping:
    // Label15 games, Label16 goals, Label17 yellow, Label18 red, Label24 goals against.
    const std::pair<const char *, QString> values[] = {
        {"Label2", u"Goalkeeper"_s}, {"Label27", u"188"_s}, {"Label28", u"83"_s}, {"Label7", u"Puerto"_s},
        {"Label15", u"3"_s}, {"Label16", u"0"_s}, {"Label24", u"4"_s}, {"Label17", u"0"_s}, {"Label18", u"1"_s},
    };
    for (const auto &[label, value] : values)
        EXPECT_EQ(text(*card, label), value) << label;
    EXPECT_TRUE(fade.sourcePath().endsWith(u"players/NOBODY.jpg"_s));
    // At most one tick may have run between the step and stopping the timer.
    EXPECT_LE(fade.frames().counter(), 1);
    EXPECT_GT(qRed(shownPixel(*card)), 245); // starts from the previous photo

    // Each tick blends the new photo at tick/255 over the last result.
    const QRgb from = red.pixel(10, 10);
    const QRgb to = fade.frames().source().pixel(10, 10);
    while (fade.frames().counter() < 12)
        fade.tick();
    // After 12 ticks the old colour's share is the product of (1 - k/255) for k = 1..12, about
    // 0.73. From pure red towards pure green, the red channel should be near 255 * 0.73, about
    // 187, within 3 levels for rounding and JPEG noise.
    double keep = 1.0;
    for (int k = 1; k <= 12; ++k)
        keep *= 1.0 - k / 255.0;
    EXPECT_NEAR(qRed(shownPixel(*card)), qRed(to) + (qRed(from) - qRed(to)) * keep, 3.0);
    EXPECT_NEAR(qGreen(shownPixel(*card)), qGreen(to) + (qGreen(from) - qGreen(to)) * keep, 3.0);
    // Ticking on to 240 makes the fade stop by itself, leaving exactly the new photo.
    while (fade.frames().counter() < 240)
        fade.tick();
    EXPECT_FALSE(fade.isRunning());
    EXPECT_EQ(fade.frames().shown(), fade.frames().source());
}

TEST_F(PlayerCardTest, ChoosingTheSamePlayerAgainRestartsFromThePhotoLoaded)
{
    auto card = openCard(u"7.Ramiro Vidal"_s);
    PhotoFade &fade = card->photoFade();
    // Five hand ticks leave a part-blended frame, so the restart can be seen to reset it.
    fade.timer()->stop();
    for (int i = 0; i < 5; ++i)
        fade.tick();
    ASSERT_NE(fade.frames().shown(), fade.frames().source());

    // Choosing the entry already shown resets the counter to 0, restarts the timer and shows the
    // loaded photo at once rather than the part-blended frame.
    card->choosePlayer(u"7.Ramiro Vidal"_s);
    EXPECT_EQ(fade.frames().counter(), 0);
    EXPECT_TRUE(fade.isRunning());
    EXPECT_EQ(fade.frames().shown(), fade.frames().source());
    EXPECT_GT(qBlue(shownPixel(*card)), 200);
}

TEST_F(PlayerCardTest, UnreadablePhotosFallBackToNobodyAndThenKeepThePicture)
{
    auto card = openCard(u"11.Lucas Paz"_s);
    const PhotoFade &fade = card->photoFade();
    EXPECT_TRUE(fade.sourcePath().endsWith(u"players/NOBODY.jpg"_s));
    EXPECT_GT(qGreen(fade.frames().source().pixel(10, 10)), 200);

    // Once NOBODY.jpg is deleted, a player without a photo of his own keeps the last photo loaded,
    // Vidal's blue, while his values still change.
    card->choosePlayer(u"7.Ramiro Vidal"_s);
    ASSERT_TRUE(QFile::remove(appPath() + u"/players/NOBODY.jpg"_s));
    card->choosePlayer(u"1.Tomás Ferro"_s);
    EXPECT_EQ(text(*card, "Label2"), u"Goalkeeper"_s);
    EXPECT_TRUE(fade.sourcePath().endsWith(u"players/ARG-7.jpg"_s));
    EXPECT_GT(qBlue(fade.frames().source().pixel(10, 10)), 200);
}

TEST_F(PlayerCardTest, AnEntryOfNoRecordLeavesTheDesignValues)
{
    auto card = openCard(u"99.Nobody"_s);
    EXPECT_EQ(text(*card, "Label1"), u"99.Nobody"_s);
    // The labels a record would fill keep the form's design text. Combo1 still lists the four ARG
    // entries, and with no source path the shown frame stays white.
    EXPECT_EQ(text(*card, "Label2"), u"Label1"_s);
    EXPECT_EQ(text(*card, "Label27"), u"Label1"_s);
    EXPECT_EQ(text(*card, "Label16"), u"0"_s);
    EXPECT_EQ(control<QComboBox>(*card, "Combo1")->count(), 4);
    EXPECT_EQ(card->photoFade().sourcePath(), QString());
    EXPECT_EQ(shownPixel(*card), qRgb(255, 255, 255));
}

} // namespace
} // namespace trophalia::test
