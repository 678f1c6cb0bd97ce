#include "core/schedule/zonelist.h"

#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSet>

#include <algorithm>
#include <cmath>

namespace trophalia {

using namespace Qt::StringLiterals;

namespace {

constexpr qsizetype kMaxPlaces = 5;

// The place a tz zone is named after: "America/Buenos_Aires" gives "Buenos Aires".
QString placeName(const QByteArray &ianaId)
{
    const qsizetype slash = ianaId.lastIndexOf('/');
    return QString::fromLatin1(ianaId.mid(slash + 1)).replace(u'_', u' ');
}

// A name for a Windows zone without places of its own ("UTC-02", "Dateline Standard Time").
QString nameWithoutPlaces(const QByteArray &windowsId)
{
    const QString id = QString::fromLatin1(windowsId);
    if (id.startsWith(u"UTC"_s))
        return u"Coordinated Universal Time"_s + id.mid(3);
    QString name = id;
    name.remove(u" Standard Time"_s);
    return name;
}

QString placeNames(const QByteArray &windowsId, const QByteArray &mainZone)
{
    QStringList others;
    for (const QByteArray &ianaId : QTimeZone::windowsIdToIanaIds(windowsId)) {
        // "Etc/GMT-1" names no place, nor do the old rule names such as "EST5EDT".
        if (ianaId.startsWith("Etc/") || !ianaId.contains('/') || ianaId == mainZone)
            continue;
        others << placeName(ianaId);
    }
    others.sort();
    others.removeDuplicates();
    QStringList places;
    if (!mainZone.startsWith("Etc/"))
        places << placeName(mainZone);
    for (const QString &place : std::as_const(others)) {
        if (places.size() >= kMaxPlaces)
            break;
        if (!places.contains(place))
            places << place;
    }
    return places.isEmpty() ? nameWithoutPlaces(windowsId) : places.join(u", "_s);
}

// "(GMT+01:00)", "(GMT-03:30)".
QString offsetText(int seconds)
{
    const int minutes = std::abs(seconds) / 60;
    return u"(GMT%1%2:%3)"_s.arg(QChar(seconds < 0 ? u'-' : u'+'))
        .arg(minutes / 60, 2, 10, QChar(u'0'))
        .arg(minutes % 60, 2, 10, QChar(u'0'));
}

// A change of the clocks expressed as a rule of its year: the local time on the clock before
// the change.
TransitionRule ruleOf(const QDateTime &atUtc, int offsetBefore)
{
    const QDateTime local = atUtc.toUTC().addSecs(offsetBefore);
    const QDate day = local.date();
    const QTime time = local.time();
    TransitionRule rule;
    rule.month = static_cast<quint16>(day.month());
    rule.dayOfWeek = static_cast<quint16>(day.dayOfWeek() % 7);
    rule.day = static_cast<quint16>(day.day() + 7 > day.daysInMonth() ? 5 : (day.day() - 1) / 7 + 1);
    rule.hour = static_cast<quint16>(time.hour());
    rule.minute = static_cast<quint16>(time.minute());
    rule.second = static_cast<quint16>(time.second());
    return rule;
}

// The other names of tz zones: the tz database's link lines ("L TARGET NAME" in tzdata.zi) from
// each name to its zone and from each zone to all its names. Newer tz databases name some zones
// differently from the table of Windows names ("Asia/Kolkata" there is "Asia/Calcutta").
struct ZoneLinks
{
    QHash<QByteArray, QByteArray> target;
    QHash<QByteArray, QList<QByteArray>> names;

