#include "gui/shell/navigator.h"
#include "gui/widgets/windowplacement.h"

#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include <memory>

using namespace Qt::StringLiterals;

namespace trophalia::test {
namespace {

const QRect kScreen(0, 0, 1024, 768);

struct PlacementCase
{
    const char *what;
    QSize size;
    QRect opener;
    QPoint expected;
};

TEST(WindowPlacement, BesideTheOpenerInViewWhereverThereIsRoom)
{
    const PlacementCase cases[] = {
        {"right of it", {300, 200}, {100, 100, 500, 300}, {608, 100}},
        {"left of it, at the screen's right edge", {300, 200}, {500, 100, 500, 300}, {192, 100}},
        {"below a wide opener", {300, 200}, {12, 100, 1000, 300}, {12, 408}},
        {"above a wide opener at the bottom", {300, 200}, {12, 400, 1000, 360}, {12, 192}},
        {"right of it, slid up into view", {300, 300}, {100, 600, 500, 160}, {608, 468}},
        {"right of it, slid down into view", {300, 300}, {100, -40, 500, 200}, {608, 0}},
        {"centred over an opener that fills the screen", {300, 200}, {0, 0, 1024, 768}, {362, 284}},
        {"centred and in view when larger than the screen's room", {1100, 200}, {0, 0, 1024, 768}, {0, 284}},
    };
    for (const PlacementCase &c : cases) {
        const QPoint placed = placementBeside(c.size, c.opener, QRect(), kScreen);
        EXPECT_EQ(placed, c.expected) << c.what << ": " << placed.x() << "," << placed.y();
    }
}

TEST(WindowPlacement, WithoutRoomBesideItNeverCoversTheControlThatOpenedIt)
{
    // A match report opened from the group stage, which leaves no room beside it: the report
    // buttons in the middle of the window, at its left and at its right.
    const QRect groupStage(62, 60, 900, 640);
    const QSize report(480, 420);
    const QRect controls[] = {{90, 300, 30, 24}, {500, 340, 30, 24}, {900, 120, 30, 24}, {500, 680, 30, 24}};
    for (const QRect &control : controls) {
        const QRect placed(placementBeside(report, groupStage, control, kScreen), report);
        EXPECT_TRUE(kScreen.contains(placed)) << control.x() << "," << control.y();
        EXPECT_FALSE(placed.intersects(control)) << control.x() << "," << control.y();
    }
    // A control covered wherever the window goes: centred over the opener, in view.
    EXPECT_EQ(placementBeside({300, 200}, kScreen, QRect(100, 100, 824, 568), kScreen), QPoint(362, 284));
}

// The navigator places a window that has no position of its own beside the active window, clear
// of the control with the focus; a window that placed itself keeps its place.
TEST(WindowPlacement, TheNavigatorOpensWindowsBesideTheirOpener)
{
    QWidget opener;
    opener.setFixedSize(300, 200);
    auto *button = new QPushButton(u"Local Time"_s, &opener);
    button->setGeometry(250, 150, 40, 40);
    opener.move(20, 20);
    opener.show();
    opener.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&opener));
    button->setFocus();

    Navigator navigator;
    navigator.registerWindow(Windows::TimeZones, [] {
        auto *window = new QWidget;
        window->setFixedSize(200, 150);
        return window;
    });
    navigator.registerWindow(Windows::History, [] {
        auto *window = new QWidget;
        window->setFixedSize(200, 150);
        window->move(5, 400);
        return window;
    });
    QWidget *shown = navigator.show(Windows::TimeZones);
    ASSERT_NE(shown, nullptr);
    const QRect available = opener.screen()->availableGeometry();
    const QRect placed(shown->pos(), shown->size());
    EXPECT_TRUE(available.contains(placed)) << placed.x() << "," << placed.y();
    EXPECT_FALSE(placed.intersects(opener.frameGeometry())) << placed.x() << "," << placed.y();
    EXPECT_EQ(placed.topLeft(), QPoint(opener.frameGeometry().right() + 9, opener.frameGeometry().top()));

    QWidget *placedItself = navigator.show(Windows::History);
    ASSERT_NE(placedItself, nullptr);
    EXPECT_EQ(placedItself->pos(), QPoint(5, 400));
    navigator.closeAll();
}

} // namespace
} // namespace trophalia::test
