#include "gui/widgets/windowplacement.h"

#include <QApplication>
#include <QCursor>
#include <QDialog>
#include <QScreen>
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <array>
#include <optional>

namespace trophalia {

namespace {

// The space left between a window and the one that opened it.
constexpr int kGap = 8;

// `rect` moved the least into `available`; a rectangle larger than it keeps its top or left
// edge on the area's.
QRect movedIntoView(QRect rect, const QRect &available)
{
    if (rect.right() > available.right())
        rect.moveRight(available.right());
    if (rect.left() < available.left())
        rect.moveLeft(available.left());
    if (rect.bottom() > available.bottom())
        rect.moveBottom(available.bottom());
    if (rect.top() < available.top())
        rect.moveTop(available.top());
    return rect;
}

qint64 overlapArea(const QRect &a, const QRect &b)
{
    const QRect common = a.intersected(b);
    return common.isEmpty() ? 0 : qint64(common.width()) * common.height();
}

// The four places beside `beside`: right, left, below, above, each slid along that side into view.
std::array<QRect, 4> placesBeside(QSize size, const QRect &beside, const QRect &available)
{
    auto slid = [&](QPoint corner, bool alongVertical) {
        QRect rect(corner, size);
        const QRect inView = movedIntoView(rect, available);
        if (alongVertical)
            rect.moveTop(inView.top());
        else
            rect.moveLeft(inView.left());
        return rect;
    };
    return {
        slid(QPoint(beside.right() + 1 + kGap, beside.top()), true),
        slid(QPoint(beside.left() - kGap - size.width(), beside.top()), true),
        slid(QPoint(beside.left(), beside.bottom() + 1 + kGap), false),
        slid(QPoint(beside.left(), beside.top() - kGap - size.height()), false),
    };
}

} // namespace

QPoint placementOver(QSize size, const QRect &opener, const QRect &available)
{
    QRect rect(QPoint(0, 0), size);
    rect.moveCenter(opener.center());
    return movedIntoView(rect, available).topLeft();
}

QPoint placementBeside(QSize size, const QRect &opener, const QRect &control, const QRect &available)
{
    for (const QRect &place : placesBeside(size, opener, available)) {
        if (available.contains(place) && !place.intersects(opener))
            return place.topLeft();
    }
    // No room beside the opener: somewhere in view that leaves the control free, covering as
    // little of the opener as can be.
    if (!control.isEmpty()) {
        std::optional<QRect> best;
        for (const QRect &place : placesBeside(size, control, available)) {
            const QRect inView = movedIntoView(place, available);
            if (!available.contains(inView) || inView.intersects(control))
                continue;
            if (!best || overlapArea(inView, opener) < overlapArea(*best, opener))
                best = inView;
        }
        if (best)
            return best->topLeft();
    }
    return placementOver(size, opener, available);
}

void placeBesideOpener(QWidget *window, const QWidget *opener, const QWidget *control)
{
    if (window == nullptr)
        return;
    if (opener == nullptr) {
        // Nothing opened it (the first window, a test): the middle of the screen.
        if (const QScreen *screen = QGuiApplication::primaryScreen()) {
            if (!window->testAttribute(Qt::WA_Resized))
                window->adjustSize();
            const QRect available = screen->availableGeometry();
            window->move(placementOver(window->size(), available, available));
        }
        return;
    }
    const QWidget *openerWindow = opener->window();
    if (openerWindow == window)
        return;
    if (!window->testAttribute(Qt::WA_Resized))
        window->adjustSize();
    QScreen *screen = openerWindow->screen();
    const QRect available = screen ? screen->availableGeometry() : QRect();
    QRect controlArea;
    if (control && control->window() == openerWindow && control != openerWindow)
        controlArea = QRect(control->mapToGlobal(QPoint(0, 0)), control->size());
    QSize size = window->frameGeometry().size().expandedTo(window->size());
    const QPoint corner = available.isValid()
        ? placementBeside(size, openerWindow->frameGeometry(), controlArea, available)
        : openerWindow->frameGeometry().topRight() + QPoint(kGap, 0);
    window->move(corner);
}

Opener currentOpener()
{
    Opener opener;
    opener.window = QApplication::activeWindow();
    if (opener.window == nullptr)
        return opener;
    QWidget *pointed = QApplication::widgetAt(QCursor::pos());
    if (pointed && pointed->window() == opener.window && pointed != opener.window)
        opener.control = pointed;
    else
        opener.control = opener.window->focusWidget();
    return opener;
}

void keepDesktopLook(QDialog *dialog, QWidget *opener)
{
    if (dialog == nullptr || opener == nullptr)
        return;
    QWidget *openerWindow = opener->window();
    dialog->adjustSize();
    if (QScreen *screen = openerWindow->screen())
        dialog->move(placementOver(dialog->size(), openerWindow->frameGeometry(), screen->availableGeometry()));
    // The desktop keeps the dialog above the window it belongs to.
    if (QWindow *parentWindow = openerWindow->windowHandle()) {
        dialog->winId();
        if (QWindow *own = dialog->windowHandle())
            own->setTransientParent(parentWindow);
    }
    // Goes with the opener, as a child would; an answered dialog that deleted itself is gone from
    // this connection already.
    QObject::connect(opener, &QObject::destroyed, dialog, [dialog] { delete dialog; });
}

} // namespace trophalia
