// The lines and converter labels of the block diagram: the chain downstream of a fault is drawn
// red. Txline4 is the transmit chain's memory, so Txline2 keeps the transmit-level orange while
// the chain's state holds.
#include "core/Context.h"
#include "core/MainState.h"
#include "core/colors.h"
#include "core/widgets/Shape.h"
#include "core/widgets/forecolor.h"
#include "panels/UnitScreenPanel.h"
#include "status/statbytes.h"

#include <QLabel>

#include <initializer_list>

namespace vmc {

namespace {

void Paint(std::initializer_list<Line*> lines, int32_t colour) {
    for (Line* l : lines)
        if (l) l->setBorderColor(colour);
}

void Back(std::initializer_list<QLabel*> labels, int32_t colour) {
    for (QLabel* l : labels) SetBackColor(l, colour);
}

int32_t Border(const Line* l) { return l ? l->BorderColor() : kBlack; }


void ShowTransmitChain(UnitScreenPanel& u, MainState& st) {
    const auto labels = {u.lblUpConvLabeL, u.lblUCDCTemp, u.lblUCDCTempLabel};
    if (BackColor(u.labUC) != kGreen) {
        Paint({u.Txline2, u.Txline4, u.Txline10, u.Txline11}, kRed);
        Back(labels, kRed);
        return;
    }
    const int32_t sspa = StatusColour(st.F_varSSPA_Status);
    const int32_t drawn = Border(u.Txline4);
    if (StatusColour(st.F_varUCSyn_Status) == kRed) {
        if (drawn != kRed) Paint({u.Txline2, u.Txline4, u.Txline10, u.Txline11}, kRed);
    } else if (sspa == kRed || sspa == kOrange) {
        if (drawn != kRed) {
            Paint({u.Txline2}, kWindowText);
            Paint({u.Txline4, u.Txline10, u.Txline11}, kRed);
        }
    } else if (drawn != kWindowText) {
        Paint({u.Txline4, u.Txline10, u.Txline11}, kWindowText);
        // A transmit-level alarm that holds keeps its orange when the chain comes back.
        const bool* levelOk = TxLevelMemory(st);
        Paint({u.Txline2}, levelOk && !*levelOk ? kOrange : kWindowText);
    }
    Back(labels, kGreen);
}

// While a downlink alarm is shown the receive lines stay as the downlink display drew them.
void ShowReceiveChain(UnitScreenPanel& u, const MainState& st) {
    const bool txOnly = st.F_blnAsymmetric_TxOnly;
    if (BackColor(u.labDC) != kGreen) {
        if (txOnly) return;
        Paint({u.Rxline1, u.Rxline8, u.Rxline9}, kRed);
        Paint({u.Rxline2}, kWindowText);
        Back({u.lblDnConvLabel}, kRed);
        return;
    }
    const bool downlinkClear = StatusColour(st.F_varLNB_Status) == kGreen;
    if (StatusColour(st.F_varDCSyn_Status) == kRed && !txOnly) {
        if (downlinkClear) {
            Paint({u.Rxline1, u.Rxline8, u.Rxline9}, kRed);
            Paint({u.Rxline2}, kWindowText);
        }
    } else if (downlinkClear) {
        Paint({u.Rxline1, u.Rxline2, u.Rxline8, u.Rxline9}, kWindowText);
    }
    Back({u.lblDnConvLabel}, kGreen);
}

}  // namespace

void ShowBlockDiagramLines(Context& ctx, StatusRecord&) {
    if (!ctx.unit) return;
    MainState& st = *ctx.st;
    ShowTransmitChain(*ctx.unit, st);
    if (!st.mbSSPAProtocolMode) ShowReceiveChain(*ctx.unit, st);
}

}  // namespace vmc
