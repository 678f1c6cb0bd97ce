#pragma once

#include "core/schedule/zonerecord.h"

#include <QDateTime>
#include <QString>
#include <QTimeZone>
#include <QtGlobal>

#include <optional>
#include <vector>

namespace trophalia {

// What the time-zone converter computes from the clock and its two zones.
struct ZoneConversion
{
    QDateTime current;   // T: the clock, seconds dropped, read as tournament-zone time
    QDateTime converted; // L: the same moment on the user's zone's clock
    qint16 hourDifference = 0;
};

// Reads the clock as time of the tournament zone and expresses it in the user's zone; the hour
// difference is the whole-hour boundaries from the one reading to the other (with a half-hour
// offset it depends on the minute). Nothing when the clock reading is not a valid time.
std::optional<ZoneConversion> convertClock(const QDateTime &clock, const ZoneRecord &tournamentZone,
                                           const ZoneRecord &userZone);

// The converter's presets.
struct ZonePresets
{
    // The tournament zone: the list is walked from its first entry, at most 101 of them, and
    // stops at the first display name with "GMT+01"; without one it is the last entry walked.
    // Every entry walked on the way counts (the converter selects each in turn).
    static int tournamentZone(const std::vector<ZoneRecord> &zones);
    // The user zone: the last entry whose standard name equals the machine's zone name; 0 when
    // none does.
    static int userZone(const std::vector<ZoneRecord> &zones, const QString &machineZone);
    // The tz database zone of the tournament zone, invalid when there is none.
    static QTimeZone tournamentTimeZone(const std::vector<ZoneRecord> &zones);
};

// "dd/MM   HH:mm" and "dd/MM HH:mm": how the converter shows the converted and the current time.
QString convertedTimeText(const QDateTime &time);
QString currentTimeText(const QDateTime &time);

// The message shown when the machine has no zone data at all.
QString noZoneDataMessage(const QString &location);

} // namespace trophalia
