/*
 * Drives a ScoreBox with key clicks, clipboard pastes and an input-method commit, and records what
 * it reports. Each key press must replace the whole text with the one character typed and emit it
 * through keyPressed. Text set by code changes the box without any key press. seenOf wraps every
 * action so both signals are captured in order, and paste routes text through the system clipboard
 * and Ctrl+V.
 */
#include "gui/widgets/scorebox.h"

#include <QApplication>
#include <QClipboard>
#include <QInputMethodEvent>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>

using namespace Qt::StringLiterals;

namespace trophalia::test {
namespace {

// What a screen sees of an action: every key press the box reports (keyPressed) and every change
// of its text (textChanged), in order.
struct Seen
{
    QStringList keyPresses;
    QStringList texts;
};

Seen seenOf(ScoreBox &box, const std::function<void()> &action)
{
    Seen seen;
    // The lambdas hold seen by reference, so both connections are dropped before seen is returned.
    const auto presses = QObject::connect(&box, &ScoreBox::keyPressed, [&](const QString &score) { seen.keyPresses << score; });
    const auto texts = QObject::connect(&box, &QLineEdit::textChanged, [&](const QString &text) { seen.texts << text; });
    action();
    QObject::disconnect(presses);
    QObject::disconnect(texts);
    return seen;
}

void paste(ScoreBox &box, const QString &text)
{
    // Uses the application-wide clipboard, so whatever it held before is replaced.
    QGuiApplication::clipboard()->setText(text);
    QTest::keyClick(&box, Qt::Key_V, Qt::ControlModifier);
}

TEST(ScoreBoxTest, EachKeyPressIsOneChangeStraightToItsCharacter)
{
    // Each case starts from a given text, runs one action, and names the keyPressed values and
    // final text expected. For "two characters", start "1" and typing "12" reports "1" then "2"
    // and ends at "2", since each press replaces the text rather than appending to it.
    const struct
    {
        const char *what;
        QString start;
        std::function<void(ScoreBox &)> action;
        QStringList keyPresses; // what the box reports, one a key press
        QString end;
    } cases[] = {
        {"a digit into \"-\"", u"-"_s, [](ScoreBox &b) { QTest::keyClick(&b, Qt::Key_3); }, {u"3"_s}, u"3"_s},
        {"a digit into an empty box", QString(), [](ScoreBox &b) { QTest::keyClick(&b, Qt::Key_3); }, {u"3"_s}, u"3"_s},
        // Still a key press: after an unlock it is the change that locks again.
        {"the same digit again", u"3"_s, [](ScoreBox &b) { QTest::keyClick(&b, Qt::Key_3); }, {u"3"_s}, u"3"_s},
        {"two characters", u"1"_s, [](ScoreBox &b) { QTest::keyClicks(&b, u"12"_s); }, {u"1"_s, u"2"_s}, u"2"_s},
        {"a double quote", u"4"_s, [](ScoreBox &b) { QTest::keyClick(&b, Qt::Key_QuoteDbl, Qt::ShiftModifier); },
         {QString()}, QString()},
        {"backspace", u"5"_s, [](ScoreBox &b) { QTest::keyClick(&b, Qt::Key_Backspace); }, {QString()}, QString()},
        {"delete with the caret at the start", u"5"_s,
         [](ScoreBox &b) {
             // The caret otherwise sits after the text, where Delete would have nothing to remove.
             b.setCursorPosition(0);
             QTest::keyClick(&b, Qt::Key_Delete);
         },
         {QString()}, QString()},
        {"backspace in an empty box", QString(), [](ScoreBox &b) { QTest::keyClick(&b, Qt::Key_Backspace); }, {}, QString()},
        {"enter", u"6"_s, [](ScoreBox &b) { QTest::keyClick(&b, Qt::Key_Return); }, {}, u"6"_s},
        {"escape", u"6"_s, [](ScoreBox &b) { QTest::keyClick(&b, Qt::Key_Escape); }, {}, u"6"_s},
        {"select all and copy", u"6"_s,
         [](ScoreBox &b) {
             QTest::keyClick(&b, Qt::Key_A, Qt::ControlModifier);
             QTest::keyClick(&b, Qt::Key_C, Qt::ControlModifier);
         },
         {}, u"6"_s},
        {"undo after typing", u"-"_s,
         [](ScoreBox &b) {
             QTest::keyClick(&b, Qt::Key_7);
             // Undo must not bring the dash back: only the typed 7 is reported, and it stays.
             QTest::keyClick(&b, Qt::Key_Z, Qt::ControlModifier);
         },
         {u"7"_s}, u"7"_s},
        // Pasting types the pasted value once the blanks around it are gone; anything longer than
        // one character leaves the box alone.
        {"pasting a digit and a blank", u"-"_s, [](ScoreBox &b) { paste(b, u"3 "_s); }, {u"3"_s}, u"3"_s},
        {"pasting a digit with a line end", u"-"_s, [](ScoreBox &b) { paste(b, u"\t3\r\n"_s); }, {u"3"_s}, u"3"_s},
        {"pasting two digits", u"1"_s, [](ScoreBox &b) { paste(b, u"12"_s); }, {}, u"1"_s},
        {"pasting blanks only", u"1"_s, [](ScoreBox &b) { paste(b, u"  "_s); }, {}, u"1"_s},
        {"pasting a double quote", u"8"_s, [](ScoreBox &b) { paste(b, u"\""_s); }, {QString()}, QString()},
        {"cutting", u"9"_s,
         [](ScoreBox &b) {
             b.selectAll();
             QTest::keyClick(&b, Qt::Key_X, Qt::ControlModifier);
         },
         {QString()}, QString()},
        {"a composed character", u"1"_s,
         [](ScoreBox &b) {
             QInputMethodEvent event;
             // A composed character arrives as one commit and counts as one key press, like a
             // typed key.
             event.setCommitString(u"\u00e9"_s);
             QApplication::sendEvent(&b, &event);
         },
         {u"\u00e9"_s}, u"\u00e9"_s},
    };
    for (const auto &c : cases) {
        ScoreBox box;
        box.setText(c.start);
        // Puts the caret after the start text so Backspace has a character before it.
        box.setCursorPosition(box.text().size());
        const Seen seen = seenOf(box, [&] { c.action(box); });
        EXPECT_EQ(seen.keyPresses, c.keyPresses) << c.what;
        EXPECT_EQ(box.text(), c.end) << c.what;
        // No moment shows the box emptied on the way to a character.
        if (!c.end.isEmpty()) {
            // A replacement done as clear-then-insert would emit an empty text first; this check
            // catches it.
            EXPECT_FALSE(seen.texts.contains(QString())) << c.what;
        }
    }
}

TEST(ScoreBoxTest, TheScreensOwnTextIsNoKeyPress)
{
    ScoreBox box;
    const Seen seen = seenOf(box, [&] {
        // Text set by the program emits textChanged twice but never keyPressed.
        box.setText(u"-"_s);
        box.setText(u"2"_s);
    });
    EXPECT_EQ(seen.keyPresses, QStringList());
    EXPECT_EQ(seen.texts, (QStringList{u"-"_s, u"2"_s}));
}

} // namespace
} // namespace trophalia::test
