#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

class QDialog;
class QWidget;

namespace trophalia {

// Where windows open that have no position of their own: in view, beside the window that opens
// them, and never over the control that opened them.

// The top-left corner for a window of `size` opened from the window `opener` (frame geometry)
// by the control `control` (global geometry, may be empty), on a screen whose free area is
// `available`. Tried in turn: right of the opener, left of it, below it, above it (each slid
// along the opener's side to stay in view); then any place in view beside the control; then
// centred over the opener. The result always lies in `available` as far as the window fits.
QPoint placementBeside(QSize size, const QRect &opener, const QRect &control, const QRect &available);

// The top-left corner that centres a window of `size` over `opener`, moved into `available`.
QPoint placementOver(QSize size, const QRect &opener, const QRect &available);

// Moves `window` (not yet shown) beside `opener`'s window, clear of `control` when one is given.
// Without an opener the window goes to the middle of the screen.
void placeBesideOpener(QWidget *window, const QWidget *opener, const QWidget *control = nullptr);

// The window that just asked for a new window, for windows opened without being told: the
// active window of the program, and in it the control under the mouse or with the focus.
struct Opener
{
    QWidget *window = nullptr;
    QWidget *control = nullptr;
};
Opener currentOpener();

// Makes `dialog` a dialog of the desktop opened from `opener`: without a parent, so that none of
// the program's window style sheets reach it (the desktop's own look, readable everywhere), but
// kept above the opener's window, centred over it and in view, and closed and deleted when the
// opener goes away (a wait in exec() then ends as if cancelled).
void keepDesktopLook(QDialog *dialog, QWidget *opener);

} // namespace trophalia
