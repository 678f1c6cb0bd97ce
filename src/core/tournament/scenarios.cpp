#include "core/tournament/scenarios.h"

#include "core/tournament/fixture.h"
#include "core/tournament/scenariowording.h"

#include <algorithm>
#include <limits>

namespace trophalia {

using namespace Qt::StringLiterals;

QString placeText(ScenarioPlace place)
{
    switch (place) {
    case ScenarioPlace::First:
        return u"first"_s;
    case ScenarioPlace::TopTwo:
        return u"top two"_s;
    case ScenarioPlace::Out:
        return u"out"_s;
    case ScenarioPlace::OnGoals:
        return u"on goals"_s;
    }
    return QString();
}

QChar outcomeLetter(FixtureOutcome outcome)
{
    switch (outcome) {
    case FixtureOutcome::HomeWin:
        return u'H';
    case FixtureOutcome::Draw:
        return u'D';
    case FixtureOutcome::AwayWin:
        return u'A';
    }
    return u'?';
}

namespace {

constexpr qint64 kUnbounded = std::numeric_limits<qint64>::max() / 4;

// Goals still to come make a figure a range; an open bound is kUnbounded.
struct Range
{
    qint64 low = 0;
    qint64 high = 0;

    bool fixed() const { return low == high; }
    void add(qint64 addLow, qint64 addHigh)
    {
        low = addLow <= -kUnbounded || low <= -kUnbounded ? -kUnbounded : std::max(low + addLow, -kUnbounded);
        high = addHigh >= kUnbounded || high >= kUnbounded ? kUnbounded : std::min(high + addHigh, kUnbounded);
    }
};

struct Standing
{
    qint64 points = 0;
    Range difference;
    Range goalsFor;
};


// Whether team t finishes above team u whatever goals are still to come (their points being
// equal). Each figure's range is taken on its own, which can only widen what is possible: a "yes"
// is always right.
bool certainlyAbove(const Standing &t, int tIndex, const Standing &u, int uIndex)
{
    if (t.difference.low > u.difference.high)
        return true;
    if (!(t.difference.fixed() && u.difference.fixed() && t.difference.low == u.difference.low))
        return false;
    if (t.goalsFor.low > u.goalsFor.high)
        return true;
    if (!(t.goalsFor.fixed() && u.goalsFor.fixed() && t.goalsFor.low == u.goalsFor.low))
        return false;
    return tIndex < uIndex; // the order of the group file's names
}

std::array<ScenarioPlace, 4> placesOf(const std::array<Standing, 4> &teams)
{
    std::array<ScenarioPlace, 4> places{};
    for (int t = 0; t < 4; ++t) {
        int above = 0;
        int level = 0; // other teams on the same points
        int levelAbove = 0;
        int levelBelow = 0;
        for (int u = 0; u < 4; ++u) {
            if (u == t)
                continue;
            if (teams[u].points > teams[t].points) {
                ++above;
            } else if (teams[u].points == teams[t].points) {
                ++level;
                if (certainlyAbove(teams[u], u, teams[t], t))
                    ++levelAbove;
                else if (certainlyAbove(teams[t], t, teams[u], u))
                    ++levelBelow;
            }
        }
        const int best = above + 1 + levelAbove;
        const int worst = above + 1 + level - levelBelow;
        if (worst <= 1)
            places[t] = ScenarioPlace::First;
        else if (worst <= 2)
            places[t] = ScenarioPlace::TopTwo;
        else if (best >= 3)
            places[t] = ScenarioPlace::Out;
        else
            places[t] = ScenarioPlace::OnGoals;
    }
    return places;
}

} // namespace

GroupScenarios GroupScenarios::compute(const GroupFixtures &fixtures, const GroupScores &scores, bool withOutcomes)
{
    GroupScenarios result;
    std::array<Standing, 4> base;
    std::vector<OpenFixture> open;
    for (std::size_t k = 0; k < kGroupPairings.size(); ++k) {
        const int h = kGroupPairings[k].home - 1;
        const int a = kGroupPairings[k].away - 1;
        const ScoreText &hs = scores[2 * k];
        const ScoreText &as = scores[2 * k + 1];
        if (!isEntered(hs) || !isEntered(as)) {
            open.push_back({static_cast<int>(k) + 1, h, a});
            result.open.push_back(static_cast<int>(k) + 1);
            continue;
        }
        const qint64 vh = scoreValue(hs);
        const qint64 va = scoreValue(as);
        Standing &home = base[static_cast<std::size_t>(h)];
        Standing &away = base[static_cast<std::size_t>(a)];
        home.goalsFor.add(vh, vh);
        away.goalsFor.add(va, va);
        home.difference.add(vh - va, vh - va);
        away.difference.add(va - vh, va - vh);
        if (vh > va)
            home.points += 3;
        else if (va > vh)
            away.points += 3;
        else {
            home.points += 1;
            away.points += 1;
        }
    }

    const int n = static_cast<int>(open.size());
    const int total = outcomeCount(n);
    std::array<TeamOutcomes, 4> outcomes;
    for (int t = 0; t < 4; ++t) {
        TeamOutcomes &kept = outcomes[static_cast<std::size_t>(t)];
        for (std::vector<bool> *flags : {&kept.first, &kept.through, &kept.onGoals})
            flags->assign(static_cast<std::size_t>(total), false);
        TeamScenario &team = result.teams[static_cast<std::size_t>(t)];
        team.team = fixtures.teams[static_cast<std::size_t>(t)];
        team.position = t + 1;
    }
    if (withOutcomes)
        result.outcomes.reserve(static_cast<std::size_t>(total));

    for (int c = 0; c < total; ++c) {
        std::array<Standing, 4> teams = base;
        std::vector<FixtureOutcome> results(static_cast<std::size_t>(n));
        int rest = c;
        for (int i = n - 1; i >= 0; --i) {
            const auto outcome = static_cast<FixtureOutcome>(rest % 3);
            rest /= 3;
            results[static_cast<std::size_t>(i)] = outcome;
            const OpenFixture &f = open[static_cast<std::size_t>(i)];
            Standing &home = teams[static_cast<std::size_t>(f.home)];
            Standing &away = teams[static_cast<std::size_t>(f.away)];
            switch (outcome) {
            case FixtureOutcome::HomeWin:
                home.points += 3;
                home.difference.add(1, kUnbounded);
                home.goalsFor.add(1, kUnbounded);
                away.difference.add(-kUnbounded, -1);
                away.goalsFor.add(0, kUnbounded);
                break;
            case FixtureOutcome::AwayWin:
                away.points += 3;
                away.difference.add(1, kUnbounded);
                away.goalsFor.add(1, kUnbounded);
                home.difference.add(-kUnbounded, -1);
                home.goalsFor.add(0, kUnbounded);
                break;
            case FixtureOutcome::Draw:
                home.points += 1;
                away.points += 1;
                home.goalsFor.add(0, kUnbounded);
                away.goalsFor.add(0, kUnbounded);
                break;
            }
        }
        const std::array<ScenarioPlace, 4> places = placesOf(teams);
        for (int t = 0; t < 4; ++t) {
            TeamScenario &team = result.teams[static_cast<std::size_t>(t)];
            TeamOutcomes &kept = outcomes[static_cast<std::size_t>(t)];
            const std::size_t index = static_cast<std::size_t>(c);
            switch (places[static_cast<std::size_t>(t)]) {
            case ScenarioPlace::First:
                ++team.first;
                kept.first[index] = true;
                kept.through[index] = true;
                break;
            case ScenarioPlace::TopTwo:
                ++team.topTwo;
                kept.through[index] = true;
                break;
            case ScenarioPlace::Out:
                ++team.out;
                break;
            case ScenarioPlace::OnGoals:
                ++team.onGoals;
                kept.onGoals[index] = true;
                break;
            }
        }
        if (withOutcomes)
            result.outcomes.push_back({std::move(results), places});
    }

    for (int t = 0; t < 4; ++t) {
        result.teams[static_cast<std::size_t>(t)].summary =
            scenarioSummary(open, fixtures.teams, t, outcomes[static_cast<std::size_t>(t)]);
    }
    return result;
}

} // namespace trophalia
