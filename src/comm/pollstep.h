#pragma once
// The poll step: exactly one exchange of the poll cycle.

namespace vmc {

struct Context;

// Picks the query that is due (the RCU position, the unit's step of its poll plan, or the
// booster query when mbSSPAProtocolMode is set), shows it in the status box, sends it through
// the transceiver, moves the cycle on and re-arms the poll timer. Link establishment's end is
// decided here, after each of its exchanges.
void SendPollQuery(Context& ctx);

// A run of link establishment has reached its end: done when no exchange of it was passed
// over after failing. A broken run starts again while Auto Polling is on and ends as failed
// otherwise.
void LinkRunComplete(Context& ctx);

}  // namespace vmc
