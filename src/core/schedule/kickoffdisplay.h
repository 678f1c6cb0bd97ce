#pragma once

#include "core/tournament/kickofftext.h"

#include <QDateTime>
#include <QString>
#include <QtGlobal>

#include <optional>

namespace trophalia {

// The stored kick-off read month first: characters 4-5 as the month, 1-2 as the day, the last five
// as the time, in `year`. Nothing when that is no valid date and time (a malformed text, or
// 29 February in a common year). The value carries no time zone: it is plain calendar time.
std::optional<QDateTime> monthFirstKickOff(const QString &stored, int year);

// The kick-off as every result screen shows it: the stored day and month in `year` at the stored
// time, plus `difference` hours (with carry across days, months and the year end), formatted
// "dd/mm hh:nn". Month-first systems (a short-date pattern beginning with an upper-case "M") go
// through monthFirstKickOff first; the outcome is the same on every system. A kick-off that does not
// parse gives an empty text, so the screen stays usable.
QString kickOffDisplay(const KickOffText &kickOff, qint16 difference, int year, const QString &shortDatePattern);

// The hour "hh:nn" plus `difference` hours, wrapped within the day ("20:45" with +5 is "01:45").
// Empty when the text is not a time.
QString hourOnlyDisplay(const QString &hour, qint16 difference);

} // namespace trophalia
