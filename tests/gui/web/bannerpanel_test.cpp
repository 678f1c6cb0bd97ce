/*
 * Tests BannerPanel: SetUp registers it with the navigator, passing a random source that draws
 * from a queue the test fills. The tests check five things: how a random number picks a banner,
 * how often each banner appears with the panel's own clock-seeded draw, the picture and site of
 * each banner, the banner's use by keyboard and screen readers, and the main menu's timed opening
 * and refresh. Sites are caught by the fixture's UrlCatcher rather than opened.
 */
#include "support/screentest.h"
#include "support/standins.h"

#include "core/web/websites.h"
#include "gui/shell/mainmenu.h"
#include "gui/web/bannerpanel.h"
#include "gui/widgets/picturebutton.h"

#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QTest>
#include <QUrl>

#include <deque>

using namespace Qt::StringLiterals;

namespace trophalia::test {

namespace {

class BannerPanelTest : public ScreenTest
{
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        // As the program registers it, with the random numbers the test gives.
        navigator.registerWindow(Windows::BannerPanel, [this] {
            return new BannerPanel(*context, [this] {
                ++draws;
                const double r = randoms.empty() ? 0.0 : randoms.front();
                if (!randoms.empty())
                    randoms.pop_front();
                return r;
            });
        });
    }

    BannerPanel *openPanel(double r)
    {
        // Queues exactly one number, which the panel built by this show consumes.
        randoms = {r};
        auto *panel = qobject_cast<BannerPanel *>(navigator.show(Windows::BannerPanel));
        EXPECT_NE(panel, nullptr);
        return panel;
    }

    // Returns a null image when neither a button nor a label has the name, which the isNull check
    // below guards against.
    static QImage shown(const QWidget *panel, const QString &name)
    {
        // The stored pictures are labels; the banner shown is a picture button.
        if (const auto *button = panel->findChild<PictureButton *>(name))
            return button->pixmap().toImage();
        const auto *label = panel->findChild<QLabel *>(name);
        return label ? label->pixmap().toImage() : QImage();
    }

    std::deque<double> randoms;
    int draws = 0;
    UrlCatcher catcher;
};

TEST_F(BannerPanelTest, BannerNumberIsTheSeventhOfTheRandomNumberWithZeroCountingAsOne)
{
    const struct
    {
        double r;
        int banner;
    } cases[] = {{0.0, 1}, {0.1428, 1}, {0.15, 1}, {0.2858, 2}, {0.43, 3}, {0.58, 4}, {0.72, 5}, {0.86, 6}, {0.99999, 6}};
    for (const auto &c : cases)
        EXPECT_EQ(BannerPanel::bannerNumberFor(c.r), c.banner) << c.r;
}

TEST_F(BannerPanelTest, OverManyOpeningsBannerOneComesInAboutTwoOfSeven)
{
    // With 2100 openings, banner 1 is expected about 600 times, with a tolerance of ±105; the
    // others are expected about 300 times each, with a tolerance of ±84.
    constexpr int kOpenings = 2100;
    std::array<int, 7> seen{};
    for (int i = 0; i < kOpenings; ++i) {
        BannerPanel panel(*context); // the panel's own clock-seeded draw
        ++seen[static_cast<std::size_t>(panel.banner().toInt())];
    }
    // No banner maps to 0, so that slot of the counts array stays empty.
    EXPECT_EQ(seen[0], 0);
    EXPECT_NEAR(seen[1] / double(kOpenings), 2.0 / 7, 0.05);
    for (std::size_t n = 2; n <= 6; ++n)
        EXPECT_NEAR(seen[n] / double(kOpenings), 1.0 / 7, 0.04) << "banner " << n;
}

TEST_F(BannerPanelTest, EachBannerShowsItsPictureAndOpensItsSite)
{
    // The one site pointed elsewhere in the settings, already a full address.
    SettingsStore settings = store();
    // Banner 4 opens this stored address exactly as saved, with no prefix added.
    settings.save(QString(WebSites::kSection), u"Forums"_s, u"http://forum.example.org/trophalia"_s);

    const struct
    {
        double r;
        QString banner;
        QString opened;
    } cases[] = {
        {0.05, u"1"_s, u"http://www.zindaro.example"_s},
        {0.2, u"1"_s, u"http://www.zindaro.example"_s},
        {0.3, u"2"_s, u"http://skins.zindaro.example/"_s},
        {0.45, u"3"_s, u"http://patches.zindaro.example/"_s},
        {0.6, u"4"_s, u"http://forum.example.org/trophalia"_s},
        {0.75, u"5"_s, u"http://downloads.zindaro.example"_s},
        {0.9, u"6"_s, u"http://www.ririzo.example"_s},
    };
    for (const auto &c : cases) {
        BannerPanel *panel = openPanel(c.r);
        ASSERT_NE(panel, nullptr);
        EXPECT_EQ(panel->objectName(), u"Form32"_s);
        EXPECT_EQ(panel->banner(), c.banner);
        auto *bannerButton = panel->findChild<PictureButton *>(u"Picture1"_s);
        ASSERT_NE(bannerButton, nullptr);
        EXPECT_TRUE(bannerButton->isVisible());
        // The shown banner copies stored picture number banner + 1: banner 1 shows Picture2, and
        // banner 6 shows Picture7.
        const QImage expected = shown(panel, u"Picture"_s + QString::number(c.banner.toInt() + 1));
        EXPECT_FALSE(expected.isNull());
        EXPECT_EQ(shown(panel, u"Picture1"_s), expected) << "banner " << c.banner.toStdString();
        EXPECT_EQ(bannerButton->cursor().pixmap().toImage(), handCursor().pixmap().toImage());
        EXPECT_FALSE(bannerButton->accessibleName().isEmpty());

        // Cleared on each pass, so exactly one address is caught per click.
        catcher.opened.clear();
        QTest::mouseClick(bannerButton, Qt::LeftButton);
        ASSERT_EQ(catcher.opened.size(), 1);
        EXPECT_EQ(catcher.opened.first(), QUrl(c.opened)) << "banner " << c.banner.toStdString();
        // Closing builds a fresh panel, with a fresh draw, on the next pass.
        navigator.close(Windows::BannerPanel);
    }
    // The six stored pictures are six different banners, never shown themselves.
    BannerPanel *panel = openPanel(0.0);
    ASSERT_NE(panel, nullptr);
    QList<QImage> pictures;
    for (int n = 2; n <= 7; ++n) {
        const auto *stored = panel->findChild<QLabel *>(u"Picture"_s + QString::number(n));
        ASSERT_NE(stored, nullptr);
        EXPECT_FALSE(stored->isVisible());
        pictures << stored->pixmap().toImage();
    }
    for (qsizetype i = 0; i < pictures.size(); ++i) {
        for (qsizetype j = i + 1; j < pictures.size(); ++j)
            EXPECT_NE(pictures[i], pictures[j]) << "Picture" << i + 2 << " and Picture" << j + 2;
    }
}

// The banner is a push button a screen reader names and presses; Return opens its site too, and
// Escape closes the plate, which has no close button.
TEST_F(BannerPanelTest, TheBannerIsANamedButtonForKeysAndScreenReaders)
{
    BannerPanel *panel = openPanel(0.9);
    ASSERT_NE(panel, nullptr);
    panel->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(panel));
    auto *bannerButton = panel->findChild<PictureButton *>(u"Picture1"_s);
    ASSERT_NE(bannerButton, nullptr);
    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(bannerButton);
    EXPECT_EQ(accessible->role(), QAccessible::Button);
    EXPECT_TRUE(accessible->text(QAccessible::Name).startsWith(u"Banner: "_s));
    // A screen reader's press action opens the site through the same path as a click.
    accessible->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QTRY_COMPARE(catcher.opened.size(), 1);
    bannerButton->setFocus(Qt::TabFocusReason);
    QTest::keyClick(bannerButton, Qt::Key_Return);
    QTRY_COMPARE(catcher.opened.size(), 2);
    EXPECT_EQ(catcher.opened[0], catcher.opened[1]);
    // Escape closes the panel through the navigator, which isOpen confirms after events are
    // processed.
    QTest::keyClick(bannerButton, Qt::Key_Escape);
    QApplication::processEvents();
    EXPECT_FALSE(navigator.isOpen(Windows::BannerPanel));
}

