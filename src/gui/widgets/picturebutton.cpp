#include "gui/widgets/picturebutton.h"

#include "gui/widgets/controls.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>

namespace trophalia {

QCursor handCursor()
{
    // Made once, and kept to the end of the run: every picture button of every window takes it.
    static const QCursor *hand = [] {
        const QPixmap picture = shellPicture(u"hand");
        return picture.isNull() ? new QCursor(Qt::PointingHandCursor) : new QCursor(picture, 9, 2);
    }();
    return *hand;
}

PictureButton::PictureButton(QWidget *parent) : QLabel(parent)
{
    setCursor(handCursor());
    setAlignment(Qt::AlignCenter);
}

void PictureButton::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton) {
        pressed_ = true;
        update();
    }
    event->accept();
}

void PictureButton::mouseReleaseEvent(QMouseEvent *event)
{
    const bool wasPressed = pressed_;
    pressed_ = false;
    update();
    if (wasPressed && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        Q_EMIT clicked();
    event->accept();
}

void PictureButton::enterEvent(QEnterEvent *event)
{
    hovered_ = true;
    update();
    QLabel::enterEvent(event);
}

void PictureButton::leaveEvent(QEvent *event)
{
    hovered_ = false;
    update();
    QLabel::leaveEvent(event);
}

void PictureButton::paintEvent(QPaintEvent *event)
{
    if (!pressed_ && !hovered_) {
        QLabel::paintEvent(event);
        return;
    }
    // A pressed button sinks by a pixel; a hovered one glows faintly.
    QPainter painter(this);
    const QPixmap picture = pixmap();
    const QPoint at((width() - picture.width()) / 2 + (pressed_ ? 1 : 0),
                    (height() - picture.height()) / 2 + (pressed_ ? 1 : 0));
    painter.drawPixmap(at, picture);
    if (hovered_ && !pressed_) {
        painter.setCompositionMode(QPainter::CompositionMode_Plus);
        painter.setOpacity(0.18);
        painter.drawPixmap(at, picture);
    }
}

} // namespace trophalia
