#include "gui/widgets/messages.h"

#include <QLabel>
#include <QMessageBox>
#include <QWidget>

#include <gtest/gtest.h>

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

} // namespace
} // namespace trophalia::test
