// The match launcher's watch: F12 is read from the X server every 10 ms for as long as the launcher
// is open, so one read must stay far below that (goal: under 0.5 ms); the process snapshot runs
// on each F12 press, on the user-interface thread (goal: under 10 ms of processor time with a few
// hundred processes).
#include "platform/processes.h"
#include "platform/xkeyboard.h"

#include <benchmark/benchmark.h>

namespace {

void BM_F12FromTheXServer(benchmark::State &state)
{
    trophalia::platform::XKeyboard keyboard; // $DISPLAY
    if (!keyboard.isConnected()) {
        state.SkipWithError("no X server: run with DISPLAY set (for example under xvfb-run)");
        return;
    }
    for (auto _ : state)
        benchmark::DoNotOptimize(keyboard.isDown(trophalia::platform::XKeyboard::kF12));
}
BENCHMARK(BM_F12FromTheXServer)->Unit(benchmark::kMicrosecond);

void BM_ProcessSnapshot(benchmark::State &state)
{
    qsizetype count = 0;
    for (auto _ : state) {
        const auto processes = trophalia::platform::runningProcesses();
        count = processes.size();
        benchmark::DoNotOptimize(processes.data());
    }
    state.counters["processes"] = static_cast<double>(count);
}
BENCHMARK(BM_ProcessSnapshot)->Unit(benchmark::kMillisecond);

} // namespace
