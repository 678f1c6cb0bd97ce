/*
 * Reads a stored kick-off text as a date and time in a given year and turns it into the text the
 * result screens show. The first five characters are read as the date and the last five as the
 * time, either day-first or month-first. Whichever way a system's short-date pattern orders them,
 * both readings give the same calendar moment. That moment is shifted by a whole-hour difference
 * and formatted. hourOnlyDisplay does the same shift for a bare "HH:mm" text, wrapping within the
 * day.
 */
#include "core/schedule/kickoffdisplay.h"

#include <QDate>
#include <QTime>

namespace trophalia {

using namespace Qt::StringLiterals;

namespace {

std::optional<QDateTime> dateAndTime(const QString &date, const QString &datePattern, const QString &time, int year)
{
    // The year is padded to four digits so "yyyy" can parse it: year 5 becomes "0005", and "07/03"
    // in 2024 reads "07/03/2024" with "dd/MM/yyyy", which is 7 March.
    const QDate day = QDate::fromString(date + u'/' + QString::number(year).rightJustified(4, u'0'), datePattern);
    const QTime clock = QTime::fromString(time, u"HH:mm"_s);
    if (!day.isValid() || !clock.isValid())
        return std::nullopt;
    // Qt::UTC serves only as zone-free calendar time, so adding hours later never meets a
    // daylight-saving gap.
    return QDateTime(day, clock, Qt::UTC);
}

// Day-first reading of the stored text, as day-first systems read it unchanged.
std::optional<QDateTime> dayFirst(const QString &stored, int year)
{
    return dateAndTime(stored.left(5), u"dd/MM/yyyy"_s, stored.right(5), year);
}

} // namespace

std::optional<QDateTime> monthFirstKickOff(const QString &stored, int year)
{
    // The day and month are swapped so the month-first pattern reads the same date: "07/03"
    // becomes "03/07", which "MM/dd/yyyy" reads as 7 March again.
    const QString monthFirst = stored.mid(3, 2) + u'/' + stored.mid(0, 2);
    return dateAndTime(monthFirst, u"MM/dd/yyyy"_s, stored.right(5), year);
}

QString kickOffDisplay(const KickOffText &kickOff, qint16 difference, int year, const QString &shortDatePattern)
{
    // Keeping the year within 1-9999 keeps it at four digits for the padded "yyyy" parse.
    if (year < 1 || year > 9999)
        return QString();
    const bool monthFirst = shortDatePattern.startsWith(u'M');
    const auto start = monthFirst ? monthFirstKickOff(kickOff.text(), year) : dayFirst(kickOff.text(), year);
    if (!start)
        return QString();
    // The shift may cross days and the year end: "31/12 22:00" with +3 becomes "01/01 01:00".
    const QDateTime local = start->addSecs(qint64(difference) * 3600);
    return local.toString(u"dd/MM HH:mm"_s);
}

QString hourOnlyDisplay(const QString &hour, qint16 difference)
{
    const QTime time = QTime::fromString(hour, u"HH:mm"_s);
    if (!time.isValid())
        return QString();
    // The remainder keeps the shift under a day before the int cast: a difference of 30 gives
    // 108000 % 86400 = 21600 seconds, so six hours.
    return time.addSecs(static_cast<int>((qint64(difference) * 3600) % 86400)).toString(u"HH:mm"_s);
}

} // namespace trophalia
