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

// Every change of the box, in order, as a screen following textChanged sees it.
QStringList changesOf(ScoreBox &box, const std::function<void()> &action)
{
    QStringList seen;
    const auto connection = QObject::connect(&box, &QLineEdit::textChanged, [&](const QString &text) { seen << text; });
    action();
    QObject::disconnect(connection);
    return seen;
}

TEST(ScoreBoxTest, EachWayIntoTheBoxGivesTheChangesTheKeyRulesImply)
{
    const struct
    {
        const char *what;
        QString start;
        std::function<void(ScoreBox &)> action;
        QStringList changes;
    } cases[] = {
        {"a digit into \"-\"", u"-"_s, [](ScoreBox &b) { QTest::keyClick(&b, Qt::Key_3); }, {QString(), u"3"_s}},
        {"a digit into an empty box", QString(), [](ScoreBox &b) { QTest::keyClick(&b, Qt::Key_3); }, {u"3"_s}},
        {"the same digit again", u"3"_s, [](ScoreBox &b) { QTest::keyClick(&b, Qt::Key_3); }, {QString(), u"3"_s}},
        {"a second character", u"1"_s, [](ScoreBox &b) { QTest::keyClicks(&b, u"2"_s); }, {QString(), u"2"_s}},
        {"a double quote", u"4"_s, [](ScoreBox &b) { QTest::keyClick(&b, Qt::Key_QuoteDbl, Qt::ShiftModifier); }, {QString()}},
        {"backspace", u"5"_s, [](ScoreBox &b) { QTest::keyClick(&b, Qt::Key_Backspace); }, {QString()}},
        {"delete with the caret at the start", u"5"_s,
         [](ScoreBox &b) {
             b.setCursorPosition(0);
             QTest::keyClick(&b, Qt::Key_Delete);
         },
         {QString()}},
        {"backspace in an empty box", QString(), [](ScoreBox &b) { QTest::keyClick(&b, Qt::Key_Backspace); }, {}},
        {"enter", u"6"_s, [](ScoreBox &b) { QTest::keyClick(&b, Qt::Key_Return); }, {}},
        {"escape", u"6"_s, [](ScoreBox &b) { QTest::keyClick(&b, Qt::Key_Escape); }, {}},
        {"select all and copy", u"6"_s,
         [](ScoreBox &b) {
             QTest::keyClick(&b, Qt::Key_A, Qt::ControlModifier);
             QTest::keyClick(&b, Qt::Key_C, Qt::ControlModifier);
         },
         {}},
        {"undo after typing", u"-"_s,
         [](ScoreBox &b) {
             QTest::keyClick(&b, Qt::Key_7);
             QTest::keyClick(&b, Qt::Key_Z, Qt::ControlModifier);
         },
         {QString(), u"7"_s}},
        {"pasting two digits", u"-"_s,
         [](ScoreBox &b) {
             QGuiApplication::clipboard()->setText(u"12"_s);
             QTest::keyClick(&b, Qt::Key_V, Qt::ControlModifier);
         },
         {QString(), u"2"_s}},
        {"pasting a digit with a line end", u"-"_s,
         [](ScoreBox &b) {
             QGuiApplication::clipboard()->setText(u"3\r\n"_s);
             QTest::keyClick(&b, Qt::Key_V, Qt::ControlModifier);
         },
         {QString(), u"3"_s}},
        {"pasting a double quote", u"8"_s,
         [](ScoreBox &b) {
             QGuiApplication::clipboard()->setText(u"\""_s);
             QTest::keyClick(&b, Qt::Key_V, Qt::ControlModifier);
         },
         {QString()}},
        {"cutting", u"9"_s,
         [](ScoreBox &b) {
             b.selectAll();
             QTest::keyClick(&b, Qt::Key_X, Qt::ControlModifier);
         },
         {QString()}},
        {"a composed character", u"1"_s,
         [](ScoreBox &b) {
             QInputMethodEvent event;
             event.setCommitString(u"\u00e9"_s);
             QApplication::sendEvent(&b, &event);
         },
         {QString(), u"\u00e9"_s}},
    };
    for (const auto &c : cases) {
        ScoreBox box;
        box.setText(c.start);
        box.setCursorPosition(box.text().size());
        const QStringList changes = changesOf(box, [&] { c.action(box); });
        EXPECT_EQ(changes, c.changes) << c.what;
        EXPECT_EQ(box.text(), c.changes.isEmpty() ? c.start : c.changes.last()) << c.what;
    }
}

TEST(ScoreBoxTest, TheCharacterStillEntersWhenTheEmptyingDisabledTheBox)
{
    // A screen may lock its boxes on the emptying (the count reaches its total): the key press's
    // character still enters and is seen as a change.
    ScoreBox box;
    box.setText(u"-"_s);
    QObject::connect(&box, &QLineEdit::textChanged, [&](const QString &text) {
        if (text.isEmpty())
            box.setEnabled(false);
    });
    const QStringList changes = changesOf(box, [&] { QTest::keyClick(&box, Qt::Key_2); });
    EXPECT_EQ(changes, (QStringList{QString(), u"2"_s}));
    EXPECT_FALSE(box.isEnabled());
}

} // namespace
} // namespace trophalia::test
