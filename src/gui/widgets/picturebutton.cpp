#include "gui/widgets/picturebutton.h"

#include "gui/widgets/controls.h"

#include <QKeyEvent>
#include <QPainter>
#include <QPixmap>
#include <QStyle>
#include <QStyleOption>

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

void drawFocusMark(QPainter &painter, const QRectF &rect)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(Qt::NoBrush);
    const QRectF line = rect.adjusted(1, 1, -1, -1);
    const qreal radius = std::min<qreal>(5, std::min(line.width(), line.height()) / 3);
    painter.setPen(QPen(QColor(13, 38, 20, 200), 3));
    painter.drawRoundedRect(line, radius, radius);
    painter.setPen(QPen(QColor(0xff, 0xe7, 0x9a), 1.5));
    painter.drawRoundedRect(line, radius, radius);
    painter.restore();
}

PictureButton::PictureButton(QWidget *parent) : QAbstractButton(parent)
{
    setCursor(handCursor());
    setFocusPolicy(Qt::StrongFocus);
}

void PictureButton::setPixmap(const QPixmap &picture)
{
    picture_ = picture;
    updateGeometry();
    update();
}

QSize PictureButton::sizeHint() const
{
    return picture_.deviceIndependentSize().toSize();
}

void PictureButton::keyPressEvent(QKeyEvent *event)
{
    // Space is the button's own key; Return and Enter press it too, as they do a dialog's button.
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && event->modifiers() == Qt::NoModifier
        && !event->isAutoRepeat()) {
        animateClick();
        event->accept();
        return;
    }
    QAbstractButton::keyPressEvent(event);
}

void PictureButton::enterEvent(QEnterEvent *event)
{
    hovered_ = true;
    update();
    QAbstractButton::enterEvent(event);
}

void PictureButton::leaveEvent(QEvent *event)
{
    hovered_ = false;
    update();
    QAbstractButton::leaveEvent(event);
}

void PictureButton::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    if (!picture_.isNull()) {
        const bool sunk = isDown();
        // Placed by its size on screen, not by its pixels: a picture made for a scale factor of 2
        // has twice the pixels in the same place.
        const QSizeF size = picture_.deviceIndependentSize();
        const QPointF at((width() - size.width()) / 2 + (sunk ? 1 : 0), (height() - size.height()) / 2 + (sunk ? 1 : 0));
        const QRectF target(at, size);
        if (isEnabled()) {
            painter.drawPixmap(target, picture_, picture_.rect());
            if (hovered_ && !sunk) {
                // A hovered button glows faintly.
                painter.setCompositionMode(QPainter::CompositionMode_Plus);
                painter.setOpacity(0.18);
                painter.drawPixmap(target, picture_, picture_.rect());
            }
        } else {
            QStyleOption option;
            option.initFrom(this);
            const QPixmap greyed = style()->generatedIconPixmap(QIcon::Disabled, picture_, &option);
            painter.drawPixmap(target, greyed, greyed.rect());
        }
    }
    if (hasFocus()) {
        painter.setOpacity(1);
        painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
        drawFocusMark(painter, rect());
    }
}

} // namespace trophalia
