// The four numeric set-points: transmit and receive frequency, transmit and receive
// attenuation, each checked against its range before it is confirmed and sent.
#include "control/setpoints.h"

#include "control/editors.h"
#include "comm/builder.h"
#include "comm/scheduler.h"
#include "core/Context.h"
#include "core/MainState.h"
#include "core/access.h"
#include "core/confirm.h"
#include "core/text.h"
#include "models/devicetypes.h"
#include "models/familycaps.h"
#include "models/driverrecords.h"
#include "models/listbuild.h"
#include "panels/PollPanel.h"
#include "panels/UnitScreenPanel.h"
#include "platform/Platform.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

#include <optional>
#include <utility>

namespace vmc {

namespace {

enum class Numeric { TxFreq, RxFreq, UCAttn, DCAttn };

struct NumericEdit {
    QComboBox* UnitScreenPanel::*combo;
    QLineEdit* UnitScreenPanel::*box;
    int16_t code;  // the confirmation and the option code
    void (*close)(Context&);
};

NumericEdit EditOf(Numeric n) {
    switch (n) {
    case Numeric::TxFreq: return {&UnitScreenPanel::cmbTxFreqSet, &UnitScreenPanel::txtbxTxFreq, 6, cmdTxFreq_Click};
    case Numeric::RxFreq: return {&UnitScreenPanel::cmbRxFreqSet, &UnitScreenPanel::txtbxRxFreq, 7, cmdRxFreq_Click};
    case Numeric::UCAttn: return {&UnitScreenPanel::cmbUCAttn, &UnitScreenPanel::txtbxUCGain, 4, cmdUCGainSet_Click};
    case Numeric::DCAttn: return {&UnitScreenPanel::cmbDCAttn, &UnitScreenPanel::txtbxDCGain, 5, cmdDCGainSet_Click};
    }
    return {};
}

using Range = std::pair<double, double>;

std::optional<Range> RangeOf(const QVariant& start, const QVariant& stop) {
    const auto a = PlanNumber(start), b = PlanNumber(stop);
    if (!a || !b) return std::nullopt;
    return Range{*a, *b};
}

// The selected band's start, or nothing when the band or its start is not there.
std::optional<double> BandStart(const MainState& st) {
    const int b = BandIndex(st.RxFreqBand);
    if (b == 0) return std::nullopt;
    return PlanNumber(st.F_varRx_Freq_Start[b]);
}

std::optional<Range> AllowedRange(const MainState& st, Numeric n) {
    switch (n) {
    case Numeric::TxFreq: return RangeOf(st.F_varTx_Freq_Start, st.F_varTx_Freq_Stop);
    case Numeric::RxFreq: {
        const int b = BandIndex(st.RxFreqBand);
        if (b == 0) return std::nullopt;
        return RangeOf(st.F_varRx_Freq_Start[b], st.F_varRx_Freq_Stop[b]);
    }
    case Numeric::UCAttn: return RangeOf(st.UC_Gain_Start, st.UC_Gain_Stop);
    case Numeric::DCAttn: return RangeOf(st.DC_Gain_Start, st.DC_Gain_Stop);
    }
    return std::nullopt;
}

QVariant& MemberOf(MainState& st, Numeric n) {
    switch (n) {
    case Numeric::TxFreq: return st.ODUA_TxFreq;
    case Numeric::RxFreq: return st.ODUA_RxFreq;
    case Numeric::UCAttn: return st.ODUA_UCattn;
    case Numeric::DCAttn: break;
    }
    return st.ODUA_DCattn;
}

bool FollowsOtherPath(const MainState& st) { return Caps(st.mstrDeviceProtocolType).pathsFollow; }

// An L-band JUV unit shows its IF output, 5950 MHz less the receive frequency.
void ShowLBandIFOut(Context& ctx, float rx) {
    if (ctx.st->F_blnLBandJUVSelected)
        ctx.unit->lblIFOut->setText(SngText(5950.0f - rx) + QStringLiteral("MHz"));
}

// After a successful frequency send, the other path of a CKWF or JUV unit follows at the band's
// fixed offset.
void FollowUps(Context& ctx, Numeric n, double value) {
    MainState& st = *ctx.st;
    UnitScreenPanel& u = *ctx.unit;
    const auto txStart = PlanNumber(st.F_varTx_Freq_Start);
    const auto rxStart = BandStart(st);
    if (n == Numeric::TxFreq && FollowsOtherPath(st) && txStart && rxStart) {
        u.txtbxRxFreq->setText(SngText(static_cast<float>(value + *rxStart - *txStart)));
        if (const auto rx = CDbl(u.txtbxRxFreq->text())) ShowLBandIFOut(ctx, static_cast<float>(*rx));
    } else if (n == Numeric::RxFreq) {
        ShowLBandIFOut(ctx, static_cast<float>(value));
        if (FollowsOtherPath(st) && txStart && rxStart) u.txtbxTxFreq->setText(NumText(value + *txStart - *rxStart));
    }
}

// Sends the confirmed value; true when the unit (or the indoor rack SSPA) took it.
bool SendNumeric(Context& ctx, Numeric n, double value) {
    MainState& st = *ctx.st;
    int16_t option = EditOf(n).code;
    if (n == Numeric::RxFreq && st.mstrDeviceProtocolType == DeviceType::JUV) {
        // This family's receive frequency is set through its transmit frequency.
        const auto txStart = PlanNumber(st.F_varTx_Freq_Start);
        const auto rxStart = BandStart(st);
        if (!txStart || !rxStart) return false;
        st.ODUA_TxFreq = value + *txStart - *rxStart;
        option = 6;
    }
    const bool saved = st.mbSSPAProtocolMode;
    st.mbSSPAProtocolMode = n == Numeric::UCAttn && st.menBoosterModel == BoosterIndoorRackSSPA;
    const bool ok = GenerateAndTransmit_Codes(ctx, option, 0);
    st.mbSSPAProtocolMode = saved;
    return ok;
}

void Commit(Context& ctx, Numeric n) {
    if (!RequireAccess(ctx, AccessLevel::User)) return;
    if (!ctx.st || !ctx.unit) return;
    MainState& st = *ctx.st;
    const NumericEdit e = EditOf(n);
    QComboBox* combo = ctx.unit->*e.combo;
    QLineEdit* box = ctx.unit->*e.box;
    if (!st.mbFormInitialised || combo->currentText().trimmed().isEmpty()) return;
    StopPollTimer(ctx);
    try {
        const auto value = CDbl(combo->currentText());
        const auto range = AllowedRange(st, n);
        // Out of range (or no number at all): nothing is stored or sent, the edit stays open.
        if (value && range && *value >= range->first && *value <= range->second) {
            MemberOf(st, n) = *value;  // kept even when the operator declines
            st.mnLastConfirmAnswer = Confirm_link(ctx, e.code);
            if (st.mnLastConfirmAnswer) {
                if (SendNumeric(ctx, n, *value)) {
                    box->setText(combo->currentText());
                    // A pick that waited for the line may find its edit closed by the time-out.
                    if (!combo->isHidden()) e.close(ctx);
                    FollowUps(ctx, n, *value);
                } else if (n == Numeric::RxFreq || n == Numeric::DCAttn) {
                    combo->hide();
                    box->show();
                    box->raise();
                }
            }
        }
    } catch (...) {
    }
    if (Timer* t = PollTimer(ctx)) t->setEnabled(st.F_blnStatusPoll_Auto);
    if (ctx.poll && ctx.poll->tmrUserScrollTime_B4_StatusPollTimer)
        ctx.poll->tmrUserScrollTime_B4_StatusPollTimer->setEnabled(false);
}

}  // namespace

void cmbTxFreqset_Click(Context& ctx) { Commit(ctx, Numeric::TxFreq); }
void cmbRxFreqset_Click(Context& ctx) { Commit(ctx, Numeric::RxFreq); }
void cmbUCattn_Click(Context& ctx) { Commit(ctx, Numeric::UCAttn); }
void cmbDCattn_Click(Context& ctx) { Commit(ctx, Numeric::DCAttn); }

}  // namespace vmc
