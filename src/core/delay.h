#pragma once

namespace vmc {

class Platform;

// Waits at least `seconds` while handling events (at least once, also for 0), across midnight.
// Each wait keeps its own start time, so a wait begun inside another cannot stretch it.
void delay(Platform& p, double seconds);

}  // namespace vmc
