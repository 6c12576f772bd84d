#pragma once
// One booster or SSPA command outside the poll cycle.

#include <cstdint>

namespace vmc {

struct Context;

// Sends the booster command of option code `code` to the booster of the unit addressed, after
// the operator's confirmation when `confirm` is set. True when the exchange succeeded; false
// when it failed or the operator declined. The poll timer goes back to the Auto Polling choice
// and poll ticks count again afterwards.
bool SendBoosterCommand(Context& ctx, int16_t code, bool confirm);

}  // namespace vmc
