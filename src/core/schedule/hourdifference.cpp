/*
 * Holds the hour difference as a QObject that signals only real changes, and parses its stored
 * text.
 */
#include "core/schedule/hourdifference.h"

#include <limits>

namespace trophalia {

void HourDifference::setValue(qint16 hours)
{
    if (hours == hours_)
        return;
    hours_ = hours;
    Q_EMIT changed(hours_);
}

std::optional<qint16> parseHourDifference(const QString &text)
{
    bool ok = false;
    // Trimmed base-10 text outside the qint16 range, e.g. "40000", yields nothing.
    const int value = text.trimmed().toInt(&ok, 10);
    if (!ok || value < std::numeric_limits<qint16>::min() || value > std::numeric_limits<qint16>::max())
        return std::nullopt;
    return static_cast<qint16>(value);
}

} // namespace trophalia
