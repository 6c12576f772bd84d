#pragma once
// The poll step: exactly one exchange of the poll cycle.

namespace vmc {

struct Context;

// Picks the query that is due (the RCU position, the unit's step of its poll plan, or the
// booster query when mbSSPAProtocolMode is set), shows it in the status box, sends it through
// the transceiver, moves the cycle on and re-arms the poll timer. Link establishment's end is
// decided here, after each of its exchanges.
void SendPollQuery(Context& ctx);

}  // namespace vmc
