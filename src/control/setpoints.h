#pragma once
// The set-point commits: the Click of each edit combo of the unit screen. A commit checks the
// value picked, asks to confirm, sends the command to the unit (or its booster) and puts the
// screen and the polling back. Each first asks the access check; each runs on the operator's
// pick or accepted entry only, through the line queue.

namespace vmc {

struct Context;

// Transmit and receive frequency, transmit and receive attenuation: checked against their range.
void cmbTxFreqset_Click(Context& ctx);
void cmbRxFreqset_Click(Context& ctx);
void cmbUCattn_Click(Context& ctx);
void cmbDCattn_Click(Context& ctx);

// The receive band (nothing is sent), the IF, the frequency reference.
void cmbRxFreqBand_Click(Context& ctx);
void cmbIF_Click(Context& ctx);
void cmbFreqRef_Click(Context& ctx);

// SSPA on, off, or on after a number of minutes (control/sspadelay.h).
void cmbSSPA_Click(Context& ctx);

}  // namespace vmc
