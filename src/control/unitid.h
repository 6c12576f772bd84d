#pragma once
// Unit addresses: the unit screen's "Set ID" pick list, which gives the addressed unit (and its
// booster under M&C) a new address, and the RCU picture's "Init Addrss", which walks the
// operator through giving Unit A "001" and Unit B "002" one unit at a time by broadcast.

namespace vmc {

struct Context;

// Opens or closes the pick list (cmdSetDeviceID_Click is declared with the editors). Sends
// nothing.

// An ID was picked: checks, confirms and sends it, with retry questions; on success the new ID
// is the address in use. Asks the access check first.
void cmbSetDeviceID_Click(Context& ctx);

// Asks, then runs the guided set-up. Asks the access check first.
void cmdInit_ODU_AB_Addrs_Click(Context& ctx);
void AutoInit_JUV_AB_Addrs(Context& ctx);

}  // namespace vmc
