#pragma once
// One-shot refreshes: one scheduler pass for one poll group at once, and Refresh, which reads
// every group of the unit once in its family's order.

namespace vmc {

struct Context;

void RefreshFirmwareVersion(Context& ctx);
void RefreshADCValues(Context& ctx);
void RefreshAttenuator(Context& ctx);
void RefreshFrequencies(Context& ctx);
void RefreshModel(Context& ctx);
void RefreshStatus(Context& ctx);
void RefreshFixedParam(Context& ctx);
void RefreshPowerCoeff(Context& ctx);
void RefreshModelNumber(Context& ctx);
void RefreshSerialNumber(Context& ctx);

// The Refresh button.
void cmdRefreshAll_Click(Context& ctx);

}  // namespace vmc
