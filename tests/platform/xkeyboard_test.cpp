#include "platform/xkeyboard.h"

#include <QDeadlineTimer>
#include <QProcess>
#include <QStandardPaths>
#include <QThread>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace trophalia::test {
namespace {

TEST(KeyPressLog, APressCountsOnceAtTheNextLookWhateverHappenedInBetween)
{
    const std::vector<unsigned char> f12 = {96};
    const std::vector<unsigned char> f12OnTwoKeys = {96, 200};
    const struct
    {
        const char *what;
        std::vector<std::pair<bool, unsigned>> events; // pressed (else released), keycode
        std::vector<unsigned char> looked;
        bool pressed;
    } cases[] = {
        {"nothing", {}, f12, false},
        {"pressed and released between two looks", {{true, 96}, {false, 96}}, f12, true},
        {"still held", {{true, 96}}, f12, true},
        {"another key", {{true, 97}, {false, 97}}, f12, false},
        {"the second key of the keysym", {{true, 200}, {false, 200}}, f12OnTwoKeys, true},
        {"a keycode beyond the table", {{true, 300}, {false, 300}}, f12, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        platform::KeyPressLog log;
        for (const auto &[pressed, keycode] : c.events) {
            if (pressed)
                log.press(keycode);
            else
                log.release(keycode);
        }
        EXPECT_EQ(log.takePressed(c.looked), c.pressed);
        EXPECT_FALSE(log.takePressed(c.looked)); // the look forgot it
    }
}

TEST(KeyPressLog, AHeldKeyCountsOnceAndAgainOnlyAfterItsRelease)
{
    const std::vector<unsigned char> f12 = {96};
    platform::KeyPressLog log;
    log.press(96);
    EXPECT_TRUE(log.takePressed(f12));
    log.press(96); // the server repeats the press of a key held down
    log.press(96);
    EXPECT_FALSE(log.takePressed(f12));
    log.release(96);
    EXPECT_FALSE(log.takePressed(f12));
    log.press(96);
    log.release(96);
    log.press(96);
    log.release(96);
    EXPECT_TRUE(log.takePressed(f12));
    // Another key's press waits for a look at that key.
    log.press(97);
    EXPECT_FALSE(log.takePressed(f12));
    EXPECT_TRUE(log.takePressed({97}));
}

TEST(XKeyboard, WithoutAnXServerThereIsNoAnswer)
{
    platform::XKeyboard keyboard(u"/nonexistent/trophalia-display:0"_s);
    EXPECT_FALSE(keyboard.isConnected());
    EXPECT_FALSE(keyboard.isDown(platform::XKeyboard::kF12).has_value());
    EXPECT_FALSE(keyboard.pressedSinceLastLook(platform::XKeyboard::kF12).has_value());
}

// A virtual X server of the test's own, and key presses sent to it through its test extension, as a
// user would press keys in another program's window.
class XKeyboardOnAServer : public ::testing::Test
{
protected:
    void SetUp() override
    {
        const QString xvfb = QStandardPaths::findExecutable(u"Xvfb"_s);
        xdotool_ = QStandardPaths::findExecutable(u"xdotool"_s);
        if (xvfb.isEmpty() || xdotool_.isEmpty())
            GTEST_SKIP() << "needs Xvfb and xdotool";
        server.start(xvfb, {u"-displayfd"_s, u"1"_s, u"-nolisten"_s, u"tcp"_s, u"-screen"_s, u"0"_s, u"320x200x24"_s});
        ASSERT_TRUE(server.waitForStarted());
        QByteArray number;
        const QDeadlineTimer deadline(20000);
        while (!number.contains('\n') && !deadline.hasExpired()) {
            server.waitForReadyRead(100);
            number += server.readAllStandardOutput();
        }
        ASSERT_TRUE(number.contains('\n')) << "Xvfb did not start";
        display = u":"_s + QString::fromLatin1(number.trimmed());
    }
    void TearDown() override
    {
        server.terminate();
        server.waitForFinished();
    }

    // xdotool ACTION KEY on the server (keydown, keyup, key: a press and its release at once).
    bool xdo(const QString &action, const QString &key = u"F12"_s)
    {
        QProcess tool;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(u"DISPLAY"_s, display);
        tool.setProcessEnvironment(environment);
        tool.start(xdotool_, {action, key});
        return tool.waitForFinished(10000) && tool.exitCode() == 0;
    }

    // Looks until a press is seen, for the events on their way from the server.
    static bool pressSeen(platform::XKeyboard &keyboard)
    {
        const QDeadlineTimer deadline(5000);
        while (!deadline.hasExpired()) {
            if (keyboard.pressedSinceLastLook(platform::XKeyboard::kF12).value_or(false))
                return true;
            QThread::msleep(10);
        }
        return false;
    }

    QProcess server;
    QString display;

private:
    QString xdotool_;
};

TEST_F(XKeyboardOnAServer, SeesF12DownWhereverTheFocusIs)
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

TEST_F(XKeyboardOnAServer, APressAndReleaseBetweenTwoLooksIsSeen)
{
    platform::XKeyboard keyboard(display);
    ASSERT_TRUE(keyboard.isConnected());
    ASSERT_TRUE(keyboard.seesEveryPress());
    EXPECT_EQ(keyboard.pressedSinceLastLook(platform::XKeyboard::kF12), std::optional<bool>(false));

    // Down and up again before the next look: the key is up when it is looked at.
    ASSERT_TRUE(xdo(u"key"_s));
    EXPECT_EQ(keyboard.isDown(platform::XKeyboard::kF12), std::optional<bool>(false));
    EXPECT_TRUE(pressSeen(keyboard));
    EXPECT_EQ(keyboard.pressedSinceLastLook(platform::XKeyboard::kF12), std::optional<bool>(false));

    // Another key is not F12; F12 held down counts once.
    ASSERT_TRUE(xdo(u"key"_s, u"F1"_s));
    ASSERT_TRUE(xdo(u"keydown"_s));
    EXPECT_TRUE(pressSeen(keyboard));
    QThread::msleep(100);
    EXPECT_EQ(keyboard.pressedSinceLastLook(platform::XKeyboard::kF12), std::optional<bool>(false));
    ASSERT_TRUE(xdo(u"keyup"_s));

    // The server goes away: no answer from then on.
    server.terminate();
    server.waitForFinished();
    const QDeadlineTimer deadline(5000);
    while (keyboard.pressedSinceLastLook(platform::XKeyboard::kF12).has_value() && !deadline.hasExpired())
        QThread::msleep(10);
    EXPECT_FALSE(keyboard.isConnected());
}

} // namespace
} // namespace trophalia::test
