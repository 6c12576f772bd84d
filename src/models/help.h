#pragma once
// The help command: the help text of the device family on screen, shown in the text viewer.

#include <QString>

namespace vmc {

struct Context;
struct MainState;

// The help file for the screen and family in `st`; empty for a family without one.
QString HelpFileFor(const MainState& st);

// Help, "Installation and Usage".
void mnuUsage_Click(Context& ctx);

}  // namespace vmc
