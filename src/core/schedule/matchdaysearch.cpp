/*
 * Lists the matches whose stored kick-off falls on one day, filling a DayList. Each search builds
 * a Walk, which clears the list and then reads the group and knockout fixture files through
 * FixtureFile. It takes knockout team names from the opened TournamentView's placings and store
 * keys, or placeholders when those are missing. A running counter in the Walk picks each match's
 * slot. The call order in calendar and today matters: the final is written straight into slot 1
 * after the earlier stages. The third-place match is searched last so it can take whatever slot is
 * still free.
 */
#include "core/schedule/matchdaysearch.h"

#include "core/tournament/fixturefile.h"
#include "core/tournament/knockoutstage.h"

#include <algorithm>
#include <limits>

namespace trophalia {

using namespace Qt::StringLiterals;

namespace {

// Stage captions written into each slot's stage field; a non-empty caption is what marks a slot as
// used.
const QString kGroupStage = u"Group Stage"_s;
const QString kQuarterFinal = u"Cuartos de Final"_s;
const QString kSemifinal = u"Semifinal"_s;
const QString kFinal = u"Final"_s;
const QString kThirdPlace = u"3rd Place"_s;

// What the calendar shows for finalists still to be decided, by semifinal.
const std::array<QString, 2> kFinalistPlaceholders = {u"Ganador Semi P1"_s, u"Ganador Semi P2"_s};
// And for the third-place teams, the semifinal losers.
const std::array<QString, 2> kLoserPlaceholders = {u"Looser Semifinal P1"_s, u"Looser Semifinal P2"_s};

// A group is complete when its teams have played its six matches: 12 played counts summed.
constexpr qint64 kGroupPlayed = 12;

} // namespace

QString semifinalistPlaceholder(std::size_t slot)
{
    // The order follows the semifinal pairs: semifinal k takes slots 2k and 2k+1. at() throws
    // std::out_of_range for a slot above 3.
    static const std::array<QString, 4> placeholders = {u"1st Group A"_s, u"2nd Group B"_s, u"1st Group B"_s,
                                                        u"2nd Group A"_s};
    return placeholders.at(slot);
}

class MatchDaySearch::Walk
{
public:
    // Only slots 1 to 3 (indices 0-2) are emptied; slot 4 keeps whatever the list held before. The
    // day key is set first because isTheDay compares every kick-off against it.
    Walk(const TournamentView &opened, const QDate &day, DayList &list) : opened_(opened), list_(list)
    {
        for (std::size_t slot = 0; slot < 3; ++slot)
            list.entries[slot] = {};
        list.day = dayKey(day);
    }

    void searchGroup(QStringView letter)
    {
        // An absent or unreadable group file gives no value and the group is skipped without
        // stopping the rest of the search.
        const auto group = FixtureFile::readGroup(opened_.store().folder(), letter);
        if (!group)
            return;
        for (const Fixture &fixture : group->fixtures()) {
            if (isTheDay(fixture.kickOff))
                store(kGroupStage, fixture.home, fixture.away, fixture.kickOff);
        }
    }

    void searchQuarterFinals()
    {
        const auto matches = FixtureFile::readKnockout(opened_.store().folder(), KnockoutStage::QuarterFinals);
        if (!matches)
            return;
        const GroupPlacings &p = opened_.tournament().placings();
        // A group counts as complete when its played counts sum to 12.
        const bool a = p.groupA.played == kGroupPlayed;
        const bool b = p.groupB.played == kGroupPlayed;
        const bool c = p.groupC.played == kGroupPlayed;
        // The third-place rankings need all three groups done: with A and B at 12 and C at 10 the
        // sum is 34, not 36, so the best thirds stay placeholders.
        const bool all = p.groupA.played + p.groupB.played + p.groupC.played == 3 * kGroupPlayed;
        // Entry k gives the teams of the k-th quarter-final in file order; each side falls back to
        // its placeholder on its own.
        const std::array<std::pair<QString, QString>, 4> teams = {{
            {a ? p.groupA.second : u"2do Grupo A"_s, b ? p.groupB.second : u"2do Grupo B"_s},
            {a ? p.groupA.first : u"1ro Grupo A"_s, all ? p.secondBestThird : u"2do mejor tercero"_s},
            {c ? p.groupC.first : u"1ro Grupo C"_s, all ? p.bestThird : u"1er mejor tercero"_s},
            {b ? p.groupB.first : u"1ro Grupo B"_s, c ? p.groupC.second : u"2do Grupo C"_s},
        }};
        // Both bounds apply: quarter-finals beyond four in the file are ignored, and fewer leave
        // the later pairs unused.
        for (std::size_t k = 0; k < matches->size() && k < teams.size(); ++k) {
            if (isTheDay((*matches)[k].kickOff))
                store(kQuarterFinal, teams[k].first, teams[k].second, (*matches)[k].kickOff);
        }
    }

    void searchSemifinals()
    {
        const auto matches = FixtureFile::readKnockout(opened_.store().folder(), KnockoutStage::Semifinals);
        if (!matches)
            return;
        // At most the first two semifinals are searched, matching the four semifinalist slots.
        for (std::size_t k = 0; k < matches->size() && k < 2; ++k) {
            if (isTheDay((*matches)[k].kickOff))
                store(kSemifinal, semifinalist(2 * k), semifinalist(2 * k + 1), (*matches)[k].kickOff);
        }
    }

