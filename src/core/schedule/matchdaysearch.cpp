#include "core/schedule/matchdaysearch.h"

#include "core/tournament/fixturefile.h"
#include "core/tournament/knockoutstage.h"

#include <limits>

namespace trophalia {

using namespace Qt::StringLiterals;

namespace {

const QString kGroupStage = u"Group Stage"_s;
const QString kQuarterFinal = u"Cuartos de Final"_s;
const QString kSemifinal = u"Semifinal"_s;
const QString kFinal = u"Final"_s;

} // namespace

MatchDaySearch::MatchDaySearch(Tournament &tournament) : tournament_(tournament) {}

QString MatchDaySearch::dayKey(const QDate &day)
{
    return day.toString(u"dd/MM"_s);
}

void MatchDaySearch::begin(const QDate &day, DayList &list)
{
    list_ = &list;
    for (int slot = 0; slot < 3; ++slot)
        list.entries[static_cast<std::size_t>(slot)] = {};
    nextSlot_ = 1;
    list.diadehoy = dayKey(day);
}

void MatchDaySearch::calendar(const QDate &day, DayList &list)
{
    begin(day, list);
    searchGroup(u"a");
    searchGroup(u"b");
    searchSemifinals();
    searchFinal();
    list_ = nullptr;
}

void MatchDaySearch::today(const QDate &today, DayList &list)
{
    begin(today, list);
    for (QStringView letter : {u"a", u"b", u"c", u"d"})
        searchGroup(letter);
    searchQuarterFinals();
    searchSemifinals();
    searchFinal();
    list_ = nullptr;
}

bool MatchDaySearch::isTheDay(const KickOffText &kickOff) const
{
    return kickOff.dayKey() == list_->diadehoy;
}

QString MatchDaySearch::setting(const QString &section, const QString &key, const QString &placeholder) const
{
    return tournament_.store().get(section, key, placeholder);
}

void MatchDaySearch::store(const QString &caption, const QString &first, const QString &second, const KickOffText &kickOff)
{
    const int target = nextSlot_ >= 2 && nextSlot_ <= 4 ? nextSlot_ : 1;
    list_->entries[static_cast<std::size_t>(target - 1)] = {caption, first, second, kickOff.timeText()};
    if (nextSlot_ < std::numeric_limits<int>::max())
        ++nextSlot_;
}

void MatchDaySearch::searchGroup(QStringView letter)
{
    const auto group = FixtureFile::readGroup(tournament_.folder(), letter);
    if (!group)
        return;
    for (const Fixture &fixture : group->fixtures()) {
        if (isTheDay(fixture.kickOff))
            store(kGroupStage, fixture.home, fixture.away, fixture.kickOff);
    }
}

void MatchDaySearch::searchQuarterFinals()
{
    tournament_.openGroupStage();
    const auto matches = FixtureFile::readKnockout(tournament_.folder(), KnockoutStage::QuarterFinals);
    if (!matches)
        return;
    const GroupPlacings &p = tournament_.placings();
    const bool a = p.GAMEA == 12;
    const bool b = p.GAMEB == 12;
    const bool c = p.GAMEC == 12;
    const bool all = p.GAMEA + p.GAMEB + p.GAMEC == 36;
    const std::array<std::pair<QString, QString>, 4> teams = {{
        {a ? p.A2 : u"2do Grupo A"_s, b ? p.B2 : u"2do Grupo B"_s},
        {a ? p.A1 : u"1ro Grupo A"_s, all ? p.M23 : u"2do mejor tercero"_s},
        {c ? p.C1 : u"1ro Grupo C"_s, all ? p.M13 : u"1er mejor tercero"_s},
        {b ? p.B1 : u"1ro Grupo B"_s, c ? p.C2 : u"2do Grupo C"_s},
    }};
    for (std::size_t k = 0; k < matches->size() && k < teams.size(); ++k) {
        if (isTheDay((*matches)[k].kickOff))
            store(kQuarterFinal, teams[k].first, teams[k].second, (*matches)[k].kickOff);
    }
}

void MatchDaySearch::searchSemifinals()
{
    tournament_.openGroupStage();
    const auto matches = FixtureFile::readKnockout(tournament_.folder(), KnockoutStage::Semifinals);
    if (!matches)
        return;
    const std::array<std::pair<QString, QString>, 2> teams = {{
        {setting(u"1/8"_s, u"P1"_s, u"1st Group A"_s), setting(u"1/8"_s, u"P2"_s, u"2nd Group B"_s)},
        {setting(u"1/8"_s, u"P3"_s, u"1st Group B"_s), setting(u"1/8"_s, u"P4"_s, u"2nd Group A"_s)},
    }};
    for (std::size_t k = 0; k < matches->size() && k < teams.size(); ++k) {
        if (isTheDay((*matches)[k].kickOff))
            store(kSemifinal, teams[k].first, teams[k].second, (*matches)[k].kickOff);
    }
}

void MatchDaySearch::searchFinal()
{
    tournament_.openGroupStage();
    const auto matches = FixtureFile::readKnockout(tournament_.folder(), KnockoutStage::Final);
    if (!matches || matches->empty() || !isTheDay(matches->front().kickOff))
        return;
    const KickOffText &kickOff = matches->front().kickOff;
    list_->entries[0] = {kFinal, setting(u"semi"_s, u"P1W"_s, u"Ganador Semi P1"_s),
                       setting(u"semi"_s, u"P2W"_s, u"Ganador Semi P2"_s), kickOff.timeText()};
    ++nextSlot_;
}

} // namespace trophalia
