// A delay must sleep: its processor time is a small fraction of its wall time.
#include "core/delay.h"
#include "platform/QtPlatform.h"

#include <benchmark/benchmark.h>

#include <QApplication>

#include <ctime>

// Sums two clocks around each 2 s delay: std::clock, which counts the processor time of the whole
// process, and steady_clock for elapsed time. The share comes from the sums, so 0.02 s of
// processor time over 4 s gives 0.5 %.
static void BM_Delay2s(benchmark::State& state) {
    vmc::QtPlatform p(QCoreApplication::applicationDirPath());
    double cpuTotal = 0, wallTotal = 0;
    for (auto _ : state) {
        const std::clock_t c0 = std::clock();
        const auto w0 = std::chrono::steady_clock::now();
        vmc::delay(p, 2.0);
        cpuTotal += double(std::clock() - c0) / CLOCKS_PER_SEC;
        wallTotal += std::chrono::duration<double>(std::chrono::steady_clock::now() - w0).count();
    }
    state.counters["cpu_s"] = cpuTotal / state.iterations();
    state.counters["wall_s"] = wallTotal / state.iterations();
    state.counters["cpu_share_pct"] = 100.0 * cpuTotal / wallTotal;
}
// With the count fixed at two, the library does not repeat the slow delay to calibrate.
BENCHMARK(BM_Delay2s)->Iterations(2)->Unit(benchmark::kMillisecond)->UseRealTime();

