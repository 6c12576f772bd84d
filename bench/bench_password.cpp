// One check of a password against its record at the count the program writes: the time each
// login try costs, about 0.1 s by design.
#include "config/passwordhash.h"

#include <benchmark/benchmark.h>

#include <QRandomGenerator>

static void BM_VerifyPassword(benchmark::State& state) {
    const QString text = QString::number(QRandomGenerator::system()->generate(), 36);
    const QString record = vmc::HashPassword(text);
    for (auto _ : state) {
        if (!vmc::VerifyPassword(text, record)) state.SkipWithError("the record does not verify");
    }
    state.counters["count"] = vmc::kPasswordIterations;
}
BENCHMARK(BM_VerifyPassword)->Iterations(20)->Unit(benchmark::kMillisecond)->UseRealTime();