    static const ZoneLinks &get()
    {
        static const ZoneLinks links = [] {
            ZoneLinks read;
            QFile file(tzLocation() + u"/tzdata.zi"_s);
            if (!file.open(QIODevice::ReadOnly))
                return read;
            while (!file.atEnd()) {
                const QList<QByteArray> fields = file.readLine().simplified().split(' ');
                if (fields.size() != 3 || fields[0] != "L")
                    continue;
                read.target.insert(fields[2], fields[1]);
                read.names[fields[1]] << fields[2];
            }
            return read;
        }();
        return links;
    }
};

// The Windows name of a tz zone, through its other names when the zone's own is not in the table.
QByteArray windowsIdOf(const QByteArray &ianaId)
{
    QByteArray windowsId = QTimeZone::ianaIdToWindowsId(ianaId);
    if (!windowsId.isEmpty())
        return windowsId;
    const ZoneLinks &links = ZoneLinks::get();
    QByteArray zone = links.target.value(ianaId, ianaId);
    if (zone == ianaId) {
        // A link the index does not list: the zone file may still be a symbolic link.
        const QString file = QFileInfo(tzLocation() + u'/' + QString::fromLatin1(ianaId)).canonicalFilePath();
        const QString root = QFileInfo(tzLocation()).canonicalFilePath() + u'/';
        if (!file.isEmpty() && file.startsWith(root))
            zone = file.mid(root.size()).toLatin1();
    }
    for (const QByteArray &name : QList<QByteArray>{zone} + links.names.value(zone)) {
        windowsId = QTimeZone::ianaIdToWindowsId(name);
        if (!windowsId.isEmpty())
            return windowsId;
    }
    return {};
}

// Every tz zone that may name a Windows zone: the listed ones, the fixed-offset ones and the
// machine's own.
QList<QByteArray> candidateZones()
{
    QList<QByteArray> ids = QTimeZone::availableTimeZoneIds();
    ids << "Etc/UTC" << "Etc/GMT";
    for (int hours = 1; hours <= 14; ++hours) {
        ids << "Etc/GMT-" + QByteArray::number(hours);
        if (hours <= 12)
            ids << "Etc/GMT+" + QByteArray::number(hours);
    }
    ids << QTimeZone::systemTimeZoneId();
    return ids;
}

} // namespace

ZoneRecord tzZoneRecord(const QByteArray &windowsId, const QTimeZone &zone, const QDateTime &at)
{
    ZoneRecord record;
    record.ianaId = zone.id();
    const int standard = zone.standardTimeOffset(at);
    record.bias = -standard / 60;

    // The year's changes between standard and daylight-saving time.
    const int year = at.date().year();
    const QDateTime from(QDate(year, 1, 1), QTime(0, 0), Qt::UTC);
    const QDateTime to(QDate(year + 1, 1, 1), QTime(0, 0), Qt::UTC);
    const QTimeZone::OffsetData before = zone.offsetData(from.addSecs(-1));
    bool daylight = before.daylightTimeOffset != 0;
    int offset = before.offsetFromUtc;
    QList<std::pair<QTimeZone::OffsetData, int>> starts, ends;
    for (const QTimeZone::OffsetData &change : zone.transitions(from, to)) {
        const bool nowDaylight = change.daylightTimeOffset != 0;
        if (nowDaylight && !daylight)
            starts << std::pair{change, offset};
        else if (!nowDaylight && daylight)
            ends << std::pair{change, offset};
        daylight = nowDaylight;
        offset = change.offsetFromUtc;
    }
    if (starts.size() == 1 && ends.size() == 1) {
        record.daylightBias = -starts[0].first.daylightTimeOffset / 60;
        record.daylightStarts = ruleOf(starts[0].first.atUtc, starts[0].second);
        record.daylightEnds = ruleOf(ends[0].first.atUtc, ends[0].second);
    }

    record.displayName = offsetText(standard) + u' ' + placeNames(windowsId, zone.id());
    record.standardName = QString::fromLatin1(windowsId);
    record.daylightName = record.standardName;
    record.daylightName.replace(u"Standard"_s, u"Daylight"_s);
    return record;
}

std::vector<ZoneRecord> tzZoneRecords(const QDateTime &at)
{
    QSet<QByteArray> seen;
    std::vector<ZoneRecord> records;
    for (const QByteArray &ianaId : candidateZones()) {
        const QByteArray windowsId = windowsIdOf(ianaId);
        if (windowsId.isEmpty() || seen.contains(windowsId))
            continue;
        seen.insert(windowsId);
        QList<QByteArray> tries = {QTimeZone::windowsIdToDefaultIanaId(windowsId)};
        tries << QTimeZone::windowsIdToIanaIds(windowsId);
        for (const QByteArray &candidate : std::as_const(tries)) {
            const QTimeZone zone(candidate);
            if (zone.isValid()) {
                records.push_back(tzZoneRecord(windowsId, zone, at));
                break;
            }
        }
    }
    std::sort(records.begin(), records.end(), [](const ZoneRecord &a, const ZoneRecord &b) {
        if (a.bias != b.bias)
            return a.bias > b.bias;
        return a.displayName < b.displayName;
    });
    return records;
}

QString tzWindowsZone(const QByteArray &ianaId)
{
    return QString::fromLatin1(windowsIdOf(ianaId));
}

QString tzMachineZone()
{
    return tzWindowsZone(QTimeZone::systemTimeZoneId());
}

QString tzLocation()
{
    return qEnvironmentVariable("TZDIR", u"/usr/share/zoneinfo"_s);
}

ZoneSystem ZoneSystem::current()
{
    return {[] { return QDateTime::currentDateTime(); }, &tzZoneRecords, &tzMachineZone, &tzLocation};
}

} // namespace trophalia
