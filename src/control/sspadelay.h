#pragma once

#include <cstdint>

namespace vmc {

struct Context;

// Shows the remaining time of a delayed SSPA switch-on (10-second ticks) under the label's
// caption up to its first ":", as minutes and seconds, and makes the label visible.
void ShowSSPADelayCountdown(Context& ctx, int16_t ticks);

// The count-down of the unit shown: hidden, then shown again for each active slot that belongs
// to Dest_Address_ID.
void ShowSSPADelayOfUnitShown(Context& ctx);

}  // namespace vmc
