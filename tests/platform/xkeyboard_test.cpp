#include "platform/xkeyboard.h"

#include <QDeadlineTimer>
#include <QProcess>
#include <QStandardPaths>
#include <QThread>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace trophalia::test {
namespace {

TEST(XKeyboard, WithoutAnXServerThereIsNoAnswer)
{
    platform::XKeyboard keyboard(u"/nonexistent/trophalia-display:0"_s);
    EXPECT_FALSE(keyboard.isConnected());
    EXPECT_FALSE(keyboard.isDown(platform::XKeyboard::kF12).has_value());
}

// F12 pressed and released on a virtual X server through its test extension, as a user would
// press it in another program's window.
TEST(XKeyboard, SeesF12DownWhereverTheFocusIs)
{
    const QString xvfb = QStandardPaths::findExecutable(u"Xvfb"_s);
    const QString xdotool = QStandardPaths::findExecutable(u"xdotool"_s);
    if (xvfb.isEmpty() || xdotool.isEmpty())
        GTEST_SKIP() << "needs Xvfb and xdotool";
    QProcess server;
    server.start(xvfb, {u"-displayfd"_s, u"1"_s, u"-nolisten"_s, u"tcp"_s, u"-screen"_s, u"0"_s, u"320x200x24"_s});
    ASSERT_TRUE(server.waitForStarted());
    QByteArray number;
    const QDeadlineTimer deadline(20000);
    while (!number.contains('\n') && !deadline.hasExpired()) {
        server.waitForReadyRead(100);
        number += server.readAllStandardOutput();
    }
    ASSERT_TRUE(number.contains('\n')) << "Xvfb did not start";
    const QString display = u":"_s + QString::fromLatin1(number.trimmed());

    auto xdo = [&](const QString &action) {
        QProcess tool;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(u"DISPLAY"_s, display);
        tool.setProcessEnvironment(environment);
        tool.start(xdotool, {action, u"F12"_s});
        return tool.waitForFinished(10000) && tool.exitCode() == 0;
    };
    {
        platform::XKeyboard keyboard(display);
        ASSERT_TRUE(keyboard.isConnected());
        EXPECT_EQ(keyboard.isDown(platform::XKeyboard::kF12), std::optional<bool>(false));
        ASSERT_TRUE(xdo(u"keydown"_s));
        EXPECT_EQ(keyboard.isDown(platform::XKeyboard::kF12), std::optional<bool>(true));
        EXPECT_EQ(keyboard.isDown(0xffbe /* F1 */), std::optional<bool>(false));
        ASSERT_TRUE(xdo(u"keyup"_s));
        EXPECT_EQ(keyboard.isDown(platform::XKeyboard::kF12), std::optional<bool>(false));

        // The server goes away: no answer from then on.
        server.terminate();
        server.waitForFinished();
        EXPECT_FALSE(keyboard.isDown(platform::XKeyboard::kF12).has_value());
        EXPECT_FALSE(keyboard.isConnected());
    }
}

} // namespace
} // namespace trophalia::test
