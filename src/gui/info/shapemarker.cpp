/*
 * Draws a marker as a rounded rectangle in its fill colour with a thin dark border. It ignores the
 * mouse until made clickable; after that, a left-button release inside it emits clicked.
 */
#include "gui/info/shapemarker.h"

#include <QMouseEvent>
#include <QPainter>

namespace trophalia {

ShapeMarker::ShapeMarker(QWidget *parent) : QWidget(parent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void ShapeMarker::setFillColor(const QColor &color)
{
    if (fill_ == color)
        return;
    fill_ = color;
    update();
}

void ShapeMarker::setClickable(bool clickable)
{
    setAttribute(Qt::WA_TransparentForMouseEvents, !clickable);
    if (clickable)
        setCursor(Qt::PointingHandCursor);
    else
        unsetCursor();
}

void ShapeMarker::mouseReleaseEvent(QMouseEvent *event)
{
    // A press dragged off the marker before its release does not count.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        Q_EMIT clicked();
    QWidget::mouseReleaseEvent(event);
}

void ShapeMarker::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(20, 20, 20), 1));
    painter.setBrush(fill_);
    // The corner radius is a quarter of the shorter side, 3 pixels for a 12 pixel marker.
    const qreal radius = std::min(width(), height()) / 4.0;
    painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), radius, radius);
}

} // namespace trophalia
