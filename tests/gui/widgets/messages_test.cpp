#include "gui/widgets/messages.h"

#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QWidget>

#include <gtest/gtest.h>

#include <memory>

using namespace Qt::StringLiterals;

namespace trophalia::test {
namespace {

TEST(Messages, ABoxOverADressedWindowKeepsReadableText)
{
    // The main menu writes its labels in a light colour over its dark picture; a box it opens must
    // not inherit that on its own light background.
    QWidget menu;
    menu.setStyleSheet(u"QLabel { color: #f4f1e6; } QPushButton { color: #f4f1e6; }"_s);
    QMessageBox *box = messageBox(&menu, u"No matches on 13/12"_s, false);
    box->ensurePolished();
    auto *label = box->findChild<QLabel *>(u"qt_msgbox_label"_s);
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->text(), u"No matches on 13/12"_s);
    label->ensurePolished();
    const QColor text = label->palette().color(QPalette::WindowText);
    const QColor background = box->palette().color(QPalette::Window);
    EXPECT_GT(std::abs(text.lightness() - background.lightness()), 100)
        << text.name().toStdString() << " on " << background.name().toStdString();
    EXPECT_EQ(box->standardButtons(), QMessageBox::Ok);
    EXPECT_EQ(messageBox(&menu, u"Sure?"_s, true)->standardButtons(), QMessageBox::Yes | QMessageBox::No);
}

// No rule of a window's style sheet reaches its box (not a colour, not a size), the text shows as
// written, and the box still goes with its window.
TEST(Messages, ABoxWearsTheDesktopsLookAndGoesWithItsWindow)
{
    auto menu = std::make_unique<QWidget>();
    menu->setStyleSheet(u"QLabel { color: #f4f1e6; font-size: 31px; } QPushButton { color: #f4f1e6; }"_s);
    QPointer<QMessageBox> box = messageBox(menu.get(), u"<b>No</b> matches"_s, false);
    box->ensurePolished();
    auto *label = box->findChild<QLabel *>(u"qt_msgbox_label"_s);
    ASSERT_NE(label, nullptr);
    label->ensurePolished();
    EXPECT_NE(label->palette().color(QPalette::WindowText), QColor(0xf4, 0xf1, 0xe6));
    EXPECT_NE(label->font().pixelSize(), 31);
    EXPECT_EQ(label->textFormat(), Qt::PlainText);
    EXPECT_EQ(box->text(), u"<b>No</b> matches"_s);
    menu.reset();
    EXPECT_TRUE(box.isNull());
}

} // namespace
} // namespace trophalia::test
