/*
 * Tests the stadium map and its detail window through the navigator, over shipped or hand-written
 * content. A click on a city's picture button or its ShapeMarker opens that city's StadiumDetail,
 * replacing any earlier one, and turns its marker green. Timer1's blink swaps that marker with
 * light yellow every 300 ms while the rest stay red. Closing the detail closes the map as well and
 * brings the banner back. openStadiumDetail opens a detail from a fixture's stadium text, and
 * missing or damaged city files leave its labels empty.
 */
#include "browserscreenfixture.h"

#include "core/info/stadiumpage.h"
#include "gui/info/openers.h"
#include "gui/info/shapemarker.h"
#include "gui/player/movieplayer.h"
#include "gui/widgets/picturebutton.h"

#include <QLabel>
#include <QPointer>
#include <QTimer>

using namespace Qt::StringLiterals;

namespace trophalia::test {
namespace {

class StadiumScreensTest : public BrowserScreenTest
{
protected:
    // Both look the window up on each call and return null once the navigator no longer holds it,
    // so tests should not keep the pointer across a close.
    StadiumMap *map() { return navigator.window<StadiumMap>(Windows::StadiumMap); }
    StadiumDetail *detail() { return navigator.window<StadiumDetail>(Windows::StadiumDetail); }

    StadiumMap *openMap()
    {
        navigator.show(Windows::StadiumMap);
        StadiumMap *shown = map();
        EXPECT_NE(shown, nullptr);
        return shown;
    }

    void clickCity(const char *button)
    {
        QTest::mouseClick(control<PictureButton>(map(), button), Qt::LeftButton);
    }

    // The marker colours in control order: Hanover, Leipzig, Nuremberg, Cologne, Frankfurt.
    QList<QColor> markerColours()
    {
        QList<QColor> colours;
        // hostCities() supplies each city's marker object name, and the colours come out in that
        // list's order.
        for (const HostCity &city : hostCities())
            colours << control<ShapeMarker>(map(), city.marker.toLatin1().constData())->fillColor();
        return colours;
    }

