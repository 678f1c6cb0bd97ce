#pragma once

#include "core/schedule/zonerecord.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QTimeZone>

#include <functional>
#include <vector>

namespace trophalia {

// The machine's clock and time zones as the time-zone converter reads them. Tests replace any of
// them.
struct ZoneSystem
{
    // The machine's local clock.
    std::function<QDateTime()> clock;
    // The zone records for the year of `at`, in list order; empty when the machine has no zone data.
    std::function<std::vector<ZoneRecord>(const QDateTime &at)> zones;
    // The standard name of the machine's own zone, empty when it has none.
    std::function<QString()> machineZone;
    // Where the zone data is looked for, named in the message when there is none.
    std::function<QString()> location;

    // The machine's own: the system clock and the tz database.
    static ZoneSystem current();
};

// The zones of the tz database as records: one per Windows zone name (the names Qt maps the tz
// zones to), read from that name's main tz zone. The bias is the standard offset in force at `at`;
// daylightStarts and daylightEnds are the year's changes into and out of daylight-saving time as
// rules of that year (none when the zone does not change twice that year). The display name is
// "(GMT+hh:mm) " and up to five place names, the main zone's first; the standard name is the
// Windows zone name, which is what the machine's zone is matched by; the daylight name the same
// name with "Daylight" for "Standard".
//
// The list is ordered by standard offset from west to east, then by display name, as the
// platform's own zone lists are; the first display name with "GMT+01" is then Berlin's zone,
// Central European time as Germany keeps it.
std::vector<ZoneRecord> tzZoneRecords(const QDateTime &at);

// The record of one zone; `windowsId` gives its names.
ZoneRecord tzZoneRecord(const QByteArray &windowsId, const QTimeZone &zone, const QDateTime &at);

// The Windows zone name of a tz zone (found through the zone's other names when needed), empty
// when it has none.
QString tzWindowsZone(const QByteArray &ianaId);

// The Windows zone name of the machine's zone, empty when it has none.
QString tzMachineZone();

// The folder of the tz database: $TZDIR, else /usr/share/zoneinfo.
QString tzLocation();

} // namespace trophalia
