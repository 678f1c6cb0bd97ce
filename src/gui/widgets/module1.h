#pragma once

#include <QString>
#include <QWidget>

namespace trophalia {

// The program's random numbers, from 0 up to 1: one generator seeded from the clock at its first
// use (the songs and the banners draw from it).
double clockSeededRandom();

// Puts `window` into the always-on-top order when `on`, else back into the normal order. Only
// the stacking order changes: the window keeps its position and size.
void SetTopMost(QWidget *window, bool on);

// The address as it is opened: "http://" is put in front unless its first seven characters are
// exactly "http://" (letter case counts, so "HTTP://x" gets a second prefix).
QString webAddressFor(const QString &address);

// Opens the address with the desktop's default handler for web addresses. No result is checked.
void OpenWebAddress(QWidget *window, const QString &address);

} // namespace trophalia
