#pragma once
// The Setup and Help commands that open the configuration dialog. Poll ticks stay off from the
// command until the dialog closes, which clears F_blnTempDisregardTimer again.

namespace vmc {

struct Context;

void mnuConfigure_Click(Context& ctx);  // Setup, "&Configuration"
void mnuDevInfo_Click(Context& ctx);    // Help, "Device Information"

}  // namespace vmc
