#pragma once
// The unit screen of the main window, built for the current device family: the title, the
// parts of the block diagram and the readings that the family, its booster and LNB, a
// transmit-only installation and the RCU view call for. Every build resets the values shown and
// the last-logged values, so the first status reply afterwards logs every reading.

#include <QString>

namespace vmc {

struct Context;

// The entry point: the "VEK1585" converters have their own builder, every other family the
// general one.
void Config_DeviceScreen(Context& ctx, QString L_strDeviceType, bool L_blnDisplayRCU);

// The general builder; the access rules of the level in force are applied on the way.
void Config_UnitScreen(Context& ctx, QString L_strDeviceType, bool L_blnDisplayRCU);

}  // namespace vmc
