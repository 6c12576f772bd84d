#pragma once
// The unit screen of the "VEK1585" L-band converters: only the converter paths the model has,
// with their attenuation settings, and on the RCU screen the converter's own switch-over state
// and controls. It applies the user level itself, so a login or logout rebuilds it without the
// reset, keeping the values shown.

namespace vmc {

struct Context;

void Config_ConverterScreen(Context& ctx, bool L_blnDisplayRCU, bool L_blnReset);

}  // namespace vmc
