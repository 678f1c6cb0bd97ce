/*
 * Converts a tournament-zone clock reading into the user's zone by way of universal time. It
 * reports the result together with the whole-hour difference that the kick-off texts are shifted
 * by. ZonePresets picks the default tournament and user entries from a list of zone records, and
 * maps the tournament entry to a QTimeZone for the calendar export. The remaining functions format
 * the converter's texts and its message for missing zone data.
 */
#include "core/schedule/zoneconverter.h"

#include "core/schedule/zonearithmetic.h"

#include <limits>

namespace trophalia {

using namespace Qt::StringLiterals;

namespace {

constexpr int kPresetEntries = 101;
constexpr QStringView kTournamentOffset = u"GMT+01";

} // namespace

std::optional<ZoneConversion> convertClock(const QDateTime &clock, const ZoneRecord &tournamentZone,
                                           const ZoneRecord &userZone)
{
    if (!clock.isValid())
        return std::nullopt;
    const QTime time = clock.time();
    ZoneConversion conversion;
    // Seconds are dropped so the conversion works on whole minutes: 20:45:30 becomes 20:45.
    conversion.current = QDateTime(clock.date(), QTime(time.hour(), time.minute()), Qt::UTC);
    const QDateTime universal = localToUniversal(conversion.current, tournamentZone);
    conversion.converted = universalToLocal(universal, userZone);
    const qint64 hours = hourBoundaries(conversion.current, conversion.converted);
    // The difference must fit the qint16 that kickOffDisplay and hourOnlyDisplay take; a larger
    // one gives no conversion at all.
    if (hours < std::numeric_limits<qint16>::min() || hours > std::numeric_limits<qint16>::max())
        return std::nullopt;
    conversion.hourDifference = static_cast<qint16>(hours);
    return conversion;
}

int ZonePresets::tournamentZone(const std::vector<ZoneRecord> &zones)
{
    int selected = -1;
    // Only the first 101 entries are searched. If none contains "GMT+01", the last index examined
    // is returned, and an empty list gives -1.
    for (int index = 0; index < kPresetEntries && index < static_cast<int>(zones.size()); ++index) {
        selected = index;
        if (zones[static_cast<std::size_t>(index)].displayName.contains(kTournamentOffset))
            break;
    }
    return selected;
}

int ZonePresets::userZone(const std::vector<ZoneRecord> &zones, const QString &machineZone)
{
    // The last entry whose standard name matches wins; with no match the result is 0, the first
    // entry.
    int found = 0;
    for (std::size_t index = 0; index < zones.size(); ++index) {
        if (zones[index].standardName == machineZone)
            found = static_cast<int>(index);
    }
    return found;
}

QTimeZone ZonePresets::tournamentTimeZone(const std::vector<ZoneRecord> &zones)
{
    const int index = tournamentZone(zones);
    // An entry without an IANA id gives an invalid QTimeZone, for which scheduleCalendar skips
    // every match.
    if (index < 0 || zones[static_cast<std::size_t>(index)].ianaId.isEmpty())
        return QTimeZone();
    return QTimeZone(zones[static_cast<std::size_t>(index)].ianaId);
}

QString convertedTimeText(const QDateTime &time)
{
    // The converted time uses three spaces between date and time, while the current time's text
    // uses one.
    return time.toString(u"dd/MM   HH:mm"_s);
}

QString currentTimeText(const QDateTime &time)
{
    return time.toString(u"dd/MM HH:mm"_s);
}

QString noZoneDataMessage(const QString &location)
{
    return u"Unable to locate Time Zones information in Registry under the key: "_s + u'\n' + location;
}

} // namespace trophalia
