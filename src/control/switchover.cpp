// The automatic switch-over of a redundant pair after a downlink alarm, and its arming.
#include "control/switchover.h"

#include "comm/pollcontrols.h"
#include "comm/scheduler.h"
#include "comm/transceiver.h"
#include "core/Context.h"
#include "core/MainState.h"
#include "core/access.h"
#include "core/delay.h"
#include "core/eventlog.h"
#include "core/text.h"
#include "core/unattended.h"
#include "models/devicetypes.h"
#include "panels/RcuPanel.h"
#include "platform/Platform.h"

#include <QPushButton>

namespace vmc {

namespace {

constexpr int kTries = 5;
const QString kSetting = QStringLiteral("ActvRCUMon: Set RCU...");

QString Token(char function, int16_t unit) { return QLatin1Char(function) + QString(4, QLatin1Char(unit ? 'B' : 'A')); }

void ShowStatusText(Context& ctx, const QString& text) {
    if (ctx.setStatusText) ctx.setStatusText(text);
    if (ctx.showStatus) ctx.showStatus(true);
}

// Sends the command and polls once per try; true once the RCU reports both target paths.
bool TrySwitching(Context& ctx, const SwitchOverPlan& plan) {
    MainState& st = *ctx.st;
    const QByteArray text = plan.command.toLatin1();
    for (int i = 0; i < kTries; ++i) {
        // Every try goes to the RCU as the first did: the poll step puts the unit type back.
        st.mstrDeviceProtocolType = DeviceType::RCU_Status;
        st.mbNeedReply = false;
        CmdTransceiver(ctx, text, 0, 0, st.mbNeedReply);
        ShowStatusText(ctx, kSetting);
        delay(*ctx.platform, 0.2);
        // The tries' polls read the RCU, both units' firmware and the RCU again, and start
        // over: the units' status in between would leave a try without an RCU report.
        if (st.mnRCUPollIndex > 3) st.mnRCUPollIndex = 0;
        tmrStatusPollTimer_Timer(ctx);
        if (st.mnRCUTxPath == plan.targetTx && st.mnRCURxPath == plan.targetRx) return true;
    }
    return false;
}

void SwitchOver(Context& ctx, const SwitchOverPlan& plan) {
    MainState& st = *ctx.st;
    Platform& p = *ctx.platform;
    const QString keptType = st.mstrDeviceProtocolType;
    const bool keptScreen = st.mbRCUScreenShown;
    const int16_t keptStep = st.mnRCUPollIndex;
    // The alarm reports of its own poll steps start no further switch-over.
    const bool armed = st.mbActvRCUMon;
    st.mbActvRCUMon = false;
    st.mstrDeviceProtocolType = DeviceType::RCU_Status;
    st.mbRCUScreenShown = true;
    st.mnRCUPollIndex = 0;  // the first poll step reads the RCU's status
    Log1(ctx, LogRcuLine(p, plan.command + QLatin1Char('.')));

    bool done = false;
    try {
        done = TrySwitching(ctx, plan);
    } catch (...) {
    }
    st.mbActvRCUMon = armed;
    st.mstrDeviceProtocolType = keptType;
    st.mbRCUScreenShown = keptScreen;
    st.mnRCUPollIndex = keptStep;  // the poll goes on where it was
    const QString result = done ? QStringLiteral("Done.") : QStringLiteral("Failed.");
    Log1(ctx, LogRcuLine(p, plan.command + QStringLiteral("->") + result));
    ShowStatusText(ctx, kSetting + result);
    delay(p, 1);
    if (ctx.showStatus) ctx.showStatus(false);
}

}  // namespace

QString SwitchOverCommand(const QString& T, const QString& R, bool bothOnOneUnit) {
    QString x = T + QLatin1Char(' ') + R + QLatin1Char(' ') + T + QLatin1Char(' ') + R;
    x = QStringLiteral(" CMMMM ") + x;
    if (bothOnOneUnit) x += QStringLiteral(" CAAAA ");
    return TrimBlanks(x) + QLatin1Char(' ') + x;
}

std::optional<SwitchOverPlan> PlanSwitchOver(const MainState& st, bool alarmOfUnitA) {
    const int16_t alarmed = alarmOfUnitA ? 0 : 1;
    const int16_t other = 1 - alarmed;
    const bool otherRxOK = other ? st.mbRCU_RxB_OK : st.mbRCU_RxA_OK;
    const bool otherTxOK = other ? st.mbRCU_TxB_OK : st.mbRCU_TxA_OK;
    const bool otherDownlinkAlarm = other ? st.mbLNAAlm_B : st.mbLNAAlm_A;
    const bool rxMoves = st.mnRCURxPath == alarmed && otherRxOK && !otherDownlinkAlarm;
    if (!rxMoves) return std::nullopt;
    const bool txMoves = st.mnRCUTxPath == alarmed && otherTxOK;
    SwitchOverPlan plan;
    plan.targetRx = other;
    plan.targetTx = txMoves ? other : st.mnRCUTxPath;
    plan.command = SwitchOverCommand(txMoves ? Token('T', other) : QString(), Token('R', other),
                                     plan.targetTx == plan.targetRx);
    return plan;
}

void ActvRCUMon_RCUSwOvr(Context& ctx, bool alarmOfUnitA) {
    if (!ctx.st || !ctx.platform) return;
    MainState& st = *ctx.st;
    if (st.mbActvRCUMonBusy) return;
    UnattendedScope unattended(ctx);  // never an operator's action, even when a Refresh led to it
    st.mbActvRCUMonBusy = true;
    try {
        if (const std::optional<SwitchOverPlan> plan = PlanSwitchOver(st, alarmOfUnitA)) SwitchOver(ctx, *plan);
    } catch (...) {
    }
    st.mbActvRCUMonBusy = false;
}

void cmdActvRCUMon_Click(Context& ctx) {
    if (!ctx.st || !RequireAccess(ctx, AccessLevel::User)) return;
    MainState& st = *ctx.st;
    QPushButton* button = ctx.rcu ? ctx.rcu->cmdActvRCUMon : nullptr;
    if (st.mbActvRCUMon) {
        st.mbActvRCUMon = false;
        if (button) button->setText(QStringLiteral("ActvRCUMon Strt"));
    } else {
        st.mbActvRCUMon = true;
        SetAutoPollingBox(ctx, true);
        if (button) button->setText(QStringLiteral("ActvRCUMon Stop"));
    }
}

}  // namespace vmc
