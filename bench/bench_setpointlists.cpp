// Building the longest default list (RUX transmit, 4601 entries) and the KUKWF one: the
// entries alone, and the whole routine that fills the main window's list.
#include "core/Context.h"
#include "core/MainState.h"
#include "models/listbuild.h"
#include "models/setpointlists.h"
#include "panels/UnitScreenPanel.h"
#include "platform/QtPlatform.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QComboBox>
#include <QWidget>

namespace {

// Times list building at two levels over the same plans: entries calls FreqEntries alone, while
// routine hands the plan to Generate_TxFreq through MainState and lets it fill a real combo box on
// a form that is not shown. Both report the list's length as a counter.
struct Plan {
    double start, stop, step;
};
// Both ends are in the list: 575 / 0.125 = 4600 steps give 4601 entries.
constexpr Plan kRuxTx{5850, 6425, 0.125};
constexpr Plan kKukwfTx{14000, 14500, 1};

void entries(benchmark::State& state, Plan plan) {
    for (auto _ : state) {
        vmc::ListBuild r = vmc::FreqEntries(plan.start, plan.stop, plan.step);
        // Keeps the compiler from dropping work whose entries are not otherwise read.
        benchmark::DoNotOptimize(r.entries.data());
        state.counters["entries"] = r.count;
    }
}

void routine(benchmark::State& state, Plan plan) {
    vmc::QtPlatform p(QCoreApplication::applicationDirPath());
    vmc::MainState st;
    vmc::Context ctx;
    ctx.platform = &p;
    ctx.st = &st;
    QWidget form;
    vmc::UnitScreenPanel unit;
    vmc::BuildUnitScreenPanel(unit, &form, p);
    ctx.unit = &unit;
    // Generate_TxFreq gets no plan argument, so the state must hold it before the loop.
    st.F_varTx_Freq_Start = plan.start;
    st.F_varTx_Freq_Stop = plan.stop;
    st.F_varTx_Step_Size = plan.step;
    for (auto _ : state) {
        // Each pass works on the same combo box, so only the first meets it as built.
        vmc::Generate_TxFreq(ctx);
        state.counters["entries"] = unit.cmbTxFreqSet->count();
    }
}

}  // namespace

BENCHMARK_CAPTURE(entries, RuxTx, kRuxTx)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(entries, KukwfTx, kKukwfTx)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(routine, RuxTx, kRuxTx)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(routine, KukwfTx, kKukwfTx)->Unit(benchmark::kMillisecond);

