#pragma once
// The set-point lists of the main window, rebuilt from the frequency and attenuation plan.

#include <QVariant>

namespace vmc {

struct Context;

// Shows the range of a receive band and, when asked, rebuilds the receive list.
void Update_RxFreqRangeDisplay(Context& ctx, const QVariant& band, bool rebuild);
void Generate_TxFreq(Context& ctx);
void Generate_Attn(Context& ctx);
void Generate_DeviceID(Context& ctx);
void FillFreqRefOptions(Context& ctx);

}  // namespace vmc
