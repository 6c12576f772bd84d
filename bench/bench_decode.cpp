// Processor time of one status reply, from the dispatcher through the status decoder with every
// step built so far, on the main window's real panels (offscreen): a KUKWF unit's "AS" reply,
// the CKWF line's binary status, a VEK1585 unit of a pair and a plain booster on the RCU
// picture. "cycle_ppm" is that time in millionths of the 2.3-s poll
// cycle (2000 ms between polls and the 300-ms exchange) in which one such reply arrives.
#include "app/frmPicture.h"
#include "comm/frame.h"
#include "control/downlinkcolour.h"
#include "core/Context.h"
#include "core/MainState.h"
#include "core/indicatorpicture.h"
#include "core/utility.h"
#include "models/devicetypes.h"
#include "decode/dispatcher.h"
#include "panels/BoosterPanel.h"
#include "panels/MainPanels.h"
#include "platform/QtPlatform.h"

#include <benchmark/benchmark.h>

#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QWidget>

#include <ctime>

namespace {

using namespace vmc;

constexpr double kPollCycleSeconds = 2.3;

struct Window {
    Window() : p(folder.path()) {
        InitBitMasks();
        ctx.platform = &p;
        ctx.st = &st;
        BuildMainPanels(panels, &form, p, ctx);
        // As frmMain wires them: the picture store and the downlink colour.
        ctx.ShowPicture = [this](QLabel* img, IndicatorPicture pic) { KeepPicture(img, pic, pictures.of(pic)); };
        ctx.GetDownlinkAlarmColour = [this] { return GetDownlinkAlarmColour(ctx); };
        st.mstrLogFilePath = p.programFile(QStringLiteral("Logfile.txt"));
        st.Source_Address_ID = QStringLiteral("999");
        st.mnFirstPollIndex.fill(1);
        st.mnLastPollIndex.fill(8);
    }
    QTemporaryDir folder;
    QtPlatform p;
    MainState st;
    Context ctx;
    QWidget form;
    MainPanels panels;
    frmPicture pictures;
};

double ThreadCpuSeconds() {
    timespec ts{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return ts.tv_sec + ts.tv_nsec / 1e9;
}

// The processor time of one reply in millionths of the poll cycle.
void CycleShare(benchmark::State& state, double cpuSeconds) {
    if (state.iterations() > 0)
        state.counters["cycle_ppm"] = cpuSeconds / double(state.iterations()) / kPollCycleSeconds * 1e6;
}

void KukwfStatusReply(benchmark::State& state) {
    Window w;
    w.st.mstrDeviceProtocolType = QStringLiteral("KUKWF");
    w.st.Dest_Address_ID = QStringLiteral("001");
    const QByteArray sent = FinishFrame(w.st, "999001AS\r");
    const QByteArray body = "001999AS" + QByteArray(1, char('0' + 18)) + "00000000007C803228";
    const QByteArray reply = "G" + body + chksummer(body + '\r') + '\r';
    const double cpu0 = ThreadCpuSeconds();
    for (auto _ : state) {
        ProcessRecvMsg(w.ctx, Reply{sent, reply, ReplyForm::Text});
    }
    if (w.st.C_blnPresent_ProcName.toString() != QStringLiteral("Decode_StatBytes: 00000000007C803228"))
        state.SkipWithError("the status was not decoded");
    CycleShare(state, ThreadCpuSeconds() - cpu0);
}

void CkwfStatusReply(benchmark::State& state) {
    Window w;
    MainState& st = w.st;
    st.mstrDeviceProtocolType = QStringLiteral("CKWF");
    st.Dest_Address_ID = QStringLiteral("A");
    st.F_strODU_A_Addr = QStringLiteral("A");
    // The shipped QTW5718004 record.
    st.TxFreq_ForChannlZero = 431;
    st.F_varTx_Freq_Start = 6725;
    st.F_varTx_Step_Size = 5;
    st.RxFreqBand = 1;
    st.F_varRx_Freq_Start[1] = 4500;
    st.F_varRx_Step_Size[1] = 5;
    st.UC_Gain_Stop = 31;
    st.DC_Gain_Stop = 31;
    const QByteArray sent;  // the binary status is framed by itself
    const QByteArray reply("S\x7E\x2D\x06\x02\x08\x04\x00" "A", 9);
    const double cpu0 = ThreadCpuSeconds();
    for (auto _ : state) {
        st.mabRxBytes = reply;
        ProcessRecvMsg(w.ctx, Reply{sent, reply, ReplyForm::Bytes});
    }
    if (w.panels.unit.txtbxTxFreq->text() != QStringLiteral("6850")) state.SkipWithError("the status was not decoded");
    CycleShare(state, ThreadCpuSeconds() - cpu0);
}

// A VEK1585 unit of a redundant pair, its RCF on: attenuations, paths and the RCU picture.
void Vek1585PairStatusReply(benchmark::State& state) {
    Window w;
    MainState& st = w.st;
    st.mstrDeviceProtocolType = QStringLiteral("VEK1585");
    st.F_blnRCUOper_Enabled = true;
    st.F_strODU_A_Addr = QStringLiteral("001");
    st.F_strODU_B_Addr = QStringLiteral("002");
    st.Dest_Address_ID = QStringLiteral("002");
    const QByteArray sent = FinishFrame(st, "999002AS\r");
    const QByteArray body = "002999AS" + QByteArray(1, char('0' + 18)) + "000000000503002928";
    const QByteArray reply = "G" + body + chksummer(body + '\r') + '\r';
    const double cpu0 = ThreadCpuSeconds();
    for (auto _ : state) {
        ProcessRecvMsg(w.ctx, Reply{sent, reply, ReplyForm::Text});
    }
    if (w.panels.unit.txtbxUCGain->text() != QStringLiteral("10.3") || st.mnRCUTxPath != 1)
        state.SkipWithError("the status was not decoded");
    CycleShare(state, ThreadCpuSeconds() - cpu0);
}

// A plain booster's "BS" on the RCU picture: its flags, the threshold display, the amplifier,
// the unit of origin and its label.
void BoosterStatusReply(benchmark::State& state) {
    Window w;
    MainState& st = w.st;
    st.mstrDeviceProtocolType = QStringLiteral("KUKWF");
    st.F_blnBoosterWithMC = true;
    st.menBoosterModel = BoosterPlain;
    st.mbRCUScreenShown = st.F_blnRCUOper_Enabled = true;
    st.F_strODU_A_Addr = QStringLiteral("001");
    st.Dest_Address_ID = QStringLiteral("801");
    st.mbSSPAProtocolMode = true;
    const QByteArray sent = FinishFrame(st, "999801BS\r");
    const QByteArray body = "801999BS" + QByteArray(1, char('0' + 4)) + "2084";
    const QByteArray reply = "G" + body + chksummer(body + '\r') + '\r';
    const double cpu0 = ThreadCpuSeconds();
    for (auto _ : state) {
        ProcessRecvMsg(w.ctx, Reply{sent, reply, ReplyForm::Text});
    }
    if (w.panels.booster.lblRFThrshldAlmStatus->text() != QStringLiteral("Alm")) state.SkipWithError("the status was not decoded");
    CycleShare(state, ThreadCpuSeconds() - cpu0);
}

}  // namespace

BENCHMARK(KukwfStatusReply)->Unit(benchmark::kMicrosecond);
BENCHMARK(CkwfStatusReply)->Unit(benchmark::kMicrosecond);
BENCHMARK(Vek1585PairStatusReply)->Unit(benchmark::kMicrosecond);
BENCHMARK(BoosterStatusReply)->Unit(benchmark::kMicrosecond);
