// The RCU screen's mode and path commands, by the RCU, the converter family's own redundancy
// function or an indoor SSPA pair.
#include "control/rcucommands.h"

#include "comm/builder.h"
#include "comm/scheduler.h"
#include "comm/transceiver.h"
#include "control/mainpanels.h"
#include "control/rcustatus.h"
#include "core/Context.h"
#include "core/MainState.h"
#include "core/access.h"
#include "core/appinfo.h"
#include "core/confirm.h"
#include "core/delay.h"
#include "core/eventlog.h"
#include "models/devicetypes.h"
#include "panels/RcuPanel.h"
#include "platform/Platform.h"

#include <QLabel>

namespace vmc {

namespace {

enum class Function { Mode, Tx, Rx };

// One choice of one function: its confirmation, the RCU's text and log action, and the
// converter family's codes to Unit A and to Unit B.
struct Choice {
    int16_t confirm;
    const char* text;
    const char* action;
    int16_t vekToA, vekToB;
};

constexpr Choice kChoices[3][2] = {
    {{22, kRcuAutoText, "Auto Mode.", 58, 58}, {21, kRcuManualText, "Manual Mode.", 59, 59}},
    {{23, kRcuTxAText, "Select TxA.", 60, 61}, {24, kRcuTxBText, "Select TxB.", 61, 60}},
    {{25, kRcuRxAText, "Select RxA.", 60, 61}, {26, kRcuRxBText, "Select RxB.", 61, 60}},
};

bool& BusyFlag(MainState& st, Function f) {
    switch (f) {
    case Function::Mode: return st.mbRCUModeOptBusy;
    case Function::Tx: return st.mbRCUTxOptBusy;
    case Function::Rx: break;
    }
    return st.mbRCURxOptBusy;
}

QString Caption(const QLabel* l) { return l ? l->text() : QString(); }

void Tell(Context& ctx, const QString& text) {
    MainState& st = *ctx.st;
    const bool held = st.F_blnTempDisregardTimer;
    st.F_blnTempDisregardTimer = true;  // no poll pass while the box is open
    ctx.platform->msgBox(text, MsgButtons::OK, MsgIcon::None, AppTitle());
    st.F_blnTempDisregardTimer = held;
}

// The RCU's reported modes forbid the change: the operator is told why.
bool Refused(Context& ctx, Function f) {
    const MainState& st = *ctx.st;
    const RcuPanel* r = ctx.rcu;
    if (f != Function::Mode && Caption(r ? r->lblSwitch_Mode : nullptr) == QLatin1String("Auto")) {
        Tell(ctx, QStringLiteral("Please switch to Manual Mode."));
        return true;
    }
    // An indoor SSPA pair switches mode and transmit path itself, whatever the RCU's panel says.
    const bool sspaPair = st.menBoosterModel == 2 && f != Function::Rx;
    if (!sspaPair && Caption(r ? r->lblCtrl_Mode : nullptr) == QLatin1String("Local")) {
        Tell(ctx, QStringLiteral("Please switch to Remote at RCU front panel."));
        return true;
    }
    return false;
}

void SendToSspaPair(Context& ctx, Function f, int16_t choice) {
    MainState& st = *ctx.st;
    const bool kept = st.mbSSPAProtocolMode;
    st.mbSSPAProtocolMode = true;
    if (f == Function::Mode) {
        const int16_t code = choice == 0 ? 39 : 40;
        GenerateAndTransmit_Codes(ctx, code, 0);
        GenerateAndTransmit_Codes(ctx, code, 1);
    } else {
        GenerateAndTransmit_Codes(ctx, 41, choice);
    }
    st.mbSSPAProtocolMode = kept;
}

void Send(Context& ctx, Function f, int16_t choice) {
    MainState& st = *ctx.st;
    const Choice& c = kChoices[static_cast<int>(f)][choice];
    st.mbNeedReply = false;
    if (st.mstrDeviceProtocolType == DeviceType::VEK1585) {
        const bool a = GenerateAndTransmit_Codes(ctx, c.vekToA, 0);
        const bool b = GenerateAndTransmit_Codes(ctx, c.vekToB, 1);
        // The receive path is logged as sent only when both units took their command.
        if (f == Function::Rx && a && b) Log1(ctx, LogRcuLine(*ctx.platform, QLatin1String(c.action)));
    } else if (st.menBoosterModel == 2 && f != Function::Rx) {
        SendToSspaPair(ctx, f, choice);
    } else {
        // False only when the text could not go out at all (the port would not open).
        if (CmdTransceiver(ctx, QByteArray(c.text), 0, 0, st.mbNeedReply))
            Log1(ctx, LogRcuLine(*ctx.platform, QLatin1String(c.action)));
    }
}

void Operate(Context& ctx, Function f, int16_t choice) {
    if (!ctx.st || !ctx.platform) return;
    MainState& st = *ctx.st;
    bool& busy = BusyFlag(st, f);
    if (busy) return;  // code is setting the buttons
    busy = true;
    if (!RequireAccess(ctx, AccessLevel::User)) {
        ShowReportedRcuOptions(ctx);
        busy = false;
        return;
    }
    try {
        EnableMainPanels(ctx, false);
        StopPollTimer(ctx);
        const bool known = choice == 0 || choice == 1;
        st.mnLastConfirmAnswer = known && Confirm_link(ctx, kChoices[static_cast<int>(f)][choice].confirm);
        if (!st.mnLastConfirmAnswer || Refused(ctx, f)) {
            ShowReportedRcuOptions(ctx);
        } else if (f != Function::Rx || st.mnRCURxPath != choice) {
            Send(ctx, f, choice);
        }
        // The RCU does not answer its texts: its next status shows what it did. The panels come
        // back with that poll's exchange.
        delay(*ctx.platform, 0.5);
        st.mbForceCharPacing = true;
        st.mnRCUPollIndex = 0;
        tmrStatusPollTimer_Timer(ctx);
    } catch (...) {
    }
    busy = false;
}

}  // namespace

void SendRCUSwitchMode(Context& ctx, int16_t choice) { Operate(ctx, Function::Mode, choice); }
void SendRCUTxSelect(Context& ctx, int16_t choice) { Operate(ctx, Function::Tx, choice); }
void SendRCURxSelect(Context& ctx, int16_t choice) { Operate(ctx, Function::Rx, choice); }

void Opt_AutoMan_Mode_A_Click(Context& ctx) { SendRCUSwitchMode(ctx, 0); }
void Opt_AutoMan_Mode_M_Click(Context& ctx) { SendRCUSwitchMode(ctx, 1); }
void Opt_TxATxB_A_Click(Context& ctx) { SendRCUTxSelect(ctx, 0); }
void Opt_TxATxB_B_Click(Context& ctx) { SendRCUTxSelect(ctx, 1); }
void Opt_RxARxB_A_Click(Context& ctx) { SendRCURxSelect(ctx, 0); }
void Opt_RxARxB_B_Click(Context& ctx) { SendRCURxSelect(ctx, 1); }

}  // namespace vmc
