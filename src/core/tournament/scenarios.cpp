#include "core/tournament/scenarios.h"

#include "core/tournament/fixture.h"
#include "core/tournament/scenariowording.h"

#include <algorithm>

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

// A team's figures from the fixtures already played.
struct Standing
{
    qint64 points = 0;
    qint64 difference = 0;
    qint64 goalsFor = 0;
};

// Whether team t finishes above team u whatever goals are still to come, their points being
// equal in this outcome (`results`, one per open fixture). The table orders them by goal
// difference, then goals for, then the group file's order. Goals in different fixtures are
// independent, so the lowest goal difference t can have over u is the sum of each fixture's
// lowest share; only where that lowest difference is 0 do goals for count, and then at the
// scores that reach it. Their match against each other counts twice in the difference (a win
// by one puts t two ahead of u) and once in goals for, and a draw between them moves neither:
// the figures of the two sides move together, not each on its own.
bool certainlyAbove(const std::array<Standing, 4> &base, const std::vector<OpenFixture> &open,
                    const std::vector<FixtureOutcome> &results, int t, int u)
{
    const Standing &ts = base[static_cast<std::size_t>(t)];
    const Standing &us = base[static_cast<std::size_t>(u)];
    qint64 lowestDifference = ts.difference - us.difference;
    qint64 goalsForThere = ts.goalsFor - us.goalsFor; // at the lowest difference
    bool goalsForOpen = false;                         // ... or as low as anyone likes
    for (std::size_t i = 0; i < open.size(); ++i) {
        const OpenFixture &f = open[i];
        const FixtureOutcome outcome = results[i];
        const bool tHome = f.home == t;
        const bool tPlays = tHome || f.away == t;
        const bool uPlays = f.home == u || f.away == u;
        if (!tPlays && !uPlays)
            continue;
        // The result from the view of t when t plays, else of u.
        const bool viewHome = tPlays ? tHome : f.home == u;
        const bool win = outcome == (viewHome ? FixtureOutcome::HomeWin : FixtureOutcome::AwayWin);
        const bool draw = outcome == FixtureOutcome::Draw;
        if (tPlays && uPlays) {
            if (draw)
                continue; // equal goals for both
            if (!win)
                return false; // u can win by any margin
            lowestDifference += 2; // t wins by one
            goalsForThere += 1;
        } else if (tPlays) {
            if (draw)
                continue; // 0-0 at the lowest
            if (!win)
                return false;
            lowestDifference += 1; // 1-0 at the lowest
            goalsForThere += 1;
        } else {
            if (win)
                return false; // u can win by any margin
            if (!draw)
                lowestDifference += 1; // u loses by one at the least
            goalsForOpen = true;       // with as many goals as it likes
        }
    }
    if (lowestDifference != 0)
        return lowestDifference > 0;
    if (goalsForOpen)
        return false;
    if (goalsForThere != 0)
        return goalsForThere > 0;
    return t < u; // the order of the group file's names
}

std::array<ScenarioPlace, 4> placesOf(const std::array<Standing, 4> &base, const std::array<qint64, 4> &points,
                                      const std::vector<OpenFixture> &open, const std::vector<FixtureOutcome> &results)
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
            const qint64 mine = points[static_cast<std::size_t>(t)];
            const qint64 theirs = points[static_cast<std::size_t>(u)];
            if (theirs > mine) {
                ++above;
            } else if (theirs == mine) {
                ++level;
                if (certainlyAbove(base, open, results, u, t))
                    ++levelAbove;
                else if (certainlyAbove(base, open, results, t, u))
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
        home.goalsFor += vh;
        away.goalsFor += va;
        home.difference += vh - va;
        away.difference += va - vh;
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
        std::array<qint64, 4> points{};
        for (int t = 0; t < 4; ++t)
            points[static_cast<std::size_t>(t)] = base[static_cast<std::size_t>(t)].points;
        std::vector<FixtureOutcome> results(static_cast<std::size_t>(n));
        int rest = c;
        for (int i = n - 1; i >= 0; --i) {
            const auto outcome = static_cast<FixtureOutcome>(rest % 3);
            rest /= 3;
            results[static_cast<std::size_t>(i)] = outcome;
            const OpenFixture &f = open[static_cast<std::size_t>(i)];
            qint64 &home = points[static_cast<std::size_t>(f.home)];
            qint64 &away = points[static_cast<std::size_t>(f.away)];
            switch (outcome) {
            case FixtureOutcome::HomeWin:
                home += 3;
                break;
            case FixtureOutcome::AwayWin:
                away += 3;
                break;
            case FixtureOutcome::Draw:
                home += 1;
                away += 1;
                break;
            }
        }
        const std::array<ScenarioPlace, 4> places = placesOf(base, points, open, results);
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
