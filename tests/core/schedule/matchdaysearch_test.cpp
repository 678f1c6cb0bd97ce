#include "support/isolatedtest.h"

#include "core/schedule/matchdaysearch.h"

#include <QFile>

using namespace Qt::StringLiterals;

namespace trophalia {

void PrintTo(const DaySlot &slot, std::ostream *out)
{
    *out << "{" << slot.stage.toStdString() << ", " << slot.home.toStdString() << ", " << slot.away.toStdString()
         << ", " << slot.hour.toStdString() << "}";
}

namespace test {
namespace {

// Group A: Mexico, Japan, Greece, Argentina. Group B: Brazil, Germany, Tunisia, Australia.
// Semifinals on 26/06 and 27/06, the final on 30/06.
class MatchDaySearchTest : public IsolatedTest
{
protected:
    void copyTournament()
    {
        ASSERT_TRUE(copyFolder(QStringLiteral(TROPHALIA_TEST_DATA) + u"/tournament/data"_s, u"data"_s));
    }

    // Every group result entered: A ranks Argentina, Japan, Mexico, Greece; B Germany, Brazil,
    // Australia, Tunisia.
    void playGroups()
    {
        writeFile(u"data/groupa.res"_s, "\"0\",\"2\"\r\n\"0\",\"1\"\r\n\"1\",\"1\"\r\n\"2\",\"0\"\r\n\"1\",\"0\"\r\n\"3\",\"0\"\r\n");
        writeFile(u"data/groupb.res"_s, "\"1\",\"0\"\r\n\"0\",\"2\"\r\n\"3\",\"0\"\r\n\"1\",\"1\"\r\n\"2\",\"2\"\r\n\"1\",\"0\"\r\n");
    }

    // A search as the program runs it: the list from the search, which writes nothing, then the
    // group stage screen's opening it takes the teams after, applied.
    DayList calendar(const QDate &day)
    {
        Tournament tournament(appFolder(), store());
        MatchDaySearch(tournament.store()).calendar(day, list);
        tournament.openGroupStage();
        return list;
    }

    DayList today(const QDate &day)
    {
        Tournament tournament(appFolder(), store());
        MatchDaySearch(tournament.store()).today(day, list);
        tournament.openGroupStage();
        return list;
    }

