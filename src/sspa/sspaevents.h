#pragma once
// The main window's answers to the SSPA windows: each window's request becomes one booster
// command (with its confirmation and follow-up), and three buttons open the window of the unit
// addressed. Unit A's windows are at index 0, Unit B's at 1.

#include <array>

namespace vmc {

struct Context;
class frmSSPAConfig;
class frmSSPAStatus;
class frmOduSSPAStatus;

struct SSPAWindows {
    std::array<frmSSPAConfig*, 2> config{};
    std::array<frmSSPAStatus*, 2> status{};
    std::array<frmOduSSPAStatus*, 2> oduStatus{};
};

// The events, one routine each, given the unit of the window that raised it; each does nothing
// while that window is not on screen. The configuration window's need a login.
void SSPAConfig_ClearAlarmHistory(Context& ctx, const SSPAWindows& w, int unit);
void SSPAConfig_LampTest(Context& ctx, const SSPAWindows& w, int unit);
void SSPAConfig_SetAlarmMask(Context& ctx, const SSPAWindows& w, int unit);
void SSPAConfig_SetToDefaultThresh(Context& ctx, const SSPAWindows& w, int unit);
void SSPAConfig_GetThreshValues(Context& ctx, const SSPAWindows& w, int unit);
void SSPAConfig_SetThreshValues(Context& ctx, const SSPAWindows& w, int unit);
void SSPAStatus_GetPartNo(Context& ctx, const SSPAWindows& w, int unit);
void SSPAStatus_GetSerialNo(Context& ctx, const SSPAWindows& w, int unit);
void SSPAStatus_GetFirmwareVersion(Context& ctx, const SSPAWindows& w, int unit);
void OduSSPAStatus_GetPartNo(Context& ctx, const SSPAWindows& w, int unit);
void OduSSPAStatus_GetSerialNo(Context& ctx, const SSPAWindows& w, int unit);

// "Config SSPA", "SSPA Status" and the booster frame's "Status Details".
void cmdSSPAConfig_Click(Context& ctx, const SSPAWindows& w);
void cmdSSPAStatus_Click(Context& ctx, const SSPAWindows& w);
void cmdBst40wDetails_Click(Context& ctx, const SSPAWindows& w);

// Connects every event of the six windows to its routine, through the line, and the three
// buttons to theirs. The windows live as long as the context's panels.
void ConnectSSPAWindows(Context& ctx, const SSPAWindows& w);

}  // namespace vmc