    void searchFinal()
    {
        const auto matches = FixtureFile::readKnockout(opened_.store().folder(), KnockoutStage::Final);
        // Only the file's first match is taken as the final.
        if (!matches || matches->empty() || !isTheDay(matches->front().kickOff))
            return;
        // The final goes straight into slot 1, replacing any earlier match of the day stored
        // there. The counter still advances so that later stores move on.
        list_.entries[0] = {kFinal, finalist(0), finalist(1), matches->front().kickOff.timeText()};
        ++nextSlot_;
    }

    // After the final's search: the third-place match goes into the first free slot, so the
    // final's slot 1 and the third-place match never overwrite each other on a shared day.
    void searchThirdPlace()
    {
        const auto matches = FixtureFile::readKnockout(opened_.store().folder(), KnockoutStage::ThirdPlace);
        if (!matches || matches->empty() || !isTheDay(matches->front().kickOff))
            return;
        // A free slot is one with an empty caption; the final's search has already run, so a final
        // on the same day is never overwritten.
        const auto free = std::find_if(list_.entries.begin(), list_.entries.end(),
                                       [](const DaySlot &slot) { return slot.stage.isEmpty(); });
        // With all four slots taken, the match falls back to the rotating slot that store picks.
        if (free == list_.entries.end()) {
            store(kThirdPlace, loser(0), loser(1), matches->front().kickOff);
            return;
        }
        *free = {kThirdPlace, loser(0), loser(1), matches->front().kickOff.timeText()};
        // The guard keeps the counter from overflowing int on a very long walk.
        if (nextSlot_ < std::numeric_limits<int>::max())
            ++nextSlot_;
    }

private:
    // Both sides are "dd/MM" texts, so the match is listed under its stored tournament date and no
    // time zone plays a part.
    bool isTheDay(const KickOffText &kickOff) const { return kickOff.dayKey() == list_.day; }

    QString semifinalist(std::size_t slot) const
    {
        // The stored semifinalist key, or the slot's placeholder when the store has none.
        return opened_.store().value(StageKeys::Semifinalists[slot]).value_or(semifinalistPlaceholder(slot));
    }

    // The finalists and the third-place teams are named only while both semifinals are decided
    // as their results (and shoot-outs) stand: after a reset or an unlock, the keys of an earlier
    // run name nobody.
    QString finalist(std::size_t match) const
    {
        // Without both semifinals decided, any stored winner key is ignored and the placeholder is
        // shown.
        if (!semifinalsDecided_)
            return kFinalistPlaceholders[match];
        return opened_.store().value(StageKeys::SemifinalWinners[match]).value_or(kFinalistPlaceholders[match]);
    }

    QString loser(std::size_t match) const
    {
        if (!semifinalsDecided_)
            return kLoserPlaceholders[match];
        return opened_.store().value(StageKeys::SemifinalLosers[match]).value_or(kLoserPlaceholders[match]);
    }

    void store(const QString &caption, const QString &first, const QString &second, const KickOffText &kickOff)
    {
        // The counter maps to a slot: 1 to slot 1, 2-4 to slots 2-4, and 5 or more back to slot 1.
        // The fifth, sixth and later matches of a day therefore all overwrite slot 1.
        const int target = nextSlot_ >= 2 && nextSlot_ <= 4 ? nextSlot_ : 1;
        list_.entries[static_cast<std::size_t>(target - 1)] = {caption, first, second, kickOff.timeText()};
        if (nextSlot_ < std::numeric_limits<int>::max())
            ++nextSlot_;
    }

    const TournamentView &opened_;
    DayList &list_;
    int nextSlot_ = 1;
    // This initialiser can use opened_ because opened_ is declared first and is therefore already
    // bound.
    const bool semifinalsDecided_ = SemifinalStage::bothDecided(opened_.store());
};

// The view is opened as the group stage screen opens it, and the placings and stage keys come from
// it.
MatchDaySearch::MatchDaySearch(const TournamentStore &store) : opened_(store, TournamentView::Reach::GroupStage) {}

QString MatchDaySearch::dayKey(const QDate &day)
{
    // Day and month are zero-padded so they match the first five characters of a stored kick-off.
    return day.toString(u"dd/MM"_s);
}

void MatchDaySearch::calendar(const QDate &day, DayList &list) const
{
    Walk walk(opened_, day, list);
    // The calendar click searches only groups a and b and no quarter-finals, so matches of groups
    // c and d are never listed here.
    walk.searchGroup(u"a");
    walk.searchGroup(u"b");
    walk.searchSemifinals();
    walk.searchFinal();
    walk.searchThirdPlace();
}

void MatchDaySearch::today(const QDate &today, DayList &list) const
{
    Walk walk(opened_, today, list);
    // Today's search covers all four groups and the quarter-finals before the later stages.
    for (QStringView letter : {u"a", u"b", u"c", u"d"})
        walk.searchGroup(letter);
    walk.searchQuarterFinals();
    walk.searchSemifinals();
    walk.searchFinal();
    walk.searchThirdPlace();
}

} // namespace trophalia
