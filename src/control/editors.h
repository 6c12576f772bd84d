#pragma once
// The set-point editors of the unit screen. Each set-point shows the unit's value in a read-only
// box; its button opens an edit combo over the box and closes it again (the toggles), and the
// combo's commit (control/setpoints.h) sends what is picked. None of these routines sends
// anything, but for a "GOF" unit's receive button (control/gofrxfreq.h).

#include <cstdint>

namespace vmc {

struct Context;

// Swap toggles: the combo takes the box's place and its text.
void cmdTxFreq_Click(Context& ctx);
void cmdUCGainSet_Click(Context& ctx);
void cmdDCGainSet_Click(Context& ctx);
void cmdRxFreq_Click(Context& ctx);
// Overlay toggles: the combo opens over the box.
void cmdRxFqBd_Click(Context& ctx);
void cmdSSPA_Click(Context& ctx);
void CmdIFFreq_Set_Click(Context& ctx);
void cmdFreqRef_Click(Context& ctx);
void cmdSetDeviceID_Click(Context& ctx);

// Shared by the editors: a full edit time-out period starts now; "Refresh" enabled; a CKWF unit
// in Local refuses (with the warning when `tell`: a box, or a notice on an unattended path).
void RestartEditTimeOut(Context& ctx);
void EnableRefresh(Context& ctx);
bool RefusedInLocal(Context& ctx, bool tell);

// Close routines of the edit time-out.
void Cancel_RxFreqEdit(Context& ctx);
void Cancel_FreqRefEdit(Context& ctx);

// Keys typed into the four numeric combos (the key code by reference: a refused key becomes 0)
// and their focus loss: an accepted entry runs the combo's commit.
void cmbTxFreqSet_KeyPress(Context& ctx, int16_t& KeyAscii);
void cmbRxFreqSet_KeyPress(Context& ctx, int16_t& KeyAscii);
void cmbUCAttn_KeyPress(Context& ctx, int16_t& KeyAscii);
void cmbDCAttn_KeyPress(Context& ctx, int16_t& KeyAscii);
void cmbTxFreqSet_LostFocus(Context& ctx);
void cmbRxFreqSet_LostFocus(Context& ctx);
void cmbUCAttn_LostFocus(Context& ctx);
void cmbDCAttn_LostFocus(Context& ctx);

// The receive-band list, built as it opens.
void cmbRxFreqBand_DropDown(Context& ctx);

// The "i" buttons: the configuration dialog's transmit or receive detail panel.
void cmdTxAdvance_Click(Context& ctx);
void cmdRxAdvance_Click(Context& ctx);

// The edit time-out: every editor still open is closed. An edit a CKWF unit in Local refuses to
// close stays open with the warning its button shows; the time-out runs unattended, so the
// warning is a notice (core/unattended.h).
void CloseSetPointEditors(Context& ctx);

}  // namespace vmc
