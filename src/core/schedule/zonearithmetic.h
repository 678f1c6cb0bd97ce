#pragma once

#include "core/schedule/zonerecord.h"

#include <QDate>
#include <QDateTime>
#include <QtGlobal>

namespace trophalia {

// The time-zone arithmetic of the converter. Every date and time here is a plain clock reading
// without a zone of its own (a QDateTime in Qt::UTC used as calendar time), as the converter
// reads the clock and as the zone rules speak of it.

// The day the platform calls "no date": 30 December 1899.
QDate zeroDate();

// The `occurrence`-th `dayOfWeek` (0 = Sunday) of `month` in `year`: the days of the month are
// walked from the first, and the last matching day is kept when the month has fewer matches, so
// occurrence 5 is the last one. A month outside 1-12 counts on from January of `year` (0 is the
// December before). The zero date when no day matches.
QDate nthWeekday(int year, int month, int dayOfWeek, int occurrence);

// The moment a rule takes effect in `year`: a fixed day of its month when the rule carries a year
// (its own year value is not used), else the n-th weekday; plus the rule's hour, minute and second.
QDateTime transitionMoment(const TransitionRule &rule, int year);

// Whether `date`, a clock reading of the zone, falls in its daylight-saving time: strictly between
// the start and the end of the year of `date` (or, when the end comes first in the year as in the
// southern hemisphere, before the end or after the start). Never when start and end coincide,
// which is the case for a zone without daylight-saving time.
bool isDaylightTime(const QDateTime &date, const ZoneRecord &zone);

// Universal time of a clock reading of the zone, and back.
QDateTime localToUniversal(const QDateTime &date, const ZoneRecord &zone);
QDateTime universalToLocal(const QDateTime &date, const ZoneRecord &zone);

// The whole-hour boundaries from `from` to `to` (negative when `to` is earlier): the hour count of
// each on one time line, whole hours only, subtracted.
qint64 hourBoundaries(const QDateTime &from, const QDateTime &to);

} // namespace trophalia
