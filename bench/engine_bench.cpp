// Speed of the engine's hot paths: the standings computation, one score change as the group stage
// screen performs it (recompute the table, rewrite the results file, evaluate the stage, which
// saves and deletes settings and clears the knockout files), a whole key press (the results file
// read again, the emptying and the character, written as one change), and the view a read
// command works out.
#include "core/tournament/groupstage.h"
#include "core/tournament/grouptable.h"
#include "core/tournament/tournament.h"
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

// A content folder and a settings file of their own, with both groups' results. `complete`: all
// 24 values entered, so a change locks; otherwise the stage is open and a change runs the
// incomplete cascade.
struct Folders
{
    explicit Folders(bool complete)
    {
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(config.path()));
        QDir(app.path()).mkpath(u"data"_s);
        scores = someScores();
        if (complete)
            scores.fill(u"1"_s);
        trophalia::ResultsFile::writeGroup(folder, u"a", scores);
        trophalia::ResultsFile::writeGroup(folder, u"b", scores);
    }

    QTemporaryDir app;
    QTemporaryDir config;
    const trophalia::AppFolder folder{app.path()};
    trophalia::GroupScores scores;
};

// One change as the screens make it: in one change of the store (Tournament::asOneChange), which
// reads the settings file once and writes what changed once.
void scoreChange(benchmark::State &state, bool complete)
{
    Folders folders(complete);
    trophalia::Tournament tournament(folders.folder, trophalia::SettingsStore());
    trophalia::GroupScores scores = folders.scores;
    int i = 0;
    for (auto _ : state) {
        scores[0] = QString::number(i++ % 10);
        benchmark::DoNotOptimize(
            tournament.asOneChange([&] { benchmark::DoNotOptimize(tournament.changeGroupScores(u"a", kTeams, scores)); }));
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

// The same change with every step straight on the files, as the stage's rules run without a
// change around them: each key read and each key written reads the settings file again.
void BM_ScoreChangeOpenStageStepByStep(benchmark::State &state)
{
    Folders folders(false);
    trophalia::GroupStage stage(std::make_shared<trophalia::FileTournamentStore>(folders.folder, trophalia::SettingsStore()));
    trophalia::GroupScores scores = folders.scores;
    int i = 0;
    for (auto _ : state) {
        scores[0] = QString::number(i++ % 10);
        benchmark::DoNotOptimize(stage.changeScores(u"a", kTeams, scores));
    }
}
BENCHMARK(BM_ScoreChangeOpenStageStepByStep)->Unit(benchmark::kMicrosecond);

// A whole key press in an open group stage, as the group stage screen makes it: the results file
// read again, the box emptied and then its character, each evaluated, written as one change.
void BM_KeystrokeOpenStage(benchmark::State &state)
{
    Folders folders(false);
    trophalia::Tournament tournament(folders.folder, trophalia::SettingsStore());
    int i = 0;
    for (auto _ : state) {
        const trophalia::ScoreText typed = QString::number(i++ % 10);
        benchmark::DoNotOptimize(tournament.typeGroupScore(u"a", kTeams, 0, typed, folders.scores));
    }
}
BENCHMARK(BM_KeystrokeOpenStage)->Unit(benchmark::kMicrosecond);

// The same key press as it was made before: two changes (the emptying, then the character), each
// written and evaluated on the files at once.
void BM_KeystrokeOpenStageTwoWrites(benchmark::State &state)
{
    Folders folders(false);
    trophalia::GroupStage stage(std::make_shared<trophalia::FileTournamentStore>(folders.folder, trophalia::SettingsStore()));
    trophalia::GroupScores scores = folders.scores;
    int i = 0;
    for (auto _ : state) {
        scores[0] = QString();
        benchmark::DoNotOptimize(stage.changeScores(u"a", kTeams, scores));
        scores[0] = QString::number(i++ % 10);
        benchmark::DoNotOptimize(stage.changeScores(u"a", kTeams, scores));
    }
}
BENCHMARK(BM_KeystrokeOpenStageTwoWrites)->Unit(benchmark::kMicrosecond);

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
