// Speed of the engine's two hot paths: the standings computation, and one score change as the
// group stage screen performs it (recompute the table, rewrite the results file, evaluate the
// stage, which saves and deletes settings and clears the knockout files).
#include "core/tournament/groupstage.h"
#include "core/tournament/grouptable.h"

#include <QDir>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

using namespace Qt::StringLiterals;

namespace {

const std::array<QString, 4> kTeams = {u"Mexico"_s, u"Japan"_s, u"Greece"_s, u"Argentina"_s};

trophalia::GroupScores someScores()
{
    return {u"1"_s, u"0"_s, u"0"_s, u"0"_s, u"2"_s, u"1"_s, u"2"_s, u"2"_s, u"-"_s, u"-"_s, u"0"_s, u"0"_s};
}

void BM_Standings(benchmark::State &state)
{
    const trophalia::GroupScores scores = someScores();
    for (auto _ : state)
        benchmark::DoNotOptimize(trophalia::GroupTable::compute(kTeams, scores));
}
BENCHMARK(BM_Standings);

// One change on a content folder and settings file of its own. `complete`: all 24 values entered,
// so the change locks; otherwise the stage is open and the change runs the incomplete cascade.
void scoreChange(benchmark::State &state, bool complete)
{
    QTemporaryDir app;
    QTemporaryDir config;
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(config.path()));
    QDir(app.path()).mkpath(u"data"_s);
    const trophalia::AppFolder folder(app.path());
    trophalia::GroupScores scores = someScores();
    if (complete)
        scores.fill(u"1"_s);
    trophalia::ResultsFile::writeGroup(folder, u"a", scores);
    trophalia::ResultsFile::writeGroup(folder, u"b", scores);
    trophalia::GroupStage stage(folder, trophalia::SettingsStore());

    int i = 0;
    for (auto _ : state) {
        scores[0] = QString::number(i++ % 10);
        benchmark::DoNotOptimize(stage.changeScores(u"a", kTeams, scores));
    }
}

void BM_ScoreChangeOpenStage(benchmark::State &state)
{
    scoreChange(state, false);
}
BENCHMARK(BM_ScoreChangeOpenStage)->Unit(benchmark::kMicrosecond);

void BM_ScoreChangeLockedStage(benchmark::State &state)
{
    scoreChange(state, true);
}
BENCHMARK(BM_ScoreChangeLockedStage)->Unit(benchmark::kMicrosecond);

} // namespace
