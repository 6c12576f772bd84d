#pragma once
// The RCU screen's panels and buttons: enabled and disabled together around each exchange,
// the switching controls or their read-only boxes, and the way back from a unit's own screen.

namespace vmc {

struct Context;

// Enables or disables the monitor, control and main button panels, the RCU picture, Auto
// Polling, the "Init Addrss", "Establish", "Connect", "Close" and "Refresh" buttons and the
// booster threshold frame; enabling also repaints the RCU frame and brings it to the front.
void EnableMainPanels(Context& ctx, bool enable);

// Shows the switching controls (and "Init Addrss") in place of the read-only boxes, or the
// reverse.
void ShowRCUSwitchControls(Context& ctx, bool visible);

// "Close" on a unit's screen opened from the RCU screen: back to the RCU screen and a new link
// establishment; the unit address stays as it is.
void cmdCloseODUScreen_Click(Context& ctx);

}  // namespace vmc
