#pragma once

#include <QPixmap>
#include <QString>
#include <QStringView>

class QLabel;
class QWidget;

namespace trophalia {

class ShapedWindow;
class WindowShape;
struct ScreenContext;

// What the match report, stadium, referee, history and ball screens share.

// The main menu's current background picture (its built-in one or the chosen skin), or the
// built-in one while there is no menu.
QPixmap menuBackground(const ScreenContext &context);

// Gives a shaped window its size (that of `outline`), its background picture and its outline:
// the region file `regionFile` of the content folder when it exists, else the outline built from
// `outline` and saved there. A failure leaves the window rectangular, without a message.
void dressShapedWindow(ShapedWindow *window, WindowShape &shape, const ScreenContext &context,
                       const QPixmap &background, const QPixmap &outline, QStringView regionFile);

// Places the window in the middle of the primary screen (a frameless window gets no place from
// the window manager on every desktop).
void centreOnScreen(QWidget *window);

// One of the windows' built-in pictures (":/windows/<name>.png").
QPixmap windowPicture(QStringView name);

// Content text as a label shows it: CR LF and lone CR become line breaks.
QString labelText(const QString &text);

// Shows the content picture of the built name in `label`, scaled to its box; an empty label when
// the picture is missing or cannot be loaded.
void showContentPicture(QLabel *label, const ScreenContext &context, QStringView builtName);

// A word-wrapped label in a scroll area without frame or background, so a long text scrolls
// instead of running off the window. The label is named `name`; the area `name` + "Area".
QLabel *scrolledLabel(QWidget *parent, const QString &name, const QString &text, const QRect &geometry);

// Sets a title's text in the largest type from `largestPx` down to `smallestPx` pixels in
// which it fits the label's width, so a long name is not cut.
void setFittedTitle(QLabel *label, const QString &text, int largestPx = 20, int smallestPx = 11);

// The style of the windows cut from the menu's picture: light text on the dark green picture.
QString shapedWindowStyle();

} // namespace trophalia
