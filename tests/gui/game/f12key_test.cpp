#include "gui/game/f12key.h"

#include <QLineEdit>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

namespace trophalia::test {
namespace {

// Without an X server (or with one where F12 is up) F12 counts when it is pressed in one of the
// program's windows, once per press.
TEST(F12Key, APressInOneOfOurWindowsCountsOnce)
{
    F12Key key;
    QWidget window;
    auto *field = new QLineEdit(&window);
    window.show();
    EXPECT_FALSE(key.isDown());
    QTest::keyClick(field, Qt::Key_F11);
    QTest::keyClick(field, Qt::Key_Escape);
    EXPECT_FALSE(key.isDown());
    QTest::keyClick(field, Qt::Key_F12);
    EXPECT_TRUE(key.isDown());
    EXPECT_FALSE(key.isDown());
}

} // namespace
} // namespace trophalia::test
