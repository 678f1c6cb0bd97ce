#pragma once

#include <QString>
#include <QWidget>

namespace trophalia {

// The maker's web address, written as a host name as the program hands it on (the web links
// browser's start page, the missing-report message).
inline constexpr QLatin1StringView kMakerWebAddress("www.zindaro.example");

// Puts `window` into the always-on-top order when `on`, else back into the normal order. Only
// the stacking order changes: the window keeps its position and size.
void SetTopMost(QWidget *window, bool on);

// The address as it is opened: "http://" is put in front unless its first seven characters are
// exactly "http://" (letter case counts, so "HTTP://x" gets a second prefix).
QString webAddressFor(const QString &address);

// Opens the address with the desktop's default handler for web addresses. No result is checked.
void OpenWebAddress(QWidget *window, const QString &address);

} // namespace trophalia
