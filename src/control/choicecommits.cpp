// The set-points picked from a fixed list: the receive band, the IF and the frequency reference.
#include "control/setpoints.h"

#include "control/editors.h"
#include "comm/builder.h"
#include "comm/refresh.h"
#include "comm/scheduler.h"
#include "core/Context.h"
#include "core/MainState.h"
#include "core/access.h"
#include "core/confirm.h"
#include "models/devicetypes.h"
#include "models/setpointlists.h"
#include "panels/UnitScreenPanel.h"
#include "platform/Platform.h"

#include <QComboBox>
#include <QLineEdit>

namespace vmc {

namespace {

void PollAsSet(Context& ctx) {
    if (Timer* t = PollTimer(ctx)) t->setEnabled(ctx.st->F_blnStatusPoll_Auto);
}

// A unit command: the unit itself, whatever exchange was addressed before.
bool SendToUnit(Context& ctx, int16_t option, int16_t sub) {
    MainState& st = *ctx.st;
    const bool saved = st.mbSSPAProtocolMode;
    st.mbSSPAProtocolMode = false;
    const bool ok = GenerateAndTransmit_Codes(ctx, option, sub);
    st.mbSSPAProtocolMode = saved;
    return ok;
}

bool Ready(Context& ctx, QComboBox* UnitScreenPanel::*combo) {
    if (!RequireAccess(ctx, AccessLevel::User)) return false;
    if (!ctx.st || !ctx.unit) return false;
    return ctx.st->mbFormInitialised && !(ctx.unit->*combo)->currentText().trimmed().isEmpty();
}

}  // namespace

void cmbRxFreqBand_Click(Context& ctx) {
    if (!Ready(ctx, &UnitScreenPanel::cmbRxFreqBand)) return;
    MainState& st = *ctx.st;
    StopPollTimer(ctx);
    try {
        if (!ctx.unit->cmbRxFreqBand->isHidden()) cmdRxFqBd_Click(ctx);
        st.mnLastConfirmAnswer = Confirm_link(ctx, 15);
        if (st.mnLastConfirmAnswer) {
            const QString picked = ctx.unit->cmbRxFreqBand->currentText();
            for (int band = 1; band <= 4; ++band) {
                if (picked == RxBandText(st, band)) {
                    st.RxFreqBand = band;
                    break;
                }
            }
            ctx.unit->txtRxFreqBand->setText(picked);
            Update_RxFreqRangeDisplay(ctx, st.RxFreqBand, true);
        } else {
            Update_RxFreqRangeDisplay(ctx, st.RxFreqBand, false);
        }
    } catch (...) {
    }
    // One poll follows the new band whatever Auto Polling says; without it the timer stops
    // after that poll.
    if (Timer* t = PollTimer(ctx)) t->setEnabled(true);
}

void cmbIF_Click(Context& ctx) {
    if (!RequireAccess(ctx, AccessLevel::User)) return;
    if (!ctx.st || !ctx.unit) return;
    MainState& st = *ctx.st;
    StopPollTimer(ctx);
    try {
        const QString picked = ctx.unit->cmbIF->currentText();
        const bool is140 = picked == QLatin1String("140");
        const int16_t code = is140 ? 14 : 13;
        st.mnLastConfirmAnswer = Confirm_link(ctx, code);
        if (st.mnLastConfirmAnswer) {
            // The bit stays set when the send fails, until the unit's next firmware reply.
            st.F_varIF70or140MHz = is140 ? 1 : 0;
            if (SendToUnit(ctx, 8, code)) ctx.unit->txtbxIFFreq->setText(picked);
        }
        if (!ctx.unit->cmbIF->isHidden()) CmdIFFreq_Set_Click(ctx);
    } catch (...) {
    }
    PollAsSet(ctx);
}

void cmbFreqRef_Click(Context& ctx) {
    if (!Ready(ctx, &UnitScreenPanel::cmbFreqRef)) return;
    MainState& st = *ctx.st;
    StopPollTimer(ctx);
    try {
        const bool internal = ctx.unit->cmbFreqRef->currentText().contains(QLatin1String("Internal"), Qt::CaseInsensitive);
        const int16_t code = internal ? 37 : 38;
        st.mnLastConfirmAnswer = Confirm_link(ctx, code);
        if (!ctx.unit->cmbFreqRef->isHidden()) cmdFreqRef_Click(ctx);
        // The box shows the reference the unit reports, not the one picked.
        if (st.mnLastConfirmAnswer && SendToUnit(ctx, code, 0)) {
            if (st.mstrDeviceProtocolType == DeviceType::RUX) {
                RefreshFirmwareVersion(ctx);
                RefreshStatus(ctx);
            } else if (st.mstrDeviceProtocolType == DeviceType::GOF) {
                RefreshStatus(ctx);
            }
        }
    } catch (...) {
    }
    PollAsSet(ctx);
}

}  // namespace vmc
