/*
 * Sends one booster command while status polling is held off. The poll timer is stopped and
 * F_blnTempDisregardTimer set before the operator is asked, and both are released after a success,
 * a failure or a refusal.
 */
#include "sspa/boostercommand.h"

#include "comm/builder.h"
#include "core/Context.h"
#include "core/MainState.h"
#include "core/confirm.h"
#include "panels/PollPanel.h"

namespace vmc {

namespace {

void SetPollTimer(Context& ctx, bool on) {
    if (ctx.poll && ctx.poll->tmrStatusPollTimer) ctx.poll->tmrStatusPollTimer->setEnabled(on);
}

}  // namespace

bool SendBoosterCommand(Context& ctx, int16_t code, bool confirm) {
    if (!ctx.st) return false;
    MainState& st = *ctx.st;
    SetPollTimer(ctx, false);
    // Kept so that the caller's protocol mode returns once the exchange is over.
    const bool protocolMode = st.mbSSPAProtocolMode;
    st.F_blnTempDisregardTimer = true;
    st.mbSSPAProtocolMode = true;
    bool ok = false;
    if (!confirm || Confirm_link(ctx, code)) ok = GenerateAndTransmit_Codes(ctx, code, 0);
    st.mbSSPAProtocolMode = protocolMode;
    SetPollTimer(ctx, st.F_blnStatusPoll_Auto);
    st.F_blnTempDisregardTimer = false;
    return ok;
}

}  // namespace vmc
