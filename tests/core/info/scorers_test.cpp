/*
 * Checks scorersRanking, which turns roster records into ranked ScorerEntry items. Only players
 * with a positive goal count appear, ordered by most goals, with ties kept in input order. Each
 * entry holds its display text and the record it came from. The helpers build records and pull out
 * the texts, so whole rankings can be compared as string lists.
 */
#include "core/info/scorers.h"

#include <QStringList>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace trophalia::test {
namespace {

// Builds one roster record, reading the team code as Latin-1 and the player name as UTF-8.
RosterRecord scorer(const char *code, int number, const char *name, int goals)
{
    RosterRecord record;
    record.TeamCode = QString::fromLatin1(code);
    record.ShirtNumber = number;
    record.PlayerName = QString::fromUtf8(name);
    record.Goals = goals;
    return record;
}

QStringList texts(const std::vector<ScorerEntry> &ranking)
{
    QStringList list;
    for (const ScorerEntry &entry : ranking)
        list << entry.text;
    return list;
}

TEST(ScorersTest, MostGoalsFirstWithEqualCountsInFileOrder)
{
    // GER with 0 and MEX with -1 must not appear. ARG and BRA tie on 3 and GRE and AUS tie on 9,
    // and each pair must come out in the order listed here.
    const std::vector<RosterRecord> records = {
        scorer("ARG", 10, "First Three", 3), scorer("JAP", 7, "Only One", 1), scorer("BRA", 9, "Third Three", 3),
        scorer("GER", 4, "Nobody", 0),       scorer("MEX", 2, "Own Goals", -1), scorer("GRE", 11, "Nine", 9),
        scorer("TUN", 5, "Twelve", 12),      scorer("AUS", 3, "Also Nine", 9),
    };
    const auto ranking = scorersRanking(records);
    // Counts below ten are padded to two digits, so 9 shows as 09 and 1 as 01.
    EXPECT_EQ(texts(ranking), (QStringList{
                                  u"12 goals - Twelve (TUN)"_s,
                                  u"09 goals - Nine (GRE)"_s,
                                  u"09 goals - Also Nine (AUS)"_s,
                                  u"03 goals - First Three (ARG)"_s,
                                  u"03 goals - Third Three (BRA)"_s,
                                  u"01 goals - Only One (JAP)"_s,
                              }));
    // Each entry keeps its player, whose team and shirt number find the photo.
    EXPECT_EQ(ranking[4].record.ShirtNumber, 9);
    EXPECT_EQ(ranking[4].record.TeamCode, u"BRA"_s);
}

TEST(ScorersTest, EqualCountsKeepFileOrderInALongRanking)
{
    std::vector<RosterRecord> records;
    for (int i = 0; i < 300; ++i)
        records.push_back(scorer("ARG", i, "Player", 1 + (i * 7) % 5));
    const auto ranking = scorersRanking(records);
    ASSERT_EQ(ranking.size(), records.size());
    for (std::size_t i = 1; i < ranking.size(); ++i) {
        const RosterRecord &before = ranking[i - 1].record;
        const RosterRecord &after = ranking[i].record;
        // A later entry must have fewer goals, or the same goals and a higher shirt number, which
        // here means a later place in the input.
        ASSERT_TRUE(before.Goals > after.Goals || (before.Goals == after.Goals && before.ShirtNumber < after.ShirtNumber))
            << "entry " << i;
    }
}

TEST(ScorersTest, CountsOfThreeDigitsRankByTheirValue)
{
    // Reading the count back from the entry's first two characters would rank 100 as 10.
    const auto ranking = scorersRanking({scorer("ARG", 1, "Eleven", 11), scorer("BRA", 2, "Hundred", 100)});
    EXPECT_EQ(texts(ranking), (QStringList{u"100 goals - Hundred (BRA)"_s, u"11 goals - Eleven (ARG)"_s}));
}

TEST(ScorersTest, NobodyScoredGivesAnEmptyRanking)
{
    EXPECT_TRUE(scorersRanking({scorer("ARG", 1, "A", 0), scorer("BRA", 2, "B", 0)}).empty());
    // The text shown for an empty ranking has a fixed length, opens with 23 spaces before No goals
    // and ends with a space after yet.
    EXPECT_EQ(kNoGoalsEntry.size(), 23 + 29 + 1);
    EXPECT_TRUE(kNoGoalsEntry.startsWith(QString(23, u' ') + u"No goals"_s));
    EXPECT_TRUE(kNoGoalsEntry.endsWith(u"yet "));
}

} // namespace
} // namespace trophalia::test
