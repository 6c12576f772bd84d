// The last steps of a status reply: which unit of the pair sent it, the unit's downlink alarm
// with the redundancy's reaction to it, and the unit's summary colour on the RCU picture.
#include "comm/linequeue.h"
#include "core/Context.h"
#include "core/MainState.h"
#include "core/colors.h"
#include "core/text.h"
#include "core/variant.h"
#include "core/widgets/forecolor.h"
#include "models/devicetypes.h"
#include "models/familycaps.h"
#include "status/rcumimic.h"
#include "status/statbytes.h"

#include <QLabel>

namespace vmc {

namespace {

bool DownlinkAlarm(const Context& ctx, const StatusRecord& r) {
    namespace D = DeviceType;
    const MainState& st = *ctx.st;
    const QString& t = r.strDeviceType;
    int16_t rx = 0;
    if (t == D::FCKWF)
        rx = r.blnLNAAlarm;
    else if (Caps(t).lnaAndLnbAlarms)
        rx = st.F_subDeviceProtocolType == DeviceSubType::ECJUV ? r.blnLNBAlarm : int16_t(r.blnLNAAlarm | r.blnLNBAlarm);
    else if (t == D::JUV)
        rx = r.blnLNBAlarm;
    else if (t == D::CKWF)
        rx = r.blnDetectorAlarm;
    else if (t == D::GOF)
        rx = 0;
    else
        rx = st.F_blnLNBWithMC ? r.blnLNBAlarm : 0;
    return rx != 0;
}

// The switch-over sends RCU commands, and no exchange runs inside another: it goes out as soon
// as the exchange of this reply has returned. A later request before then takes the place of
// the one waiting, so one switch-over answers the latest alarm.
void RequestSwitchOver(Context& ctx, bool unitA) {
    MainState& st = *ctx.st;
    const bool waiting = st.mnSwOvrPendingUnit >= 0;
    st.mnSwOvrPendingUnit = unitA ? 0 : 1;
    if (waiting) return;
    OnLine(ctx, [&ctx] {
        MainState& s = *ctx.st;
        const int16_t unit = s.mnSwOvrPendingUnit;
        s.mnSwOvrPendingUnit = -1;
        if (unit >= 0 && ctx.ActvRCUMon_RCUSwOvr) ctx.ActvRCUMon_RCUSwOvr(unit == 0);
    });
}

bool AnySynthOrDetectorFault(const MainState& st, const StatusRecord& r) {
    if (r.blnDetectorAlarm != 0) return true;
    // A RUX unit reports no agile or fixed synthesizer: their "not OK" defaults say nothing.
    const bool synths = st.mstrDeviceProtocolType != DeviceType::RUX;
    if (synths && (r.blnDCAgileSynOK == 0 || r.blnUCAgileSynOK == 0 || r.blnFixedSynOK == 0)) return true;
    return r.blnBUCOK == 0 || r.blnDCSynOK == 0 || r.blnUCSynOK == 0;
}

int32_t AmplifierColour(const StatusRecord& r) {
    if (r.blnSSPAOK == 0 && r.blnSSPAOn != 0) return kRed;
    return r.blnSSPAOn == 0 ? kOrange : kGreen;
}

std::optional<int32_t> LabelColour(const MainState& st, const StatusRecord& r, int32_t present) {
    const bool ckwf = st.mstrDeviceProtocolType == DeviceType::CKWF;
    const bool booster = st.mbSSPAProtocolMode;
    if (!st.F_blnBoosterWithMC && !ckwf) {
        if (AnySynthOrDetectorFault(st, r) || r.blnUCOK == 0 || r.blnDCOK == 0) return kRed;
        return AmplifierColour(r);
    }
    if (!booster && !ckwf) {
        // The booster reports the amplifier, and the converters are left out.
        if (AnySynthOrDetectorFault(st, r)) return kRed;
        return r.blnSSPAOn == 0 ? kOrange : kGreen;
    }
    if (!booster) return r.blnUCOK == 0 || r.blnDCOK == 0 ? kRed : kGreen;
    if (!st.F_blnBoosterWithMC) return std::nullopt;
    if (present == kRed) return kRed;
    return AmplifierColour(r);
}

}  // namespace

void FindReplyUnit(Context& ctx, StatusRecord& r) { r.replyOfUnitA = !ctx.st->mbRCUScreenShown || ReplyIsUnitA(ctx); }

void UpdateDownlinkAlarm(Context& ctx, StatusRecord& r) {
    MainState& st = *ctx.st;
    if (st.mbSSPAProtocolMode) return;
    const bool alarm = DownlinkAlarm(ctx, r);
    r.blnRxAlarm = VbBool(alarm);
    // On a unit's own screen the alarm is the unit's that was asked: Unit B's screen asks Unit B.
    const bool unitA = st.mbRCUScreenShown ? r.replyOfUnitA
                                           : !(st.F_blnRCUOper_Enabled && VarText(st.Dest_Address_ID) == st.F_strODU_B_Addr);
    (unitA ? st.mbLNAAlm_A : st.mbLNAAlm_B) = alarm;
    if (st.mbActvRCUMon && alarm) RequestSwitchOver(ctx, unitA);
    if (r.strDeviceType != DeviceType::GOF && ctx.SetLNB_Alarm) ctx.SetLNB_Alarm(alarm);
}

void ShowUnitLabelColor(Context& ctx, StatusRecord& r) {
    const MainState& st = *ctx.st;
    if (!st.mbRCUScreenShown || st.menBoosterModel == BoosterIndoorRackSSPA) return;
    QLabel* label = UnitLabel(ctx, r.replyOfUnitA);
    if (!label) return;
    const int32_t present = ForeColor(label);
    const std::optional<int32_t> colour = LabelColour(st, r, present);
    if (!colour) return;
    // A booster never paints over the red or orange its unit's own reply set, except with red.
    const bool applies = !st.mbSSPAProtocolMode || st.mstrDeviceProtocolType == DeviceType::None ||
                         present == kGreen || *colour == kRed;
    if (applies) SetForeColor(label, *colour);
}

}  // namespace vmc
