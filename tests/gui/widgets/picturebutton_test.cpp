#include "gui/widgets/picturebutton.h"

#include <QAccessible>
#include <QApplication>
#include <QEnterEvent>
#include <QImage>
#include <QPainter>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace trophalia {
namespace {

// A button of 24 x 24 on its own window, with an opaque red picture.
struct ButtonOnWindow
{
    explicit ButtonOnWindow(const QPixmap &picture)
    {
        window.resize(60, 40);
        button = new PictureButton(&window);
        button->setGeometry(10, 8, 24, 24);
        button->setPixmap(picture);
        button->setAccessibleName(u"Close"_s);
        window.show();
        window.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
    }
    QWidget window;
    PictureButton *button = nullptr;
};

QPixmap redPicture(int pixels, qreal ratio)
{
    QPixmap picture(pixels, pixels);
    picture.fill(Qt::red);
    picture.setDevicePixelRatio(ratio);
    return picture;
}

// Space, Return and Enter press the focused button once each, as a click does; a disabled button
// takes none of them.
TEST(PictureButton, SpaceReturnAndEnterPressItAsAClickDoes)
{
    ButtonOnWindow on(redPicture(24, 1));
    QSignalSpy clicks(on.button, &PictureButton::clicked);
    on.button->setFocus(Qt::TabFocusReason);
    ASSERT_TRUE(on.button->hasFocus());
    for (const Qt::Key key : {Qt::Key_Space, Qt::Key_Return, Qt::Key_Enter}) {
        const qsizetype before = clicks.size();
        QTest::keyClick(on.button, key);
        QTRY_COMPARE(clicks.size(), before + 1);
    }
    QTest::keyClick(on.button, Qt::Key_A);
    QTest::qWait(150);
    EXPECT_EQ(clicks.size(), 3);
    on.button->setEnabled(false);
    QTest::keyClick(on.button, Qt::Key_Space);
    QTest::keyClick(on.button, Qt::Key_Return);
    QTest::qWait(150);
    EXPECT_EQ(clicks.size(), 3);
}

// To a screen reader the button is a push button with its name and description, and pressing it
// there clicks it.
TEST(PictureButton, IsAPushButtonThatAScreenReaderCanPress)
{
    ButtonOnWindow on(redPicture(24, 1));
    on.button->setToolTip(u"Close the window"_s);
    QSignalSpy clicks(on.button, &PictureButton::clicked);
    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(on.button);
    ASSERT_NE(accessible, nullptr);
    EXPECT_EQ(accessible->role(), QAccessible::Button);
    EXPECT_EQ(accessible->text(QAccessible::Name), u"Close"_s);
    EXPECT_TRUE(accessible->state().focusable);
    ASSERT_NE(accessible->actionInterface(), nullptr);
    accessible->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QTRY_COMPARE(clicks.size(), 1);
}

// Drawn at a device pixel ratio of 2 (QT_SCALE_FACTOR=2), a picture made for that ratio fills its
// button in every state: placed by its size on screen, not by its pixels.
TEST(PictureButton, APictureForScaleTwoFillsItsButtonInEveryState)
{
    ButtonOnWindow on(redPicture(48, 2));
    struct State
    {
        const char *name;
        std::function<void(PictureButton *)> enter;
    };
    const State states[] = {
        {"normal", [](PictureButton *) {}},
        {"hovered",
         [](PictureButton *b) {
             QEnterEvent enter(QPointF(12, 12), QPointF(12, 12), b->mapToGlobal(QPointF(12, 12)));
             QApplication::sendEvent(b, &enter);
         }},
        {"pressed", [](PictureButton *b) { b->setDown(true); }},
        {"disabled", [](PictureButton *b) { b->setEnabled(false); }},
        {"focused", [](PictureButton *b) { b->setFocus(Qt::TabFocusReason); }},
    };
    for (const State &state : states) {
        on.button->setEnabled(true);
        on.button->setDown(false);
        state.enter(on.button);
        QImage image(QSize(48, 48), QImage::Format_ARGB32_Premultiplied);
        image.setDevicePixelRatio(2);
        image.fill(Qt::transparent);
        on.button->render(&image);
        // Well inside each quarter of the button: the picture, opaque.
        for (const QPoint at : {QPoint(8, 8), QPoint(40, 8), QPoint(8, 40), QPoint(40, 40), QPoint(24, 24)})
            EXPECT_EQ(qAlpha(image.pixel(at)), 255) << state.name << " at " << at.x() << "," << at.y();
        if (QLatin1StringView(state.name) != "disabled") {
            EXPECT_GT(qRed(image.pixel(24, 24)), 200) << state.name;
        }
    }
}

// Keyboard focus draws a mark around the picture; without focus the same place shows the picture.
TEST(PictureButton, KeyboardFocusIsMarked)
{
    ButtonOnWindow on(redPicture(24, 1));
    const auto edge = [&on] {
        QImage image(QSize(24, 24), QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        on.button->render(&image);
        return image.pixel(1, 12);
    };
    on.window.setFocus();
    const QRgb without = edge();
    on.button->setFocus(Qt::TabFocusReason);
    EXPECT_NE(edge(), without);
}

} // namespace
} // namespace trophalia
