#include "core/tournament/groupplacings.h"
#include "core/tournament/grouptable.h"

#include <QStringList>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace trophalia::test {
namespace {

const std::array<QString, 4> kTeams = {u"W"_s, u"X"_s, u"Y"_s, u"Z"_s};

// Fixtures 1 to 6 pair W-Z, Y-X, X-Z, W-Y, X-W, Z-Y.
GroupScores scores(std::initializer_list<const char16_t *> values)
{
    GroupScores out;
    out.fill(u"-"_s);
    std::size_t i = 0;
    for (const char16_t *value : values)
        out[i++] = QString::fromUtf16(value);
    return out;
}

QStringList rankOrder(const GroupTable &table)
{
    QStringList names;
    for (const GroupStanding &row : table.inRankOrder())
        names << row.team;
    return names;
}

TEST(GroupTableTest, WithoutResultsTheFileOrderStands)
{
    const GroupTable table = GroupTable::compute(kTeams, scores({}));
    EXPECT_EQ(rankOrder(table), (QStringList{u"W"_s, u"X"_s, u"Y"_s, u"Z"_s}));
    for (const GroupStanding &row : table.standings()) {
        EXPECT_EQ(row.points, 0);
        EXPECT_EQ(row.goalsFor, 0);
        EXPECT_EQ(row.played, 0);
    }
}

TEST(GroupTableTest, RanksByPointsThenDifferenceThenGoalsThenPosition)
{
    // Points 4, 4, 3, 1; differences 1, 1, 0, -2; goals for 3, 2, 2, 1; fixture 5 unplayed.
    const GroupTable table =
        GroupTable::compute(kTeams, scores({u"1", u"0", u"0", u"0", u"2", u"1", u"2", u"2", u"-", u"-", u"0", u"0"}));
    const auto &rows = table.standings();
    EXPECT_EQ(rows[0].points, 4);
    EXPECT_EQ(rows[1].points, 4);
    EXPECT_EQ(rows[2].points, 3);
    EXPECT_EQ(rows[3].points, 1);
    EXPECT_EQ(rows[0].rankScore, 2233);
    EXPECT_EQ(rows[1].rankScore, 2212);
    EXPECT_EQ(rows[2].rankScore, 1111);
    EXPECT_EQ(rows[3].rankScore, 0);
    EXPECT_EQ(rows[0].played, 2);
    EXPECT_EQ(table.playedTotal(), 10);
    EXPECT_EQ(rankOrder(table), (QStringList{u"W"_s, u"X"_s, u"Y"_s, u"Z"_s}));

    // X, Y and Z each beat one of the others 1-0: level on everything, so the file order decides,
    // although Y beat X.
    const GroupTable level =
        GroupTable::compute(kTeams, scores({u"-", u"-", u"1", u"0", u"1", u"0", u"-", u"-", u"-", u"-", u"1", u"0"}));
    EXPECT_EQ(rankOrder(level), (QStringList{u"X"_s, u"Y"_s, u"Z"_s, u"W"_s}));

    // A 3-0 win outranks a 1-0 win; two draws (2 points) rank below one win.
    const GroupTable margins = GroupTable::compute(kTeams, scores({u"1", u"0", u"3", u"0"}));
    EXPECT_EQ(rankOrder(margins).first(), u"Y"_s);
    EXPECT_EQ(rankOrder(margins)[1], u"W"_s);
    const GroupTable draws = GroupTable::compute(kTeams, scores({u"0", u"1", u"0", u"0", u"-", u"-", u"5", u"5"}));
    EXPECT_EQ(rankOrder(draws), (QStringList{u"Z"_s, u"Y"_s, u"X"_s, u"W"_s}));
}

TEST(GroupTableTest, AWinNeedsOneSideOnlyADrawNeedsBoth)
{
    const GroupTable table = GroupTable::compute(kTeams, scores({u"2", u"-"}));
    EXPECT_EQ(table.standings()[0].points, 3);
    EXPECT_EQ(table.standings()[0].played, 1);
    EXPECT_EQ(table.standings()[3].played, 1);

    // The draw test is the same in every fixture: both sides entered and equal numeric values.
    const struct {
        const char16_t *home, *away;
        bool draw;
    } cases[] = {
        {u"", u"0", true}, {u"1", u"1", true}, {u"a", u"0", true}, {u"0", u"-", false}, {u"-", u"-", false},
    };
    for (std::size_t fixture = 0; fixture < 6; ++fixture) {
        for (const auto &c : cases) {
            GroupScores values = scores({});
            values[2 * fixture] = QString::fromUtf16(c.home);
            values[2 * fixture + 1] = QString::fromUtf16(c.away);
            const GroupTable result = GroupTable::compute(kTeams, values);
            EXPECT_EQ(result.playedTotal(), c.draw ? 2 : 0) << "fixture " << fixture + 1 << " " << values[2 * fixture].toStdString() << "-"
                                                      << values[2 * fixture + 1].toStdString();
        }
    }
}

TEST(GroupTableTest, LargeHandEditedValuesSumAndRankExactly)
{
    // Z scores 99999 in each of its three fixtures: far beyond 16 bits.
    const GroupTable table =
        GroupTable::compute(kTeams, scores({u"0", u"99999", u"-", u"-", u"0", u"99999", u"-", u"-", u"-", u"-", u"99999", u"5"}));
    const GroupStanding &z = table.standings()[3];
    EXPECT_EQ(z.goalsFor, 299997);
    EXPECT_EQ(z.difference(), 299992);
    EXPECT_EQ(z.rank(), 1);
    EXPECT_EQ(scoreValue(u" 12abc"), 12);
    EXPECT_EQ(scoreValue(u"99999999999999999999"), 999999999999999);
}

TEST(GroupPlacingsTest, PublishesRanksThirdsFiguresAndPlayedTotals)
{
    // W wins all; X beats Y and Z; Y beats Z 4-0; Z loses all.
    const GroupScores all = scores({u"1", u"0", u"0", u"2", u"1", u"0", u"2", u"0", u"0", u"3", u"0", u"4"});
    GroupPlacings placings;
    placings.publish(u"a", GroupTable::compute(kTeams, all));
    EXPECT_EQ(placings.groupA.first, u"W"_s);
    EXPECT_EQ(placings.groupA.second, u"X"_s);
    EXPECT_EQ(placings.groupA.third, u"Y"_s);
    EXPECT_EQ(placings.groupA.thirdPoints, 3);
    EXPECT_EQ(placings.groupA.thirdGoalsFor, 4);
    EXPECT_EQ(placings.groupA.thirdDifference, 4 - 4); // its own goals for minus against: 0+0+4 against 2+2+0
    EXPECT_EQ(placings.groupA.played, 12);
    EXPECT_TRUE(placings.groupB.first.isEmpty());
    EXPECT_EQ(placings.groupB.played, 0);
}

TEST(GroupPlacingsTest, BestThirdsFollowTheirScoresAndTies)
{
    const struct {
        qint64 a[3], b[3]; // points, difference and goals for of the thirds of groups a and b
        QString best, secondBest;
    } cases[] = {
        {{4, 1, 3}, {3, 0, 2}, u"A"_s, u"B"_s},
        {{3, 0, 2}, {3, 0, 2}, u"Sin definir"_s, u"B"_s}, // equal and above group c: the later is second best
        {{0, -3, 0}, {0, -3, 0}, u"Sin definir"_s, u"Sin definir"_s}, // empty group c wins a place
        {{3, -2, 1}, {3, -2, 1}, u"Sin definir"_s, u"B"_s},
    };
    for (const auto &c : cases) {
        GroupPlacings placings;
        placings.groupA.third = u"A"_s;
        placings.groupB.third = u"B"_s;
        std::tie(placings.groupA.thirdPoints, placings.groupA.thirdDifference, placings.groupA.thirdGoalsFor) =
            std::tuple(c.a[0], c.a[1], c.a[2]);
        std::tie(placings.groupB.thirdPoints, placings.groupB.thirdDifference, placings.groupB.thirdGoalsFor) =
            std::tuple(c.b[0], c.b[1], c.b[2]);
        placings.publish(u"z", GroupTable::compute(kTeams, scores({}))); // any other letter: thirds only
        EXPECT_EQ(placings.bestThird, c.best) << c.a[0] << " " << c.b[0];
        EXPECT_EQ(placings.secondBestThird, c.secondBest) << c.a[0] << " " << c.b[0];
        EXPECT_TRUE(placings.groupC.first.isEmpty());
    }
}

} // namespace
} // namespace trophalia::test
