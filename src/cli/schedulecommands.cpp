// trophalia-cli day, today, zones, timedif, ics: the schedule and local time, through the same
// searches and zone rules as the calendar, "Today" and the time-zone converter.
#include "cli/cli.h"

#include "cli/columns.h"
#include "platform/wholefile.h"
#include "core/schedule/kickoffdisplay.h"
#include "core/schedule/matchdaysearch.h"
#include "core/schedule/schedulecalendar.h"
#include "core/schedule/zoneconverter.h"
#include "core/schedule/zonelist.h"

#include <QDir>
#include <QJsonArray>
#include <QRegularExpression>

namespace trophalia::cli {

using namespace Qt::StringLiterals;

namespace {

// "DD/MM" (one or two digits each) as a day of the calendar; 29/02 counts.
std::optional<QDate> parseDay(const QString &text)
{
    // Compiled once. Example: "3/7" captures day 3 and month 7; "3/7/26" does not match.
    static const QRegularExpression form(u"^(\\d{1,2})/(\\d{1,2})$"_s);
    const QRegularExpressionMatch match = form.match(text);
    if (!match.hasMatch())
        return std::nullopt;
    // Year 2000 is a leap year, so 29/02 builds a valid date. 31/04 or 0/5 makes the date invalid,
    // and nothing is returned.
    const QDate day(2000, match.captured(2).toInt(), match.captured(1).toInt());
    return day.isValid() ? std::optional(day) : std::nullopt;
}

// The zone the user names: its Std name, its display name or a tz database name.
int findZone(const std::vector<ZoneRecord> &zones, const QString &name)
{
    // The name is also passed through tzWindowsZone. A non-empty result must equal a zone's
    // standard name exactly, while the first two comparisons ignore case.
    const QString windowsName = tzWindowsZone(name.toLatin1());
    for (std::size_t index = 0; index < zones.size(); ++index) {
        const ZoneRecord &zone = zones[index];
        if (zone.standardName.compare(name, Qt::CaseInsensitive) == 0
            || zone.displayName.compare(name, Qt::CaseInsensitive) == 0
            || (!windowsName.isEmpty() && zone.standardName == windowsName))
            return static_cast<int>(index);
    }
    // No match gives -1, which timedif turns into a refusal.
    return -1;
}

} // namespace

// Without --now, the clock is the machine's current time. A --now value must parse in exactly the
// shown format; otherwise the usage text is printed here, and callers return Usage without
// printing again.
std::optional<QDateTime> Cli::scheduleClock()
{
    if (!args_.now)
        return QDateTime::currentDateTime();
    // Example: "2026-06-14 18:30" parses as a local date-time.
    const QDateTime clock = QDateTime::fromString(*args_.now, u"yyyy-MM-dd HH:mm"_s);
    if (!clock.isValid()) {
        usage(u"--now takes a time as \"YYYY-MM-DD hh:mm\""_s);
        return std::nullopt;
    }
    return clock;
}

int Cli::day()
{
    // --zone, --year and -o belong to other commands and are refused here.
    if (!checkWords(1, 1) || !checkOptions(true, false, false) || args_.zone || args_.year || args_.output)
        return usage(u"usage: day DD/MM [--json]"_s);
    return listDay(false);
}

int Cli::today()
{
    if (!checkWords(0, 0) || !checkOptions(true, false, false) || args_.zone || args_.year || args_.output)
        return usage(u"usage: today [--now \"YYYY-MM-DD hh:mm\"] [--json]"_s);
    return listDay(true);
}

// Today's list uses the clock's date and the "Today" search. Otherwise the DD/MM word's date and
// the calendar search are used.
int Cli::listDay(bool today)
{
    const auto clock = scheduleClock();
    if (!clock)
        return Usage;
    QDate day = clock->date();
    if (!today) {
        const auto asked = parseDay(args_.words[1]);
        if (!asked)
            return usage(u"no such day: "_s + args_.words[1] + u" (give DD/MM)"_s);
        day = *asked;
    }

    // The search takes the group stage as its screen's opening would, and writes nothing.
    const MatchDaySearch search(*files_);
    DayList list;
    if (today)
        search.today(day, list);
    else
        search.calendar(day, list);

    QJsonArray matches;
    QList<QStringList> lines = {{u"#"_s, u"Stage"_s, u"Home"_s, u"Away"_s, u"Hour"_s, u"Local"_s}};
    for (std::size_t slot = 0; slot < list.entries.size(); ++slot) {
        const DaySlot &entry = list.entries[slot];
        // An empty stage marks an empty slot. It is skipped, but the numbering keeps its place, so
        // with slot 1 empty the first match shown is "2".
        if (entry.stage.isEmpty())
            continue;
        // The local hour is the slot's hour shifted by hourDifference_.
        const QString local = hourOnlyDisplay(entry.hour, hourDifference_);
        matches.append(QJsonObject{{u"slot"_s, static_cast<int>(slot) + 1},
                                   {u"stage"_s, entry.stage},
                                   {u"home"_s, entry.home},
                                   {u"away"_s, entry.away},
                                   {u"hour"_s, entry.hour},
                                   {u"localHour"_s, local}});
        lines << QStringList{QString::number(slot + 1), entry.stage, entry.home, entry.away, entry.hour, local};
    }
    if (args_.json) {
        printJson({{u"day"_s, list.day}, {u"matches"_s, matches}});
        return Done;
    }
    if (matches.isEmpty())
        out_ << "No matches on " << list.day << "\n";
    else
        out_ << "Matches to be played on " << list.day << "\n" << columns(lines);
    out_.flush();
    return Done;
}

int Cli::zones()
{
    if (!checkWords(0, 0) || !checkOptions(true, false, false) || args_.zone || args_.year || args_.output)
        return usage(u"usage: zones [--now \"YYYY-MM-DD hh:mm\"] [--json]"_s);
    const auto clock = scheduleClock();
    if (!clock)
        return Usage;
    // The zone list is built for the clock's time, so --now is passed to it as well.
    const ZoneSystem system = ZoneSystem::current();
    const std::vector<ZoneRecord> list = system.zones(*clock);
    // An empty list means no zone data could be read. The refusal names system.location().
    if (list.empty())
        return refuse(noZoneDataMessage(system.location()));

    QJsonArray entries;
    QList<QStringList> lines = {{u"#"_s, u"Display"_s, u"Std"_s}};
    for (std::size_t index = 0; index < list.size(); ++index) {
        entries.append(QJsonObject{{u"index"_s, static_cast<int>(index)},
                                   {u"display"_s, list[index].displayName},
                                   {u"std"_s, list[index].standardName}});
        lines << QStringList{QString::number(index), list[index].displayName, list[index].standardName};
    }
    if (args_.json) {
        printJson({{u"zones"_s, entries}});
        return Done;
    }
    out_ << columns(lines, {true, false, false});
    out_.flush();
    return Done;
}

int Cli::timedif()
{
    if (!checkWords(0, 0) || !checkOptions(true, false, false) || args_.year || args_.output)
        return usage(u"usage: timedif [--zone NAME] [--now \"YYYY-MM-DD hh:mm\"] [--json]"_s);
    const auto clock = scheduleClock();
    if (!clock)
        return Usage;
    const ZoneSystem system = ZoneSystem::current();
    const std::vector<ZoneRecord> list = system.zones(*clock);
    if (list.empty())
        return refuse(noZoneDataMessage(system.location()));

    // The converter's presets: the tournament's zone, and the machine's unless a zone is named.
    const ZoneRecord &tournamentZone = list[static_cast<std::size_t>(ZonePresets::tournamentZone(list))];
    // The user's zone defaults to the machine's zone as the preset places it. --zone replaces it
    // through findZone and refuses a name that matches nothing.
    int user = ZonePresets::userZone(list, system.machineZone());
    if (args_.zone) {
        user = findZone(list, *args_.zone);
        if (user < 0)
            return refuse(u"no zone named "_s + *args_.zone + u" (see trophalia-cli zones)"_s);
    }
    const ZoneRecord &userZone = list[static_cast<std::size_t>(user)];
    // The conversion gives the tournament-zone time, the user-zone time and the hour difference
    // between them. Its absence is refused.
    const auto conversion = convertClock(*clock, tournamentZone, userZone);
    if (!conversion)
        return refuse(u"cannot read the clock"_s);

    if (args_.json) {
        printJson({{u"tournamentZone"_s, tournamentZone.displayName},
                   {u"userZone"_s, userZone.displayName},
                   {u"diferencia"_s, conversion->hourDifference}});
        return Done;
    }
    out_ << columns({{u"tournament zone"_s, tournamentZone.displayName},
                     {u"your zone"_s, userZone.displayName},
                     {u"tournament time"_s, currentTimeText(conversion->current)},
                     {u"your time"_s, currentTimeText(conversion->converted)},
                     {u"difference"_s, QString::number(conversion->hourDifference)}});
    out_.flush();
    return Done;
}

int Cli::ics()
{
    if (!checkWords(0, 0) || !checkOptions(false, false, false) || args_.zone)
        return usage(u"usage: ics [-o FILE] [--year YYYY]"_s);
    const auto clock = scheduleClock();
    if (!clock)
        return Usage;
    // The default year is the clock's. --year must be exactly four digits, so "0000" fails on the
    // value check and "26" fails on the pattern.
    int year = clock->date().year();
    if (args_.year) {
        static const QRegularExpression fourDigits(u"^\\d{4}$"_s);
        if (!fourDigits.match(*args_.year).hasMatch() || args_.year->toInt() < 1)
            return usage(u"--year takes a year of four digits"_s);
        year = args_.year->toInt();
    }
    // An empty -o is a usage error rather than a file name.
    if (args_.output && args_.output->isEmpty())
        return usage(u"-o needs a file"_s);

    const ZoneSystem system = ZoneSystem::current();
    // An invalid zone from the presets is treated as missing zone data.
    const QTimeZone tournamentZone = ZonePresets::tournamentTimeZone(system.zones(*clock));
    if (!tournamentZone.isValid())
        return refuse(noZoneDataMessage(system.location()));
    // Matches the calendar cannot date in the chosen year are reported on standard error, one line
    // each, and the calendar is still produced without them.
    const ScheduleCalendar calendar = scheduleCalendar(scheduledMatches(*files_), tournamentZone, year, clock->toUTC());
    for (const QString &skipped : calendar.skipped)
        err_ << "trophalia-cli: left out, no date in " << year << ": " << skipped << "\n";
    err_.flush();

    // "-o -" is standard output, as with no -o.
    if (!args_.output || *args_.output == u"-") {
        // The stream is flushed before and after, so earlier output and the calendar text come out
        // in order.
        out_.flush();
        out_ << QString::fromUtf8(calendar.text);
        out_.flush();
        return Done;
    }
    // Anything but NoError is refused, with the path shown in native separators.
    if (platform::writeWholeFile(*args_.output, calendar.text) != QFileDevice::NoError)
        return refuse(u"could not write "_s + QDir::toNativeSeparators(*args_.output));
    // calendar.events counts the matches actually written, so it excludes those left out.
    out_ << "Wrote " << calendar.events << " matches to " << QDir::toNativeSeparators(*args_.output) << "\n";
    out_.flush();
    return Done;
}

} // namespace trophalia::cli
