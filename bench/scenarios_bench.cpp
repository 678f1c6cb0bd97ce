// What each team needs: the group's open fixtures ranked in every combination, with the answers
// the group stage screen shows as tool tips after every keystroke.
#include "core/tournament/scenarios.h"

#include <benchmark/benchmark.h>

namespace {

using namespace Qt::StringLiterals;

trophalia::GroupFixtures group()
{
    trophalia::GroupFixtures fixtures;
    fixtures.teams = {u"Germany"_s, u"Tunisia"_s, u"Argentina"_s, u"Australia"_s};
    return fixtures;
}

trophalia::GroupScores boxes(int played)
{
    trophalia::GroupScores scores;
    scores.fill(u"-"_s);
    const char16_t *results[] = {u"2", u"1", u"0", u"0", u"1", u"3", u"2", u"2", u"4", u"1", u"0", u"1"};
    for (int i = 0; i < 2 * played; ++i)
        scores[static_cast<std::size_t>(i)] = QString::fromUtf16(results[i]);
    return scores;
}

// The argument is how many fixtures are played: 0 leaves all six open, 3 three, 4 two.
void BM_Open(benchmark::State &state)
{
    const auto fixtures = group();
    const auto scores = boxes(static_cast<int>(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(trophalia::GroupScenarios::compute(fixtures, scores));
}
BENCHMARK(BM_Open)->Arg(0)->Arg(3)->Arg(4)->Unit(benchmark::kMicrosecond);

} // namespace
