#pragma once
// The one way an operator's command reaches a unit, a booster or an SSPA.

#include <cstdint>

namespace vmc {

struct Context;

// Builds the command of option code `OptionSwitch` (sub-option `F_intConfirmMsgChoice`) for
// the unit, or for its booster when mbSSPAProtocolMode is set; logs it and sends it. False when
// the address or the command is refused, or the exchange fails. Leaves the poll timer off.
bool GenerateAndTransmit_Codes(Context& ctx, int16_t OptionSwitch, int16_t F_intConfirmMsgChoice);

}  // namespace vmc
