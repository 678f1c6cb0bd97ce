#include "core/tournament/fixture.h"
#include "core/tournament/grouptable.h"
#include "core/tournament/scenarios.h"

#include <gtest/gtest.h>

#include <random>

using namespace Qt::StringLiterals;

namespace trophalia::test {
namespace {

// Group A of the sample content: Germany, Tunisia, Argentina, Australia in positions 1 to 4.
// Fixtures: 1 Germany v Australia, 2 Argentina v Tunisia, 3 Tunisia v Australia,
// 4 Germany v Argentina, 5 Tunisia v Germany, 6 Australia v Argentina.
GroupFixtures sampleGroup()
{
    GroupFixtures group;
    group.caption = u"Grupo A"_s;
    group.teams = {u"Germany"_s, u"Tunisia"_s, u"Argentina"_s, u"Australia"_s};
    return group;
}

GroupScores scores(std::initializer_list<const char16_t *> values)
{
    GroupScores boxes;
    boxes.fill(u"-"_s);
    std::size_t i = 0;
    for (const char16_t *value : values)
        boxes[i++] = QString::fromUtf16(value);
    return boxes;
}

struct Expected
{
    QString team;
    QString summary;
    int first, topTwo, out, onGoals;
};

void expectTeams(const GroupScenarios &scenarios, const std::vector<Expected> &expected)
{
    for (const Expected &e : expected) {
        const auto it = std::find_if(scenarios.teams.begin(), scenarios.teams.end(),
                                     [&](const TeamScenario &t) { return t.team == e.team; });
        ASSERT_NE(it, scenarios.teams.end()) << e.team.toStdString();
        EXPECT_EQ(it->summary, e.summary) << e.team.toStdString();
        EXPECT_EQ(it->first, e.first) << e.team.toStdString();
        EXPECT_EQ(it->topTwo, e.topTwo) << e.team.toStdString();
        EXPECT_EQ(it->out, e.out) << e.team.toStdString();
        EXPECT_EQ(it->onGoals, e.onGoals) << e.team.toStdString();
    }
}

TEST(Scenarios, BeforeTheLastMatchday)
{
    // Four 2-1 home wins: Germany 6 points (+2), Tunisia 3 (0), Argentina 3 (0), Australia 0 (-2).
    // Left: 5 Tunisia v Germany, 6 Australia v Argentina; nine outcomes (Tunisia win, draw,
    // Germany win) x (Australia win, draw, Argentina win):
    //   T win:  Au win: G 6 T 6 | Ar 3 Au 3      draw: G 6 T 6 | Ar 4     Ar win: G, T, Ar on 6
    //   draw:   Au win: G 7 | T 4 | Au, Ar 3     draw: G 7 | T, Ar 4      Ar win: G 7 | Ar 6 | T 4
    //   G win:  Au win: G 9 | T, Au, Ar on 3     draw: G 9 | Ar 4         Ar win: G 9 | Ar 6
    // Level teams whose goals are still to come share their places "on goals".
    // Germany: first in the six outcomes without a Tunisia win, top two in two, on goals in one.
    // Tunisia: top two in three (a win unless Argentina win; a draw when Australia win), on
    // goals in three, out in three. Argentina: top two in three, on goals in three, out in
    // three. Australia: on goals once (a win while Germany win), otherwise out.
    const GroupScenarios s = GroupScenarios::compute(sampleGroup(), scores({u"2", u"1", u"2", u"1", u"2", u"1", u"2", u"1"}));
    EXPECT_EQ(s.open, (std::vector<int>{5, 6}));
    expectTeams(s, {
                       {u"Germany"_s,
                        u"Through with a win or a draw against Tunisia, or a defeat if Argentina do not beat Australia; goals "
                        "decide with a defeat against Tunisia if Argentina beat Australia"_s,
                        6, 2, 0, 1},
                       {u"Tunisia"_s,
                        u"Needs a win against Germany if Argentina do not beat Australia, or a draw if Australia beat "
                        "Argentina; goals decide in 3 more outcomes"_s,
                        0, 3, 3, 3},
                       {u"Argentina"_s,
                        u"Needs a win or a draw against Australia if Germany beat Tunisia, or a win if Tunisia and "
                        "Germany draw; goals decide in 3 more outcomes"_s,
                        0, 3, 3, 3},
                       {u"Australia"_s, u"Through on goals only, with a win against Argentina if Germany beat Tunisia"_s,
                        0, 0, 8, 1},
                   });
}

TEST(Scenarios, PlacesDecidedWhateverHappens)
{
    // Germany beat everyone (9), Tunisia beat Argentina and Australia (6); only Australia v
    // Argentina is left, worth 3 at most to either.
    const GroupScenarios s =
        GroupScenarios::compute(sampleGroup(), scores({u"3", u"0", u"0", u"1", u"1", u"0", u"2", u"0", u"0", u"1"}));
    EXPECT_EQ(s.open, (std::vector<int>{6}));
    expectTeams(s, {{u"Germany"_s, u"Group winners whatever happens"_s, 3, 0, 0, 0},
                    {u"Tunisia"_s, u"Through whatever happens"_s, 0, 3, 0, 0},
                    {u"Argentina"_s, u"Out whatever happens"_s, 0, 0, 3, 0},
                    {u"Australia"_s, u"Out whatever happens"_s, 0, 0, 3, 0}});
}

TEST(Scenarios, TeamsLevelOnPointsAreDecidedOnlyByGoalsAlreadyIn)
{
    // Five draws: Germany 3 points (2-2, 1-1, 2-2: goals 5, difference 0), Tunisia 3 (1-1, 0-0,
    // 2-2: goals 3, difference 0), Argentina 2 and Australia 2 (difference 0), and Australia v
    // Argentina to play.
    // - Australia win: Australia 5 first; Germany and Tunisia level on 3 with every goal in:
    //   Germany second on goals scored, Tunisia out.
    // - A draw: all four on 3; Australia's and Argentina's goals are still to come, so nobody's
    //   place is certain: on goals for all four.
    // - Argentina win: as the first, with Argentina first.
    const GroupScenarios s = GroupScenarios::compute(
        sampleGroup(), scores({u"2", u"2", u"1", u"1", u"0", u"0", u"1", u"1", u"2", u"2"}), true);
    ASSERT_EQ(s.open, (std::vector<int>{6}));
    ASSERT_EQ(s.outcomes.size(), 3u);
    using P = ScenarioPlace;
    EXPECT_EQ(s.outcomes[0].places, (std::array<P, 4>{P::TopTwo, P::Out, P::Out, P::First}));
    EXPECT_EQ(s.outcomes[1].places, (std::array<P, 4>{P::OnGoals, P::OnGoals, P::OnGoals, P::OnGoals}));
    EXPECT_EQ(s.outcomes[2].places, (std::array<P, 4>{P::TopTwo, P::Out, P::First, P::Out}));
    expectTeams(s, {
                       {u"Germany"_s,
                        u"Needs help: Australia and Argentina not to draw; goals decide with Australia and Argentina to "
                        "draw"_s,
                        0, 2, 0, 1},
                       {u"Tunisia"_s, u"Through on goals only, with Australia and Argentina to draw"_s, 0, 0, 2, 1},
                       {u"Australia"_s, u"Needs a win against Argentina; goals decide with a draw against Argentina"_s,
                        1, 0, 1, 1},
                   });
}

TEST(Scenarios, TwoLevelTeamsThatMeetAreOrderedWhereTheirMatchDecides)
{
    // Argentina have won all three (9 points) and Australia are out; only Tunisia v Germany is
    // left, and Tunisia and Germany finish level on points in one of its outcomes. The places
    // are certain there, and nothing may say that goals decide.
    using P = ScenarioPlace;
    struct Case
    {
        const char *what;
        GroupScores boxes;
        std::array<std::array<P, 4>, 3> places; // Tunisia win, draw, Germany win
        QString germany;
        QString tunisia;
    };
    const Case cases[] = {
        // Germany (3 points, 2-1 in goals) and Tunisia (3 points, 3-2) draw: whatever the score,
        // both add the same goals, and Tunisia stay ahead on goals scored.
        {"a draw keeps the order of the goals already in",
         scores({u"2", u"0", u"1", u"0", u"3", u"1", u"0", u"1", u"-", u"-", u"0", u"1"}),
         {{{P::Out, P::TopTwo, P::First, P::Out}, {P::Out, P::TopTwo, P::First, P::Out},
           {P::TopTwo, P::Out, P::First, P::Out}}},
         u"Needs a win against Tunisia"_s, u"Needs a win or a draw against Germany"_s},
        // Germany 3 points (difference 0, one goal), Tunisia none (difference -2, three goals):
        // a Tunisia win by one makes the differences equal and Tunisia ahead on goals scored, a
        // wider win ahead on difference.
        {"a win by any margin puts the winner ahead",
         scores({u"1", u"0", u"3", u"2", u"1", u"2", u"0", u"1", u"-", u"-", u"0", u"4"}),
         {{{P::Out, P::TopTwo, P::First, P::Out}, {P::TopTwo, P::Out, P::First, P::Out},
           {P::TopTwo, P::Out, P::First, P::Out}}},
         u"Needs a win or a draw against Tunisia"_s, u"Needs a win against Germany"_s},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        const GroupScenarios s = GroupScenarios::compute(sampleGroup(), c.boxes, true);
        ASSERT_EQ(s.open, (std::vector<int>{5}));
        ASSERT_EQ(s.outcomes.size(), 3u);
        for (std::size_t o = 0; o < 3; ++o)
            EXPECT_EQ(s.outcomes[o].places, c.places[o]) << "outcome " << o;
        EXPECT_EQ(s.teams[0].summary, c.germany);
        EXPECT_EQ(s.teams[1].summary, c.tunisia);
        for (const TeamScenario &team : s.teams) {
            EXPECT_EQ(team.onGoals, 0) << team.team.toStdString();
            EXPECT_FALSE(team.summary.contains(u"goals"_s)) << team.summary.toStdString();
        }
    }
}

// Every score line of the open fixtures with up to kMostGoals goals a side, ranked by the group
// table itself: a place the scenarios call certain holds in all of them. (Lines with more goals
// exist, so the enumeration can show a certain place wrong, but cannot show that a place left to
// goals is really open: that side is held by the cases above.)
TEST(Scenarios, CertainPlacesAgreeWithEveryScoreLineOfTheOpenFixtures)
{
    constexpr int kMostGoals = 3;
    constexpr int kLines = (kMostGoals + 1) * (kMostGoals + 1);
    std::mt19937 random(2026);
    for (int state = 0; state < 60; ++state) {
        // Three fixtures open, the others played with small scores.
        GroupScores boxes;
        std::vector<int> open;
        std::vector<int> order{0, 1, 2, 3, 4, 5};
        std::shuffle(order.begin(), order.end(), random);
        for (std::size_t k = 0; k < 6; ++k) {
            const bool isOpen = std::find(order.begin(), order.begin() + 3, int(k)) != order.begin() + 3;
            if (isOpen)
                open.push_back(int(k));
            boxes[2 * k] = isOpen ? u"-"_s : QString::number(random() % 3);
            boxes[2 * k + 1] = isOpen ? u"-"_s : QString::number(random() % 3);
        }
        const GroupScenarios s = GroupScenarios::compute(sampleGroup(), boxes, true);
        ASSERT_EQ(s.outcomes.size(), 27u);
        // Best and worst rank of each team in each outcome, over all score lines.
        std::array<std::array<int, 4>, 27> best{};
        std::array<std::array<int, 4>, 27> worst{};
        for (auto &b : best)
            b.fill(5);
        for (int lines = 0; lines < kLines * kLines * kLines; ++lines) {
            GroupScores filled = boxes;
            int outcome = 0;
            int rest = lines;
            for (int k : open) {
                const int home = rest % kLines % (kMostGoals + 1);
                const int away = rest % kLines / (kMostGoals + 1);
                rest /= kLines;
                filled[2 * std::size_t(k)] = QString::number(home);
                filled[2 * std::size_t(k) + 1] = QString::number(away);
                outcome = outcome * 3 + (home > away ? 0 : home == away ? 1 : 2);
            }
            const GroupTable table = GroupTable::compute(sampleGroup().teams, filled);
            for (std::size_t t = 0; t < 4; ++t) {
                const int rank = table.standings()[t].rank();
                best[std::size_t(outcome)][t] = std::min(best[std::size_t(outcome)][t], rank);
                worst[std::size_t(outcome)][t] = std::max(worst[std::size_t(outcome)][t], rank);
            }
        }
        for (std::size_t o = 0; o < 27; ++o) {
            for (std::size_t t = 0; t < 4; ++t) {
                const int b = best[o][t];
                const int w = worst[o][t];
                switch (s.outcomes[o].places[t]) {
                case ScenarioPlace::First:
                    EXPECT_EQ(w, 1);
                    break;
                case ScenarioPlace::TopTwo:
                    EXPECT_LE(w, 2);
                    break;
                case ScenarioPlace::Out:
                    EXPECT_GE(b, 3);
                    break;
                case ScenarioPlace::OnGoals:
                    break;
                }
                if (::testing::Test::HasFailure()) {
                    ADD_FAILURE() << "state " << state << ", outcome " << o << ", team " << t << ": "
                                  << QStringList(boxes.begin(), boxes.end()).join(u' ').toStdString();
                    return;
                }
            }
        }
    }
}

TEST(Scenarios, WithEveryFixturePlayedThePlacesAreTheTable)
{
    const std::vector<GroupScores> states = {
        scores({u"1", u"1", u"0", u"2", u"3", u"0", u"1", u"0", u"0", u"0", u"2", u"2"}),
        scores({u"0", u"0", u"0", u"0", u"0", u"0", u"0", u"0", u"0", u"0", u"0", u"0"}),
        // Hand-edited values: an emptied box is an entered 0, a letter is 0, a huge number counts.
        scores({u"", u"0", u"x", u"1", u"99999", u"0", u"1", u"1", u"2", u"", u"3", u"3"}),
    };
    for (const GroupScores &boxes : states) {
        const GroupScenarios s = GroupScenarios::compute(sampleGroup(), boxes, true);
        ASSERT_TRUE(s.open.empty());
        ASSERT_EQ(s.outcomes.size(), 1u);
        const GroupTable table = GroupTable::compute(sampleGroup().teams, boxes);
        for (std::size_t t = 0; t < 4; ++t) {
            const int rank = table.standings()[t].rank();
            const ScenarioPlace expected = rank == 1 ? ScenarioPlace::First
                : rank == 2                          ? ScenarioPlace::TopTwo
                                                     : ScenarioPlace::Out;
            EXPECT_EQ(s.outcomes[0].places[t], expected) << table.standings()[t].team.toStdString();
        }
    }
}

TEST(Scenarios, ASideNotEnteredLeavesTheFixtureOpenAndEveryOutcomeIsListed)
{
    // Fixture 1 holds 2 against "-": the table counts a win, the scenarios a fixture to play.
    const GroupScenarios s = GroupScenarios::compute(sampleGroup(), scores({u"2", u"-"}), true);
    EXPECT_EQ(s.open, (std::vector<int>{1, 2, 3, 4, 5, 6}));
    ASSERT_EQ(s.outcomes.size(), 729u);
    EXPECT_EQ(s.outcomes.front().results, std::vector<FixtureOutcome>(6, FixtureOutcome::HomeWin));
    EXPECT_EQ(s.outcomes.back().results, std::vector<FixtureOutcome>(6, FixtureOutcome::AwayWin));
    for (const TeamScenario &team : s.teams) {
        EXPECT_EQ(team.first + team.topTwo + team.out + team.onGoals, 729) << team.team.toStdString();
        EXPECT_TRUE(team.summary.startsWith(u"Still in it: through in "_s)) << team.summary.toStdString();
    }
    // Without the list of outcomes, the counts and answers are the same.
    const GroupScenarios brief = GroupScenarios::compute(sampleGroup(), scores({u"2", u"-"}));
    EXPECT_TRUE(brief.outcomes.empty());
    EXPECT_EQ(brief.teams[0].summary, s.teams[0].summary);
    EXPECT_EQ(brief.teams[2].onGoals, s.teams[2].onGoals);
}

} // namespace
} // namespace trophalia::test
