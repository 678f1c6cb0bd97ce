// The player database's search and the top scorers' ranking over a roster of 50,000 players.
#include "rostergenerator.h"

#include "core/info/playerlists.h"
#include "core/info/scorers.h"

#include <benchmark/benchmark.h>

namespace {

using namespace trophalia;
using namespace Qt::StringLiterals;

const std::shared_ptr<const RosterData> &roster()
{
    static const auto data = RosterData::from(bench::generatedRoster());
    return data;
}

// One keystroke of the search: the players matching the text, the list model replaced, and the
// rows a list shows on screen read from it. The texts are those of typing "arko" and erasing it.
void BM_SearchKeystroke(benchmark::State &state)
{
    const auto &data = roster();
    PlayerListModel model(PlayerListModel::Shows::Name);
    const QString typed[] = {u"a"_s, u"ar"_s, u"ark"_s, u"arko"_s, u"ark"_s, u"ar"_s, u"a"_s, QString()};
    std::size_t key = 0;
    for (auto _ : state) {
        model.setRows(data, playersMatching(*data, typed[key++ % std::size(typed)]));
        for (int row = 0; row < std::min(30, model.rowCount()); ++row)
            benchmark::DoNotOptimize(model.data(model.index(row, 0)));
    }
    state.counters["players"] = static_cast<double>(data->records.size());
}
BENCHMARK(BM_SearchKeystroke)->Unit(benchmark::kMillisecond)->Repetitions(9)->ReportAggregatesOnly(true);

// The team filter: one choice of the drop-down.
void BM_TeamFilter(benchmark::State &state)
{
    const auto &data = roster();
    PlayerListModel model(PlayerListModel::Shows::Name);
    for (auto _ : state)
        model.setRows(data, playersOfTeam(data->records, u"Japan"));
}
BENCHMARK(BM_TeamFilter)->Unit(benchmark::kMillisecond)->Repetitions(9)->ReportAggregatesOnly(true);

void BM_ScorersRanking(benchmark::State &state)
{
    const auto &records = roster()->records;
    for (auto _ : state)
        benchmark::DoNotOptimize(scorersRanking(records).size());
}
BENCHMARK(BM_ScorersRanking)->Unit(benchmark::kMillisecond)->Repetitions(9)->ReportAggregatesOnly(true);

// Reading the whole file: what a screen that rereads it at every key would pay.
void BM_ParseRosterFile(benchmark::State &state)
{
    const QByteArray bytes = bench::rosterFileBytes(roster()->records);
    for (auto _ : state)
        benchmark::DoNotOptimize(RosterFile::parse(bytes).size());
    state.counters["bytes"] = static_cast<double>(bytes.size());
}
BENCHMARK(BM_ParseRosterFile)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

} // namespace
