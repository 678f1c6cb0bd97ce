#include "gui/game/f12key.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

namespace trophalia::test {
namespace {

// Where the program's windows are not on an X server (here the offscreen platform), F12 counts
// when it is pressed in one of them, once per press: its repeats while held do not count.
TEST(F12Key, APressInOneOfOurWindowsCountsOnce)
{
    F12Key key;
    QWidget window;
    auto *field = new QLineEdit(&window);
    window.show();
    EXPECT_FALSE(key.pressedSinceLastLook());
    QTest::keyClick(field, Qt::Key_F11);
    QTest::keyClick(field, Qt::Key_Escape);
    EXPECT_FALSE(key.pressedSinceLastLook());
    QTest::keyClick(field, Qt::Key_F12);
    EXPECT_TRUE(key.pressedSinceLastLook());
    EXPECT_FALSE(key.pressedSinceLastLook());
    QKeyEvent repeat(QEvent::KeyPress, Qt::Key_F12, Qt::NoModifier, QString(), true);
    QCoreApplication::sendEvent(field, &repeat);
    EXPECT_FALSE(key.pressedSinceLastLook());
}

} // namespace
} // namespace trophalia::test
