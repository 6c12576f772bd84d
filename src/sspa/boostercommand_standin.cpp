// TEMPORARY: the one-shot booster command, until the SSPA command relay brings its own.
#include "sspa/boostercommand.h"

#include "comm/builder.h"
#include "comm/scheduler.h"
#include "core/Context.h"
#include "core/MainState.h"
#include "core/confirm.h"
#include "platform/Platform.h"

namespace vmc {

bool SendBoosterCommand(Context& ctx, int16_t code, bool confirm) {
    if (!ctx.st) return false;
    MainState& st = *ctx.st;
    StopPollTimer(ctx);
    // The mode is forced on for this one exchange, so the caller's value is kept here and put back
    // below.
    const bool keptMode = st.mbSSPAProtocolMode;
    st.F_blnTempDisregardTimer = true;
    st.mbSSPAProtocolMode = true;
    bool result = false;
    // With `confirm` False the operator isn't asked. A refusal skips the transmission and leaves
    // the result False.
    if (!confirm || Confirm_link(ctx, code)) result = GenerateAndTransmit_Codes(ctx, code, 0);
    st.mbSSPAProtocolMode = keptMode;
    if (Timer* t = PollTimer(ctx)) t->setEnabled(st.F_blnStatusPoll_Auto);
    st.F_blnTempDisregardTimer = false;
    return result;
}

}  // namespace vmc
