/*
 * A frameless top-level window that paints black and then its background picture, and sets its Tab
 * order by reading order each time it is shown. A left-button drag on its own surface moves it.
 */
#include "gui/widgets/shapedwindow.h"

#include "gui/widgets/keyboard.h"

#include <QMouseEvent>
#include <QPainter>

namespace trophalia {

ShapedWindow::ShapedWindow(QWidget *parent) : QWidget(parent, Qt::Window | Qt::FramelessWindowHint)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void ShapedWindow::setBackgroundPicture(const QPixmap &picture)
{
    background_ = picture;
    update();
}

void ShapedWindow::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // Run after the base show, so the controls are in place; firstTabStops leads the order.
    setReadingTabOrder(this, firstTabStops());
}

void ShapedWindow::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    // Black fills what the picture leaves uncovered, since the window paints opaquely.
    painter.fillRect(rect(), Qt::black);
    painter.drawPixmap(0, 0, background_);
}

void ShapedWindow::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton) {
        // Keeping the pointer's offset from the frame corner lets the window follow the pointer
        // without jumping.
        dragOffset_ = event->globalPosition().toPoint() - frameGeometry().topLeft();
        event->accept();
        return;
    }
    QWidget::mousePressEvent(event);
}

void ShapedWindow::mouseMoveEvent(QMouseEvent *event)
{
    if (dragOffset_ && (event->buttons() & Qt::LeftButton)) {
        move(event->globalPosition().toPoint() - *dragOffset_);
        event->accept();
        return;
    }
    QWidget::mouseMoveEvent(event);
}

void ShapedWindow::mouseReleaseEvent(QMouseEvent *event)
{
    dragOffset_.reset();
    QWidget::mouseReleaseEvent(event);
}

} // namespace trophalia