    DayList list;
};

using Slots = std::array<DaySlot, 4>;

const DaySlot kNone;

DaySlot group(const QString &home, const QString &away, const QString &hour)
{
    return {u"Group Stage"_s, home, away, hour};
}

TEST_F(MatchDaySearchTest, ACalendarDayListsItsMatchesInFileOrderWithPlaceholders)
{
    copyTournament();
    const struct {
        QDate day;
        Slots expected;
    } cases[] = {
        // Group a before group b, whatever the hour.
        {QDate(2026, 6, 12), {group(u"Mexico"_s, u"Argentina"_s, u"20:00"_s), group(u"Brazil"_s, u"Australia"_s, u"17:00"_s)}},
        {QDate(2026, 6, 21), {group(u"Argentina"_s, u"Greece"_s, u"23:00"_s), group(u"Germany"_s, u"Brazil"_s, u"19:00"_s)}},
        {QDate(2026, 6, 16), {group(u"Japan"_s, u"Argentina"_s, u"21:00"_s), group(u"Germany"_s, u"Australia"_s, u"18:00"_s)}},
        {QDate(2026, 6, 26), {DaySlot{u"Semifinal"_s, u"1st Group A"_s, u"2nd Group B"_s, u"20:00"_s}}},
        {QDate(2026, 6, 27), {DaySlot{u"Semifinal"_s, u"1st Group B"_s, u"2nd Group A"_s, u"20:00"_s}}},
        {QDate(2026, 6, 30), {DaySlot{u"Final"_s, u"Ganador Semi P1"_s, u"Ganador Semi P2"_s, u"22:00"_s}}},
        {QDate(2026, 7, 1), {}},
    };
    for (const auto &c : cases) {
        const DayList found = calendar(c.day);
        EXPECT_EQ(found.day, c.day.toString(u"dd/MM"_s));
        EXPECT_EQ(found.found(), !c.expected[0].stage.isEmpty()) << found.day.toStdString();
        for (std::size_t slot = 0; slot < 4; ++slot) {
            EXPECT_EQ(found.entries[slot], c.expected[slot])
                << found.day.toStdString() << " slot " << slot + 1 << ": "
                << found.entries[slot].stage.toStdString() << " " << found.entries[slot].home.toStdString();
        }
    }
}

TEST_F(MatchDaySearchTest, SlotsTwoToFourFollowSlotOneAndTheFinalAlwaysTakesSlotOne)
{
    // Six group matches and the final on one day; no group b, no semifinal file.
    writeFile(u"data/groupa.txt"_s,
              "\"Grupo A\"\r\n\"T1\",\"T2\",\"T3\",\"T4\"\r\n"
              "\"S\",\"15/06 10:00\"\r\n\"S\",\"15/06 11:00\"\r\n\"S\",\"15/06 12:00\"\r\n"
              "\"S\",\"15/06 13:00\"\r\n\"S\",\"15/06 14:00\"\r\n\"S\",\"15/06 15:00\"\r\n");
    const DayList groupsOnly = calendar(QDate(2026, 6, 15));
    // Matches 1 to 4 fill slots 1 to 4; the fifth and every later one go to slot 1.
    const Slots expected = {group(u"T4"_s, u"T3"_s, u"15:00"_s), group(u"T3"_s, u"T2"_s, u"11:00"_s),
                            group(u"T2"_s, u"T4"_s, u"12:00"_s), group(u"T1"_s, u"T3"_s, u"13:00"_s)};
    EXPECT_EQ(groupsOnly.entries, expected);

    writeFile(u"data/fina.txt"_s, "\"Final Park\",\"15/06 21:00\"\r\n");
    const DayList withFinal = calendar(QDate(2026, 6, 15));
    EXPECT_EQ(withFinal.entries[0], (DaySlot{u"Final"_s, u"Ganador Semi P1"_s, u"Ganador Semi P2"_s, u"21:00"_s}));
    EXPECT_EQ(withFinal.entries[1], expected[1]);
}

TEST_F(MatchDaySearchTest, MissingKnockoutFilesDoNotStopTheSearch)
{
    copyTournament();
    QFile::remove(appPath() + u"/data/semi.txt"_s);
    QFile::remove(appPath() + u"/data/fina.txt"_s);
    // The final's day: nothing there, and no failure.
    EXPECT_FALSE(calendar(QDate(2026, 6, 30)).found());
    const DayList groups = calendar(QDate(2026, 6, 13));
    EXPECT_EQ(groups.entries[0], group(u"Greece"_s, u"Japan"_s, u"18:00"_s));
    EXPECT_EQ(groups.entries[1], group(u"Tunisia"_s, u"Germany"_s, u"21:00"_s));
    QFile::remove(appPath() + u"/data/groupa.txt"_s);
    EXPECT_EQ(calendar(QDate(2026, 6, 13)).entries[0], group(u"Tunisia"_s, u"Germany"_s, u"21:00"_s));
}

TEST_F(MatchDaySearchTest, TheSearchTakesTheGroupStageAsItsScreenOpens)
{
    copyTournament();
    SettingsStore settings = store();
    // A qualifier left from an earlier run: the opening of an incomplete group stage clears it.
    settings.save(u"1/8"_s, u"P1"_s, u"Mexico"_s);
    EXPECT_EQ(calendar(QDate(2026, 6, 26)).entries[0].home, u"1st Group A"_s);
    EXPECT_EQ(settings.get(u"1/8"_s, u"P1"_s, u"(absent)"_s), u"(absent)"_s);
    EXPECT_EQ(settings.get(u"1/8"_s, u"Complete"_s), u"No"_s);

    // With every group result in, the opening locks the group stage and stored teams stay.
    playGroups();
    settings.save(u"1/8"_s, u"P1"_s, u"Argentina"_s);
    settings.save(u"semi"_s, u"P2W"_s, u"Germany"_s);
    EXPECT_EQ(calendar(QDate(2026, 6, 26)).entries[0],
              (DaySlot{u"Semifinal"_s, u"Argentina"_s, u"2nd Group B"_s, u"20:00"_s}));
    // A finalist key left without the semifinal results that decide it names nobody.
    EXPECT_EQ(calendar(QDate(2026, 6, 30)).entries[0],
              (DaySlot{u"Final"_s, u"Ganador Semi P1"_s, u"Ganador Semi P2"_s, u"22:00"_s}));
    writeFile(u"data/semi.res"_s, "\"2\",\"1\"\r\n\"0\",\"3\"\r\n");
    settings.save(u"semi"_s, u"P1W"_s, u"Mexico"_s);
    EXPECT_EQ(calendar(QDate(2026, 6, 30)).entries[0],
              (DaySlot{u"Final"_s, u"Mexico"_s, u"Germany"_s, u"22:00"_s}));
    EXPECT_EQ(settings.get(u"1/16"_s, u"Complete"_s), u"Yes"_s);
    EXPECT_EQ(settings.get(u"1/8"_s, u"Complete"_s), u"Yes"_s);
}

TEST_F(MatchDaySearchTest, TodaySearchesMoreGroupsAndTheQuarterFinals)
{
    copyTournament();
    playGroups();
    writeFile(u"data/groupc.txt"_s,
              "\"Grupo C\"\r\n\"C1\",\"C2\",\"C3\",\"C4\"\r\n\"S\",\"12/06 12:00\"\r\n");
    writeFile(u"data/4tos.txt"_s, "\"Q\",\"12/06 09:00\"\r\n\"Q\",\"01/07 18:00\"\r\n\"Q\",\"12/06 10:00\"\r\n"
                                  "\"Q\",\"01/07 21:00\"\r\n");
    // Group d is missing: skipped. Group c is only partly read: its other lines match nothing.
    const Slots twelfth = {
        // Fifth match: back to slot 1.
        DaySlot{u"Cuartos de Final"_s, u"1ro Grupo C"_s, u"1er mejor tercero"_s, u"10:00"_s},
        group(u"Brazil"_s, u"Australia"_s, u"17:00"_s),
        group(u"C1"_s, u"C4"_s, u"12:00"_s),
        // Both groups a and b are complete, group c never is.
        DaySlot{u"Cuartos de Final"_s, u"Japan"_s, u"Brazil"_s, u"09:00"_s},
    };
    EXPECT_EQ(today(QDate(2026, 6, 12)).entries, twelfth);

    const DayList first = today(QDate(2027, 7, 1));
    EXPECT_EQ(first.day, u"01/07"_s);
    EXPECT_EQ(first.entries[0], (DaySlot{u"Cuartos de Final"_s, u"Argentina"_s, u"2do mejor tercero"_s, u"18:00"_s}));
    EXPECT_EQ(first.entries[1], (DaySlot{u"Cuartos de Final"_s, u"Germany"_s, u"2do Grupo C"_s, u"21:00"_s}));

    // The calendar searches neither group c nor the quarter-finals.
    const DayList clicked = calendar(QDate(2026, 6, 12));
    EXPECT_EQ(clicked.entries[0], group(u"Mexico"_s, u"Argentina"_s, u"20:00"_s));
    EXPECT_EQ(clicked.entries[1], group(u"Brazil"_s, u"Australia"_s, u"17:00"_s));
    EXPECT_EQ(clicked.entries[2], DaySlot{});
}

} // namespace
} // namespace test
} // namespace trophalia
