#pragma once
// The RCU screen's panels and buttons, enabled and disabled together around each exchange.

namespace vmc {

struct Context;

// Enables or disables the monitor, control and main button panels, the RCU picture, Auto
// Polling, the "Init Addrss", "Establish", "Connect", "Close" and "Refresh" buttons and the
// booster threshold frame; enabling also repaints the RCU frame and brings it to the front.
void EnableMainPanels(Context& ctx, bool enable);

}  // namespace vmc
