#pragma once
// The status poll timer's passes and link establishment.

#include <optional>

namespace vmc {

class Timer;
struct Context;

// The poll timer's tick, also run directly for one pass at once: PollStepSimple for
// "VEK1585", PollStep for every other family.
void tmrStatusPollTimer_Timer(Context& ctx);

// The poll timer's tick as it arrives from the timer: one pass when the line is free; while
// other work is on it, one pass kept until that work has returned (comm/linequeue.h). While a
// prompt holds the polls (F_blnTempDisregardTimer) the tick does nothing.
void OnPollTimerTick(Context& ctx);

// One pass: the unit's due step, then the booster query it calls for and the LNB check
// through the RCU.
void PollStep(Context& ctx);
// One pass for "VEK1585": the due step, alternating with the RCU status on the RCU screen.
void PollStepSimple(Context& ctx);

// Enabling starts link establishment (500 ms to the first step, 200 ms between steps);
// otherwise it ends, as failed when L_blnReplaceRefreshWith_ReEstablish, else as done.
void EstablishingLink(Context& ctx, bool Enabling, bool L_blnReplaceRefreshWith_ReEstablish);
void EstablishingLink754(Context& ctx, bool Enabling, bool L_blnReplaceRefreshWith_ReEstablish);
void EstablishingLinkVEK1585(Context& ctx, bool Enabling, bool L_blnReplaceRefreshWith_ReEstablish);

// The status poll timer, null without the polling panel.
Timer* PollTimer(Context& ctx);
void StopPollTimer(Context& ctx);
// Starts it, first setting the interval when one is given.
void StartPollTimer(Context& ctx, std::optional<int> intervalMs = std::nullopt);

}  // namespace vmc
