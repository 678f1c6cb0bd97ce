#pragma once

#include "core/tournament/tournament.h"

#include <QDate>
#include <QString>

#include <array>

namespace trophalia {

// One slot of the day list: the stage caption, the two team texts and the stored kick-off hour
// "hh:nn" in tournament time.
struct DaySlot
{
    QString partido;
    QString homet;
    QString awayt;
    QString hourp;

    bool operator==(const DaySlot &) const = default;
};

// The main menu's day list: the day searched ("dd/mm") and four slots of matches. Slot 1 with an
// empty caption after a search means no match was found. Only the first two slots are shown.
struct DayList
{
    QString diadehoy;
    std::array<DaySlot, 4> entries;

    bool found() const { return !entries[0].partido.isEmpty(); }
    // Empties all four slots (the list window's close).
    void clearSlots() { entries = {}; }
};

// The calendar and today searches over the fixture files. A search empties slots 1 to 3, then
// walks the files in a fixed order and stores each match of the day in the next slot (slots 2, 3
// and 4 in turn, slot 1 for the first match and again from the fifth on); the final always goes
// into slot 1. A match is the day's when the first five characters of its stored kick-off are
// the day "dd/mm", so it is listed under its tournament date whatever the local time.
//
// Before each knockout file the group stage is taken as the group stage screen's opening would
// take it (which recomputes the placings and the stage state); its teams come from the settings
// (semifinals, final) or the placings (quarter-finals), with placeholder texts while undecided.
// Missing files are skipped: a group file, and also semi.txt and fina.txt, whose absence stops
// nothing else.
class MatchDaySearch
{
public:
    explicit MatchDaySearch(Tournament &tournament);

    // A click on a calendar day: groups a and b, the semifinals, the final.
    void calendar(const QDate &day, DayList &list);
    // "Today": groups a to d, the quarter-finals, the semifinals, the final.
    void today(const QDate &today, DayList &list);

    // "dd/mm".
    static QString dayKey(const QDate &day);

private:
    void begin(const QDate &day, DayList &list);
    void searchGroup(QStringView letter);
    void searchQuarterFinals();
    void searchSemifinals();
    void searchFinal();
    bool isTheDay(const KickOffText &kickOff) const;
    void store(const QString &caption, const QString &first, const QString &second, const KickOffText &kickOff);
    QString setting(const QString &section, const QString &key, const QString &placeholder) const;

    Tournament &tournament_;
    DayList *list_ = nullptr;
    int nextSlot_ = 1;
};

} // namespace trophalia
