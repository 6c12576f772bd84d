#pragma once
// The panels of controls on the main device window, built once in their design state. The
// serial line's controls (CommPanel) are created by their own builder and placed here into
// the frames of the other panels.

#include "panels/BoosterPanel.h"
#include "panels/CommPanel.h"
#include "panels/PollPanel.h"
#include "panels/RcuPanel.h"
#include "panels/UnitScreenPanel.h"

namespace vmc {

struct Context;

struct MainPanels {
    UnitScreenPanel unit;
    RcuPanel rcu;
    BoosterPanel booster;
    PollPanel poll;
    CommPanel comm;
};

// Builds every panel on `form` and hands the panels to the context.
void BuildMainPanels(MainPanels& panels, QWidget* form, Platform& p, Context& ctx);

}  // namespace vmc
