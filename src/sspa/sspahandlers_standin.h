#pragma once
// TEMPORARY stand-ins: the booster panel's RF threshold box and the mute choice of an indoor
// SSPA, until their commands are built. They make the checks of the real handlers and count
// what the real ones would send.

namespace vmc {

struct Context;

struct SspaStandInCalls {
    int rfThreshold = 0;  // chkRFThrshldEnable_Click would have sent
    int mute = 0;         // cmbSSPAMute_Click would have sent
};
SspaStandInCalls& SspaStandInRecord();

// Nothing while the status display sets the box (mbSettingRFThrshldChk).
void chkRFThrshldEnable_Click(Context& ctx);
// Only with a login (mbConfigMode), for a choice other than the SSPA's mute state.
void cmbSSPAMute_Click(Context& ctx);

}  // namespace vmc