TEST_F(BannerPanelTest, TheMenuOpensItOnceUnderItselfAndEachRefreshDrawsAgain)
{
    // Three queued draws: 0.0 gives banner 1, 0.5 gives floor(3.5) = 3, and 0.9 gives floor(6.3) =
    // 6, matching the checks in order.
    randoms = {0.0, 0.5, 0.9};
    MainMenu::Machine machine;
    machine.random = [] { return 0.0; };
    MainMenu menu(*context, machine);
    menu.move(100, 50);
    menu.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&menu));

    // The menu's one-shot timer opens the panel 20 twips below it and 900 twips in from its left.
    ASSERT_TRUE(QTest::qWaitFor([&] { return navigator.isOpen(Windows::BannerPanel); }, 5000));
    auto *panel = navigator.window<BannerPanel>(Windows::BannerPanel);
    ASSERT_NE(panel, nullptr);
    const QRect outer = menu.frameGeometry();
    // 900 twips at 15 per pixel is 60 pixels. The +1 places the panel just below the menu's outer
    // frame.
    EXPECT_EQ(panel->pos(), QPoint(outer.left() + 60, outer.top() + outer.height() + 1));
    EXPECT_EQ(panel->banner(), u"1"_s);

    // A second opening only brings it forward: the same panel and banner, nothing drawn.
    EXPECT_EQ(navigator.show(Windows::BannerPanel), panel);
    // Bringing the panel forward does not rebuild it, so no number is drawn from the queue.
    EXPECT_EQ(draws, 1);
    EXPECT_EQ(panel->banner(), u"1"_s);

    // A refresh closes it and opens a new one with a new draw.
    menu.refreshBanner();
    auto *refreshed = navigator.window<BannerPanel>(Windows::BannerPanel);
    ASSERT_NE(refreshed, nullptr);
    EXPECT_EQ(draws, 2);
    EXPECT_EQ(refreshed->banner(), u"3"_s);
    menu.refreshBanner();
    EXPECT_EQ(navigator.window<BannerPanel>(Windows::BannerPanel)->banner(), u"6"_s);
}

} // namespace
} // namespace trophalia::test
