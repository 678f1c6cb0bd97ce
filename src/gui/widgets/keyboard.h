#pragma once

#include <QList>

#include <functional>

class QAbstractButton;
class QWidget;

namespace trophalia {

// Escape in `window` (or any control of it) runs `action`: what the window's close button does.
void onEscape(QWidget *window, std::function<void()> action);
// Escape in `window` presses `closeButton`, so that it does exactly what a click does; while the
// button is hidden or disabled Escape does nothing.
void closeOnEscape(QWidget *window, QAbstractButton *closeButton);

// The controls of `window` that Tab stops at, one per control: a compound control (a calendar, an
// editable drop-down list) counts once, by itself, beside those of its parts that Tab stops at
// apart from it (a calendar's month arrows); a plain container is looked into.
QList<QWidget *> tabStops(QWidget *window);

// `stops` in reading order: row by row from the top, each row from left to right. A control
// belongs to the row of the highest control above it when its top lies above that control's middle.
QList<QWidget *> inReadingOrder(QList<QWidget *> stops);

// Puts the Tab order of `window`: `first` in the order given, then its other tab stops in reading
// order.
void setReadingTabOrder(QWidget *window, const QList<QWidget *> &first = {});

// Return and Enter press `button` as Space does.
void pressOnReturn(QAbstractButton *button);

// `widget` takes the focus by Tab and shows its tool tip while it has the focus, so that what the
// mouse shows on hover is shown to the keyboard too.
void showToolTipOnFocus(QWidget *widget);

} // namespace trophalia
