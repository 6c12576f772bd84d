#pragma once
// The set-point editors of the unit screen: each toggle opens or closes its edit combo; the
// edit time-out closes the ones left open through them.

namespace vmc {

struct Context;

void cmdTxFreq_Click(Context& ctx);
void cmdUCGainSet_Click(Context& ctx);
void cmdDCGainSet_Click(Context& ctx);
void cmdRxFqBd_Click(Context& ctx);
void cmdSSPA_Click(Context& ctx);
void CmdIFFreq_Set_Click(Context& ctx);
void cmdSetDeviceID_Click(Context& ctx);
void Cancel_RxFreqEdit(Context& ctx);
void Cancel_FreqRefEdit(Context& ctx);

// The edit time-out: every editor still open is closed through its toggle.
void CloseSetPointEditors(Context& ctx);

}  // namespace vmc
