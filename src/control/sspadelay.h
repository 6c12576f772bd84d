#pragma once
// The delayed SSPA switch-on: up to two count-downs, one per unit of a pair, on a 10-second
// timer; at zero the unit (and its booster under M&C) is switched on without a further question.

#include <cstdint>

namespace vmc {

struct Context;

// The longest delay: its count of 10-second ticks, minutes x 6 - 1, must fit 16 bits.
constexpr int16_t kMaxSSPADelayMinutes = 5461;

// Switches the SSPA of the unit addressed on (code 2) or off (code 3): the unit's own command
// unless the type is "None", then its booster's under M&C. True when every device sent to
// took it; a type "None" without a booster under M&C sends nothing and counts as done.
bool SwitchSSPA(Context& ctx, int16_t code);

// Starts (with 1 to kMaxSSPADelayMinutes minutes; any other number starts nothing) or stops the
// count-down of the unit addressed, Dest_Address_ID. A start takes the unit's slot, else a free
// one; with both taken by other units it does nothing.
void StartStopSSPADelayOn(Context& ctx, bool start, int16_t minutes);

// The 10-second tick: counts every active slot down and switches on the ones that reach zero,
// slot 1 first.
void tmrSSPADelayTxOnTimer_Timer(Context& ctx);

// Ends every count-down without switching anything on.
void StopAllDelaySSPAON_Oper(Context& ctx);

// Shows the remaining time of a delayed SSPA switch-on (10-second ticks) under the label's
// caption up to its first ":", as minutes and seconds, and makes the label visible.
void ShowSSPADelayCountdown(Context& ctx, int16_t ticks);

// The count-down of the unit shown: hidden, then shown again for each active slot that belongs
// to Dest_Address_ID.
void ShowSSPADelayOfUnitShown(Context& ctx);

}  // namespace vmc
