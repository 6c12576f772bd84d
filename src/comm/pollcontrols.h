#pragma once
// The polling controls of the main window: Auto Polling, the maintenance poll list, Establish
// and Connect, the unit screen's command buttons during Refresh, and the edit time-out.

namespace vmc {

struct Context;

// Auto Polling: ticked, polling is on and the poll timer starts at 2000 ms; unticked, polling
// stops after at most one more pass.
void chkAutoPollingEnable_Click(Context& ctx);
// Sets the box as code does and runs its click handler.
void SetAutoPollingBox(Context& ctx, bool ticked);

// The maintenance poll list: the one-shot refresh of the item picked (list index 0 to 7).
void cmbPolling_click(Context& ctx);
// Typed text: the refresh of the item whose text it is exactly, if any.
void cmbPolling_Change(Context& ctx);

// Establish and Connect: start link establishment.
void cmdEstablishLink_Click(Context& ctx);
void CmdEstablish_Link_Click(Context& ctx);

// Enables or disables the unit screen's command controls.
void EnableODUCommandButtons(Context& ctx, bool enable);

// The edit time-out: closes every editor left open and lets polling run again.
void tmrUserScrollTime_B4_StatusPollTimer_Timer(Context& ctx);

}  // namespace vmc
