#pragma once
// Puts the services of the subsystems above the floor into the context, for the code below
// them that must call up (the poll step, the edit time-out, the driver load).

namespace vmc {

struct Context;

void WireSubsystemHandlers(Context& ctx);

}  // namespace vmc
