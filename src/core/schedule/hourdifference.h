#pragma once

#include <QString>
#include <QtGlobal>

#include <optional>

namespace trophalia {

// The hour difference: whole hours of the user's clock minus the tournament's clock. The main
// menu sets it at startup from the stored setting, the time-zone converter recomputes it, and
// every kick-off display reads it.
inline qint16 diferencia = 0;

// The stored text as a whole decimal number of hours, or nothing when it is not one or does not
// fit the hour difference's 16 bits.
std::optional<qint16> parseHourDifference(const QString &text);

} // namespace trophalia
