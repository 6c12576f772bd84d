#pragma once
// The booster frames of the unit screen: the indoor SSPA's mute choice, the booster gain offset
// and the booster's minimum RF-in and RF-out thresholds.

namespace vmc {

struct Context;

// The operator's pick in cmbSSPAMute: mutes or unmutes the addressed unit's indoor SSPA.
void cmbSSPAMute_Click(Context& ctx);

// Asks for a new booster gain; only the offset shown (and saved at exit) changes.
void cmdBstrGainSet_Click(Context& ctx);

// The threshold frame's "Set": runs the threshold wizard.
void cmdBstr_RFThrshld_Set_Click(Context& ctx);
// Default, entered or measured thresholds; true when a threshold command was sent.
bool BoosterRFThresholdWizard(Context& ctx);

// The threshold alarm box, changed by the operator: switches the booster's threshold alarm on
// or off, and puts the box back when that fails or is declined.
void chkRFThrshldEnable_Click(Context& ctx);

// Sends both thresholds to an "SM" booster: 0 and 0 when !on, else -20 and 30 with `useDefault`,
// else what the operator enters with `ask`, else the stored ones. True when the command was sent.
bool EnterMinRFThresholds(Context& ctx, bool on, bool useDefault, bool ask);

}  // namespace vmc
