#pragma once

#include <QString>
#include <QWidget>

namespace trophalia {

// What the program asks of the desktop: a window's place in the stacking order, and the web
// browser for a web address.

// Puts `window` into the always-on-top order when `on`, else back into the normal order. Only
// the stacking order changes: the window keeps its position and size.
void setAlwaysOnTop(QWidget *window, bool on);

// The address as it is opened: "http://" is put in front unless its first seven characters are
// exactly "http://" (letter case counts, so "HTTP://x" gets a second prefix).
QString webAddressFor(const QString &address);

// Opens the address with the desktop's default handler for web addresses. No result is checked.
void openWebAddress(const QString &address);

} // namespace trophalia
