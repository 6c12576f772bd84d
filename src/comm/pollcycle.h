#pragma once

namespace vmc {

struct MainState;

// Sends the poll cycle back to the first step of the current family's plan.
void RestartPollCycle(MainState& st);

}  // namespace vmc
