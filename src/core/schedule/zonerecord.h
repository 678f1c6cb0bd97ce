#pragma once

#include <QByteArray>
#include <QString>
#include <QtGlobal>

namespace trophalia {

// When a zone's clocks change, as a rule of the year: the month (1-12; 0 when the zone keeps no
// daylight-saving time), the day of the week (0 = Sunday .. 6 = Saturday) and its occurrence in the
// month (1 to 4, or 5 for the last one), and the local time of the change on the clock that is
// about to change. A rule with a year gives a fixed day of its month instead of an occurrence.
struct TransitionRule
{
    quint16 year = 0;
    quint16 month = 0;
    quint16 dayOfWeek = 0;
    quint16 day = 0;
    quint16 hour = 0;
    quint16 minute = 0;
    quint16 second = 0;
    quint16 milliseconds = 0;

    bool operator==(const TransitionRule &) const = default;
};

// One time zone as the time-zone converter lists and computes it. Biases are minutes in the
// Windows sense: universal time = local standard time + bias (one hour east of Greenwich is -60),
// and daylightBias is added while daylight-saving time is in force (typically -60).
struct ZoneRecord
{
    qint32 bias = 0;
    qint32 standardBias = 0;
    qint32 daylightBias = 0;
    TransitionRule daylightEnds;
    TransitionRule daylightStarts;
    QString displayName;  // "(GMT+01:00) Berlin, Amsterdam, ..."
    QString standardName; // name of the standard time, matched with the machine's zone
    QString daylightName; // name of the daylight time
    QString mapId;        // always empty here
    // The tz database zone the record was read from; empty for a record made by hand.
    QByteArray ianaId;
};

} // namespace trophalia