    QString text(QWidget *window, const char *name) { return control<QLabel>(window, name)->text(); }
};

// StadiumMap's named colours, in which the expected marker lists are written.
const QColor R = StadiumMap::kRed;
const QColor G = StadiumMap::kGreen;
const QColor Y = StadiumMap::kLightYellow;

TEST_F(StadiumScreensTest, ACityClickOpensItsDetailBesideTheMapAndBlinksItsMarker)
{
    open(shippedContent());
    StadiumMap *shownMap = openMap();
    ASSERT_NE(shownMap, nullptr);
    auto *timer = control<QTimer>(shownMap, "Timer1");
    EXPECT_TRUE(timer->isActive());
    EXPECT_EQ(timer->interval(), 300);
    EXPECT_EQ(markerColours(), (QList<QColor>{R, R, R, R, R}));
    shownMap->blink();
    EXPECT_EQ(markerColours(), (QList<QColor>{R, R, R, R, R})); // red markers never change

    clickCity("Image6"); // Cologne
    ASSERT_NE(detail(), nullptr);
    EXPECT_EQ(detail()->windowTitle(), u"Cologne"_s);
    EXPECT_EQ(text(detail(), "Label1"), u"RHEINWIESEN STADION"_s);
    EXPECT_EQ(markerColours(), (QList<QColor>{R, R, R, G, R}));
    // Image12, the map's own close button, is hidden while a detail is open. The map moves so that
    // it overlaps the detail's right edge by 6 pixels.
    EXPECT_FALSE(control<PictureButton>(shownMap, "Image12")->isVisibleTo(shownMap));
    EXPECT_EQ(shownMap->x(), detail()->x() + detail()->width() - 6);

    // Each blink swaps only the chosen city's marker between green and light yellow.
    shownMap->blink();
    EXPECT_EQ(markerColours(), (QList<QColor>{R, R, R, Y, R}));
    shownMap->blink();
    EXPECT_EQ(markerColours(), (QList<QColor>{R, R, R, G, R}));
    // And the timer does it by itself.
    QTRY_COMPARE_WITH_TIMEOUT(markerColours()[3], Y, 2000);

    // The old detail is deleted later, and the QPointer turns null only after settle() has run the
    // pending events.
    QPointer<StadiumDetail> cologne = detail();
    clickCity("Image10"); // Leipzig
    ASSERT_NE(detail(), nullptr);
    EXPECT_NE(detail(), cologne.data());
    EXPECT_EQ(detail()->windowTitle(), u"Leipzig"_s);
    EXPECT_EQ(text(detail(), "Label1"), u"AUENWALD STADION"_s);
    // Only the newest city's marker is green; Cologne's is red again.
    EXPECT_EQ(markerColours(), (QList<QColor>{R, G, R, R, R}));
    settle();
    EXPECT_TRUE(cologne.isNull());
    // Replacing the detail closed neither the map nor brought the banner back.
    EXPECT_EQ(map(), shownMap);
    EXPECT_EQ(bannersOpened, 0);
}

// Users aim at the dots: a click on a city's marker opens that city as its name does.
TEST_F(StadiumScreensTest, AClickOnACitysMarkerOpensThatCity)
{
    open(shippedContent());
    StadiumMap *shownMap = openMap();
    ASSERT_NE(shownMap, nullptr);
    const auto &cities = hostCities();
    for (std::size_t i = 0; i < cities.size(); ++i) {
        const QString city = cities[i].city.toString();
        auto *marker = control<ShapeMarker>(shownMap, cities[i].marker.toLatin1().constData());
        const QPoint centre = marker->geometry().center();
        // The click lands on the marker, not on the map below it.
        ASSERT_EQ(shownMap->childAt(centre), marker) << city.toStdString();
        // The click goes to the marker's own centre, and the marker's tool tip names its city.
        QTest::mouseClick(marker, Qt::LeftButton, {}, marker->rect().center());
        ASSERT_NE(detail(), nullptr) << city.toStdString();
        EXPECT_EQ(detail()->windowTitle(), city);
        EXPECT_EQ(markerColours()[static_cast<qsizetype>(i)], G) << city.toStdString();
        EXPECT_EQ(marker->toolTip(), city);
    }
}

TEST_F(StadiumScreensTest, ClosingTheDetailClosesTheMapStopsItsTimerAndShowsTheBanner)
{
    open(shippedContent());
    QPointer<StadiumMap> shownMap = openMap();
    clickCity("Image7"); // Frankfurt
    QPointer<QTimer> timer = control<QTimer>(shownMap, "Timer1");
    ASSERT_NE(detail(), nullptr);

    // Clicking the detail's Image12 drops the detail at once. The map only goes after settle(),
    // and its timer is either deleted with it or stopped.
    QTest::mouseClick(control<PictureButton>(detail(), "Image12"), Qt::LeftButton);
    EXPECT_EQ(detail(), nullptr);
    settle();
    EXPECT_EQ(map(), nullptr);
    EXPECT_TRUE(timer.isNull() || !timer->isActive());
    EXPECT_TRUE(shownMap.isNull());
    EXPECT_TRUE(navigator.isOpen(Windows::BannerPanel));
}

TEST_F(StadiumScreensTest, TheMapsOwnCloseButtonClosesItAndShowsTheBanner)
{
    open(shippedContent());
    StadiumMap *shownMap = openMap();
    auto *timer = control<QTimer>(shownMap, "Timer1");
    QTest::mouseClick(control<PictureButton>(shownMap, "Image12"), Qt::LeftButton);
    EXPECT_FALSE(timer->isActive()); // the window waits for its deletion; its timer has stopped
    EXPECT_EQ(map(), nullptr);
    // One banner opening here, while replacing a detail in the first test opened none.
    EXPECT_EQ(bannersOpened, 1);
}

TEST_F(StadiumScreensTest, AFixturesStadiumLabelOpensItsDetailWhateverItsCaseOrBlanks)
{
    ScreenContext &screens = open(shippedContent());
    // Lower case with a trailing blank still finds Cologne, and the window title keeps the text
    // exactly as given.
    openStadiumDetail(screens, u"cologne "_s);
    ASSERT_NE(detail(), nullptr);
    EXPECT_EQ(detail()->windowTitle(), u"cologne "_s);
    EXPECT_EQ(text(detail(), "Label1"), u"RHEINWIESEN STADION"_s);
    EXPECT_EQ(text(detail(), "Label4"), u"09/06  Argentina - Tunisia  21:00"_s);
    EXPECT_EQ(text(detail(), "Label11"), u"46.100"_s);
    EXPECT_EQ(text(detail(), "Label12"), u"SV Rheinufer 1911"_s);
    EXPECT_TRUE(text(detail(), "Label16").startsWith(u"Cologne lives beside the Rhine, under the two towers"_s));
    // flash1 holds the city's movie from the shipped content.
    EXPECT_TRUE(control<MoviePlayer>(detail(), "flash1")->hasMovie());

    // Another fixture's label while it is open: the other stadium.
    openStadiumDetail(screens, u"HANOVER"_s);
    ASSERT_NE(detail(), nullptr);
    EXPECT_EQ(detail()->windowTitle(), u"HANOVER"_s);
    EXPECT_NE(text(detail(), "Label1"), u"RHEINWIESEN STADION"_s);
    EXPECT_FALSE(text(detail(), "Label1").isEmpty());
    // After settle() a detail is still open, so the deferred close of the Cologne window does not
    // take the Hanover one with it.
    settle();
    EXPECT_NE(detail(), nullptr);
}

TEST_F(StadiumScreensTest, ACityWithoutFolderOrWithDamagedFilesGivesWhatItCan)
{
    // Leipzig gets a matches file of two quoted fields without a line end, and a text file of
    // three CR LF lines.
    writeFile(u"stadiums/Leipzig/matches.txt"_s, "\"10/06  Brazil - Greece\",\"13/06\"");
    writeFile(u"stadiums/Leipzig/texto.txt"_s, "One \r\ntwo\r\nthree");
    ScreenContext &screens = open();
    // An unknown city, an empty name and a path leading up out of the folder each still open a
    // detail, with every label empty and no movie.
    for (const QString &city : {u"Atlantis"_s, u""_s, u"..\\stadiums"_s}) {
        SCOPED_TRACE(city.toStdString());
        openStadiumDetail(screens, city);
        ASSERT_NE(detail(), nullptr);
        for (const char *label : {"Label1", "Label4", "Label8", "Label11", "Label12", "Label16"})
            EXPECT_TRUE(text(detail(), label).isEmpty()) << label;
        EXPECT_FALSE(control<MoviePlayer>(detail(), "flash1")->hasMovie());
    }
    openStadiumDetail(screens, u"Leipzig"_s);
    EXPECT_EQ(text(detail(), "Label4"), u"10/06  Brazil - Greece"_s);
    EXPECT_EQ(text(detail(), "Label5"), u"13/06"_s);
    EXPECT_TRUE(text(detail(), "Label6").isEmpty());
    // The lines of texto.txt are joined with their breaks dropped and nothing inserted: 'One ' +
    // 'two' + 'three'.
    EXPECT_EQ(text(detail(), "Label16"), u"One twothree"_s);
    // Missing or damaged city files post no message.
    EXPECT_TRUE(messages.isEmpty());
}

} // namespace
} // namespace trophalia::test
