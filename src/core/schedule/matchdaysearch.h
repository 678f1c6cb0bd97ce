#pragma once

#include "core/tournament/tournamentview.h"

#include <QDate>
#include <QString>

#include <array>

namespace trophalia {

// What the schedule shows for a semifinalist still to be decided, by slot (StageKeys::Semifinalists):
// "1st Group A", "2nd Group B" (semifinal 1), "1st Group B", "2nd Group A" (semifinal 2).
QString semifinalistPlaceholder(std::size_t slot);

// One slot of the day list: the stage caption, the two team texts and the stored kick-off hour
// "hh:nn" in tournament time.
struct DaySlot
{
    QString stage;
    QString home;
    QString away;
    QString hour;

    bool operator==(const DaySlot &) const = default;
};

// The main menu's day list: the day searched ("dd/mm") and four slots of matches. Slot 1 with an
// empty caption after a search means no match was found. Only the first two slots are shown.
struct DayList
{
    QString day;
    std::array<DaySlot, 4> entries;

    bool found() const { return !entries[0].stage.isEmpty(); }
    // Empties all four slots (the list window's close).
    void clearSlots() { entries = {}; }
};

// The calendar and today searches over the fixture files. A search empties slots 1 to 3, then
// walks the files in a fixed order and stores each match of the day in the next slot (slots 2, 3
// and 4 in turn, slot 1 for the first match and again from the fifth on); the final always goes
// into slot 1, and the third-place match, searched last, into the first slot still free. A match is the day's when the first five characters of its stored kick-off are
// the day "dd/mm", so it is listed under its tournament date whatever the local time.
//
// The knockout matches' teams are those of the tournament as the group stage screen's opening
// leaves it (which recomputes the placings and the stage keys): from the stage keys (semifinals,
// final) or the placings (quarter-finals), with placeholder texts while undecided. The search
// itself writes nothing: the program then applies that opening to the store, as the search has
// always left it (Tournament::openGroupStage). Missing files are skipped: a group file, and also
// semi.txt and fina.txt, whose absence stops nothing else.
class MatchDaySearch
{
public:
    explicit MatchDaySearch(const TournamentStore &store);

    // A click on a calendar day: groups a and b, the semifinals, the final, the third place.
    void calendar(const QDate &day, DayList &list) const;
    // "Today": groups a to d, the quarter-finals, the semifinals, the final, the third place.
    void today(const QDate &today, DayList &list) const;

    // "dd/mm".
    static QString dayKey(const QDate &day);

private:
    // One search's walk through the files, filling a day list.
    class Walk;

    TournamentView opened_;
};

} // namespace trophalia
