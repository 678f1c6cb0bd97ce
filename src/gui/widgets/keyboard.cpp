/*
 * Gives windows their keyboard behaviour: an Escape shortcut, a tab order that follows the
 * screen's reading order, Return presses on buttons, and tool tips that appear when focus arrives.
 * The tab order is built in three steps. tabStops walks the widget tree for focusable widgets,
 * inReadingOrder groups them into rows by their place in the window, and setReadingTabOrder chains
 * them with QWidget::setTabOrder after any widgets the caller puts first. The Return and tool-tip
 * behaviours are event filters parented to the widget they watch, so they are deleted with it.
 */
#include "gui/widgets/keyboard.h"

#include <QAbstractButton>
#include <QEvent>
#include <QKeyEvent>
#include <QKeySequence>
#include <QPointer>
#include <QShortcut>
#include <QToolTip>
#include <QWidget>

#include <algorithm>

namespace trophalia {

void onEscape(QWidget *window, std::function<void()> action)
{
    // The shortcut is a child of the window and fires only while that window is active, not from
    // other top-level windows.
    auto *shortcut = new QShortcut(QKeySequence(Qt::Key_Escape), window);
    shortcut->setObjectName(QStringLiteral("escape"));
    shortcut->setContext(Qt::WindowShortcut);
    // With the window as context, the connection ends when the window is destroyed.
    QObject::connect(shortcut, &QShortcut::activated, window, std::move(action));
}

void closeOnEscape(QWidget *window, QAbstractButton *closeButton)
{
    // A QPointer, so the lambda sees null rather than a dangling pointer once the button is
    // deleted.
    const QPointer<QAbstractButton> button(closeButton);
    // A close button the window hides (or disables) for a while cannot be pressed, by Escape either.
    onEscape(window, [button] {
        if (button && button->isVisibleTo(button->window()) && button->isEnabled())
            button->click();
    });
}

namespace {

bool isTabStop(const QWidget *widget)
{
    // A widget with a focus proxy counts as a stop even when its own policy lacks TabFocus, since
    // Tab lands on it and is passed on to the proxy.
    return (widget->focusPolicy() & Qt::TabFocus) || widget->focusProxy() != nullptr;
}

void collectTabStops(QWidget *parent, QList<QWidget *> &stops)
{
    for (QObject *object : parent->children()) {
        auto *child = qobject_cast<QWidget *>(object);
        // Separate windows are skipped, and so is the parent's focus proxy, because the parent
        // already stands for it in the list.
        if (!child || child->isWindow() || child == parent->focusProxy())
            continue;
        if (isTabStop(child)) {
            stops.append(child);
            // A compound control's own parts may take Tab apart from it.
            if (child->focusProxy() != nullptr)
                collectTabStops(child, stops);
        } else {
            // A container that takes no focus is searched in its place, so stops inside plain
            // frames are still found.
            collectTabStops(child, stops);
        }
    }
}

QRect placeIn(const QWidget *window, const QWidget *widget)
{
    // Positions in window coordinates, so widgets under different containers can be compared.
    return QRect(widget->mapTo(window, QPoint(0, 0)), widget->size());
}

} // namespace

QList<QWidget *> tabStops(QWidget *window)
{
    QList<QWidget *> stops;
    collectTabStops(window, stops);
    return stops;
}

// Rows are formed against each row's first widget. After sorting by top and then left, a row takes
// every following widget whose top is at or above that first widget's vertical centre, and the row
// is then sorted by left edge. Example: A has top 10 and height 20 (centre 19), B has top 18 and C
// has top 40; A and B share a row because 18 ≤ 19, and C starts the next row.
QList<QWidget *> inReadingOrder(QList<QWidget *> stops)
{
    if (stops.isEmpty())
        return stops;
    // All positions are measured in the window of the first stop.
    QWidget *window = stops.first()->window();
    // A stable sort, so widgets at the same place keep the order in which tabStops found them.
    std::stable_sort(stops.begin(), stops.end(), [window](const QWidget *a, const QWidget *b) {
        const QRect ra = placeIn(window, a);
        const QRect rb = placeIn(window, b);
        return ra.top() != rb.top() ? ra.top() < rb.top() : ra.left() < rb.left();
    });
    QList<QWidget *> ordered;
    auto rowStart = stops.begin();
    while (rowStart != stops.end()) {
        const int middle = placeIn(window, *rowStart).center().y();
        auto rowEnd = std::find_if(rowStart, stops.end(),
                                   [&](const QWidget *w) { return placeIn(window, w).top() > middle; });
        std::stable_sort(rowStart, rowEnd, [window](const QWidget *a, const QWidget *b) {
            return placeIn(window, a).left() < placeIn(window, b).left();
        });
        ordered.append(QList<QWidget *>(rowStart, rowEnd));
        rowStart = rowEnd;
    }
    return ordered;
}

void setReadingTabOrder(QWidget *window, const QList<QWidget *> &first)
{
    QList<QWidget *> rest = tabStops(window);
    // The widgets in `first` lead the order in the caller's sequence; they are removed from the
    // rest so that none appears twice in the chain.
    rest.removeIf([&first](QWidget *w) { return first.contains(w); });
    const QList<QWidget *> order = first + inReadingOrder(rest);
    // Each adjacent pair is linked; with fewer than two widgets, nothing changes.
    for (qsizetype i = 1; i < order.size(); ++i)
        QWidget::setTabOrder(order[i - 1], order[i]);
}

namespace {

class ReturnPresses : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        auto *button = qobject_cast<QAbstractButton *>(watched);
        if (button != nullptr && event->type() == QEvent::KeyPress) {
            const auto *key = static_cast<QKeyEvent *>(event);
            // Only a Return or Enter with no modifier reported presses the button; with Shift,
            // Ctrl or any other modifier, or as an auto-repeat, the key goes on as usual.
            if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) && key->modifiers() == Qt::NoModifier
                && !key->isAutoRepeat()) {
                button->click();
                // Returning true consumes the key, so neither the button's own handling nor its
                // parents see it.
                return true;
            }
        }
        return QObject::eventFilter(watched, event);
    }
};

class FocusToolTip : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        auto *widget = qobject_cast<QWidget *>(watched);
        if (widget == nullptr)
            return false;
        // A tool tip hides at the next key press or release: the release of the Tab that brought
        // the focus shows it again.
        const bool shown = event->type() == QEvent::FocusIn
            || (event->type() == QEvent::KeyRelease && widget->hasFocus());
        // The tip is placed just below the widget's bottom-left corner, in global coordinates; a
        // widget without a tool tip shows nothing.
        if (shown && !widget->toolTip().isEmpty())
            QToolTip::showText(widget->mapToGlobal(QPoint(0, widget->height())), widget->toolTip(), widget);
        else if (event->type() == QEvent::FocusOut)
            QToolTip::hideText();
        return QObject::eventFilter(watched, event);
    }
};

} // namespace

void pressOnReturn(QAbstractButton *button)
{
    // The filter is parented to the button, so it is deleted together with it.
    button->installEventFilter(new ReturnPresses(button));
}

void showToolTipOnFocus(QWidget *widget)
{
    // This replaces any earlier focus policy: the widget gets focus from Tab, but not from a
    // click.
    widget->setFocusPolicy(Qt::TabFocus);
    widget->installEventFilter(new FocusToolTip(widget));
}

} // namespace trophalia
