/*
 * Converts clock readings between a zone described by bias minutes and daylight-saving rule
 * records and universal time. All values are QDateTime in Qt::UTC used as plain clocks, so Qt
 * applies no zone of its own. isDaylightTime builds the year's start and end through
 * transitionMoment, which uses either a fixed day of the month or nthWeekday. The two conversions
 * then add or remove the bias, plus the daylight bias inside that window. hourBoundaries counts
 * the whole-hour marks between two readings, for the converter's hour difference.
 */
#include "core/schedule/zonearithmetic.h"

#include <QTime>

namespace trophalia {

namespace {

constexpr qint64 kSecondsPerHour = 3600;

// C++ division truncates toward zero, so a negative value with a remainder is taken one lower: -1
// / 3600 gives -1, not 0.
qint64 floorDivide(qint64 value, qint64 divisor)
{
    qint64 quotient = value / divisor;
    if (value % divisor != 0 && (value < 0) != (divisor < 0))
        --quotient;
    return quotient;
}

// The first day of `month` of `year`, counting months on across year ends as the platform's date
// builder does (month 0 is December of the year before, month 13 January of the next).
QDate firstOfMonth(int year, int month)
{
    const QDate january(year, 1, 1);
    if (!january.isValid())
        return QDate();
    // Counting months from January carries over the year ends: month 0 gives 1 December of the
    // year before, and month 13 gives 1 January of the next.
    return january.addMonths(month - 1);
}

} // namespace

QDate zeroDate()
{
    return QDate(1899, 12, 30);
}

QDate nthWeekday(int year, int month, int dayOfWeek, int occurrence)
{
    const QDate first = firstOfMonth(year, month);
    if (!first.isValid())
        return zeroDate();
    QDate found;
    int count = 0;
    for (int day = 1; day <= 31; ++day) {
        const QDate date = first.addDays(day - 1);
        if (date.month() != first.month())
            break;
        // Qt numbers Monday 1 to Sunday 7; "% 7" makes Sunday 0 to match the rule's numbering.
        if (date.dayOfWeek() % 7 == dayOfWeek) {
            ++count;
            found = date;
            // When the occurrence is never reached, the walk runs to the month's end with the last
            // match kept. That covers occurrence 5 in a month with four Sundays, and also an
            // occurrence of 0 or less. Only a dayOfWeek outside 0-6 leaves nothing found.
            if (count == occurrence)
                break;
        }
    }
    return found.isValid() ? found : zeroDate();
}

QDateTime transitionMoment(const TransitionRule &rule, int year)
{
    QDate day;
    if (rule.year != 0) {
        const QDate first = firstOfMonth(year, rule.month);
        // The rule's day is an offset from the first of the month: day 15 lands on the 15th.
        day = first.isValid() ? first.addDays(rule.day - 1) : zeroDate();
    } else {
        day = nthWeekday(year, rule.month, rule.dayOfWeek, rule.day);
    }
    // The time of day is added in seconds: hour 2, minute 30 and second 0 give 9000 seconds after
    // midnight.
    return QDateTime(day, QTime(0, 0), Qt::UTC)
        .addSecs(qint64(rule.hour) * kSecondsPerHour + qint64(rule.minute) * 60 + rule.second);
}

bool isDaylightTime(const QDateTime &date, const ZoneRecord &zone)
{
    const int year = date.date().year();
    const QDateTime start = transitionMoment(zone.daylightStarts, year);
    const QDateTime end = transitionMoment(zone.daylightEnds, year);
    if (start == end)
        return false;
    if (start < end)
        return start < date && date < end;
    // The window wraps the year end here: with a start in October and an end in March, January and
    // November readings are both in daylight time.
    return date < end || date > start;
}

QDateTime localToUniversal(const QDateTime &date, const ZoneRecord &zone)
{
    // Universal time is local time plus the bias in minutes: a bias of -60 turns 12:00 local into
    // 11:00 UTC. The daylight bias is added on top inside the daylight window.
    qint64 minutes = zone.bias;
    if (isDaylightTime(date, zone))
        minutes += zone.daylightBias;
    return date.addSecs(minutes * 60);
}

QDateTime universalToLocal(const QDateTime &date, const ZoneRecord &zone)
{
    // The daylight reading is tried first and kept only if it lies in the daylight window;
    // otherwise the standard bias alone applies.
    const QDateTime candidate = date.addSecs(-(qint64(zone.bias) + zone.daylightBias) * 60);
    if (isDaylightTime(candidate, zone))
        return candidate;
    return date.addSecs(-qint64(zone.bias) * 60);
}

qint64 hourBoundaries(const QDateTime &from, const QDateTime &to)
{
    // Only the hour marks crossed are counted, so 10:59 to 11:01 counts 1 and 10:01 to 10:59
    // counts 0. Floor division keeps readings before the epoch consistent.
    return floorDivide(to.toSecsSinceEpoch(), kSecondsPerHour) - floorDivide(from.toSecsSinceEpoch(), kSecondsPerHour);
}

} // namespace trophalia
