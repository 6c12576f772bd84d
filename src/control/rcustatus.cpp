// The RCU status reply on the RCU picture: path lamps and lines, control and switching mode,
// the active paths and their option buttons, and the addressed unit's downlink M&C display.
#include "control/rcustatus.h"

#include "control/downlinkcolour.h"
#include "core/Context.h"
#include "core/MainState.h"
#include "core/colors.h"
#include "core/variant.h"
#include "core/widgets/Shape.h"
#include "core/widgets/forecolor.h"
#include "panels/RcuPanel.h"

#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

#include <initializer_list>

namespace vmc {

namespace {

bool Bit(uint8_t value, int bit) { return (value >> bit) & 1; }

// One path: its lamp ("OK" / "Alm"), label and lines. A healthy line is green while the path
// is in use and grey while it is idle; a path in alarm is red throughout.
void PaintPath(QLabel* lamp, QLabel* label, std::initializer_list<Line*> lines, bool ok, bool inUse) {
    const int32_t colour = ok ? kGreen : kRed;
    if (lamp) {
        SetForeColor(lamp, colour);
        lamp->setText(ok ? QStringLiteral("OK") : QStringLiteral("Alm"));
    }
    SetForeColor(label, colour);
    const int32_t lineColour = !ok ? kRed : inUse ? kGreen : kGrey;
    for (Line* l : lines)
        if (l) l->setBorderColor(lineColour);
}

void ShowText(QLineEdit* box, QLabel* label, const QString& text, int32_t colour) {
    if (box) {
        box->setText(text);
        SetForeColor(box, colour);
    }
    if (label) {
        label->setText(text);
        SetForeColor(label, colour);
    }
}

// Selects the option of `second` (true) or `first` while `busy` keeps their handlers quiet.
void Select(bool& busy, QRadioButton* first, QRadioButton* second, bool useSecond) {
    const bool was = busy;
    busy = true;
    if (QRadioButton* b = useSecond ? second : first) b->setChecked(true);
    busy = was;
}

void ShowTxPaths(Context& ctx) {
    const MainState& st = *ctx.st;
    RcuPanel& r = *ctx.rcu;
    PaintPath(r.lbl_PassFail_Led_TxA, r.LblTxA, {r.LinTxAPath}, st.mbRCU_TxA_OK, st.mnRCUTxPath == 0);
    PaintPath(r.lbl_PassFail_Led_TxB, r.LblTxB, {r.LinTxBPath_0, r.LinTxBPath_1}, st.mbRCU_TxB_OK,
              st.mnRCUTxPath != 0);
}

}  // namespace

void ShowRxPathLamps(Context& ctx) {
    if (!ctx.st || !ctx.rcu) return;
    const MainState& st = *ctx.st;
    RcuPanel& r = *ctx.rcu;
    PaintPath(r.lbl_PassFail_Led_RxA, r.LblRxA, {r.LinRxAPath_0, r.LinRxAPath_1}, st.mbRCU_RxA_OK && !st.mbLNAAlm_A,
              st.mnRCURxPath == 0);
    PaintPath(r.lbl_PassFail_Led_RxB, r.LblRxB, {r.LinRxBPath}, st.mbRCU_RxB_OK && !st.mbLNAAlm_B,
              st.mnRCURxPath != 0);
}

void ShowReportedRcuOptions(Context& ctx) {
    if (!ctx.st || !ctx.rcu) return;
    MainState& st = *ctx.st;
    RcuPanel& r = *ctx.rcu;
    Select(st.mbRCUModeOptBusy, r.Opt_AutoMan_Mode_A, r.Opt_AutoMan_Mode_M, st.mnRCUSwitchMode != 0);
    Select(st.mbRCUTxOptBusy, r.Opt_TxATxB_A, r.Opt_TxATxB_B, st.mnRCUTxPath != 0);
    Select(st.mbRCURxOptBusy, r.Opt_RxARxB_A, r.Opt_RxARxB_B, st.mnRCURxPath != 0);
}

void ShowRCUStatus(Context& ctx, const QByteArray& reply) {
    if (!ctx.st || !ctx.rcu || reply.size() < 4) return;
    MainState& st = *ctx.st;
    RcuPanel& r = *ctx.rcu;
    const auto S = static_cast<uint8_t>(reply[1]);
    const auto P = static_cast<uint8_t>(reply[3]);

    st.mbRCU_TxA_OK = Bit(S, 0);
    st.mbRCU_RxA_OK = Bit(S, 1);
    st.mbRCU_TxB_OK = Bit(S, 2);
    st.mbRCU_RxB_OK = Bit(S, 3);
    st.mnRCUTxPath = Bit(P, 2) ? 1 : 0;
    st.mnRCURxPath = Bit(P, 3) ? 1 : 0;
    ShowTxPaths(ctx);
    ShowRxPathLamps(ctx);

    if (r.lblCtrl_Mode) {
        const bool remote = Bit(S, 4);
        r.lblCtrl_Mode->setText(remote ? QStringLiteral("Remote") : QStringLiteral("Local"));
        SetForeColor(r.lblCtrl_Mode, remote ? kGreen : kLightOrange);
    }
    const bool automatic = Bit(S, 6);
    st.mnRCUSwitchMode = automatic ? 0 : 1;
    ShowText(r.TxtSwitchMode, r.lblSwitch_Mode, automatic ? QStringLiteral("Auto") : QStringLiteral("Manual"),
             automatic ? kGreen : kLightOrange);
    if (r.TxtTxActivePath) r.TxtTxActivePath->setText(st.mnRCUTxPath ? QStringLiteral("TxB") : QStringLiteral("TxA"));
    if (r.TxtRxActivePath) r.TxtRxActivePath->setText(st.mnRCURxPath ? QStringLiteral("RxB") : QStringLiteral("RxA"));
    ShowReportedRcuOptions(ctx);

    // The addressed unit's downlink M&C display follows the RCU's receive-path report.
    if (st.F_blnLNBWithMC) {
        const bool unitA = VarText(st.Dest_Address_ID) == st.F_strODU_A_Addr;
        Change_ODU_DownlinkPathColor(ctx, false, !(unitA ? st.mbRCU_RxA_OK : st.mbRCU_RxB_OK));
    }
}

}  // namespace vmc
