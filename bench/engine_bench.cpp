// Speed of the engine's hot paths: the standings computation, one score change as the group stage
// screen performs it (recompute the table, rewrite the results file, evaluate the stage, which
// saves and deletes settings and clears the knockout files), and the view a read command works
// out.
#include "core/tournament/groupstage.h"
#include "core/tournament/grouptable.h"
#include "core/tournament/tournamentview.h"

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
    trophalia::GroupStage stage(std::make_shared<trophalia::FileTournamentStore>(folder, trophalia::SettingsStore()));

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

// What a read command of the knockout stages works out: the group stage screen opened, "Final
// Stage" and the semifinals screen, on an overlay of the files that is thrown away. The group
// stage is open, so the opening clears every later stage in memory.
void BM_SemifinalsView(benchmark::State &state)
{
    QTemporaryDir app;
    QTemporaryDir config;
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(config.path()));
    QDir(app.path()).mkpath(u"data"_s);
    const trophalia::AppFolder folder(app.path());
    trophalia::ResultsFile::writeGroup(folder, u"a", someScores());
    trophalia::ResultsFile::writeGroup(folder, u"b", someScores());
    const trophalia::FileTournamentStore files(folder, trophalia::SettingsStore());
    for (auto _ : state) {
        const trophalia::TournamentView view(files, trophalia::TournamentView::Reach::Semifinals);
        benchmark::DoNotOptimize(view.tournament().semifinalTeams());
    }
}
BENCHMARK(BM_SemifinalsView)->Unit(benchmark::kMicrosecond);

} // namespace
