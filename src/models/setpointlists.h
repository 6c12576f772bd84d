#pragma once
// The set-point lists of the main window, rebuilt from the frequency and attenuation plan.
// A plan value that would give no usable list (equal ends, a step of 0 or below, no number,
// more than kMaxListEntries entries) builds no list and says why in the status box.

#include <QVariant>

namespace vmc {

struct Context;
struct MainState;

// A receive band as its list entry and its box show it: start, " - ", stop (950 - 1450).
QString RxBandText(const MainState& st, int band);
// Shows the range of a receive band and, when asked, rebuilds the receive list.
void Update_RxFreqRangeDisplay(Context& ctx, const QVariant& band, bool rebuild);
void Generate_TxFreq(Context& ctx);
// The receive list of the band RxFreqBand; a band with a blank or zero value falls back to
// band 1's driver-file range, band 1 itself ends the build.
void Generate_RxFreqs(Context& ctx);
void Generate_Attn(Context& ctx);
void Generate_DeviceID(Context& ctx);
void FillFreqRefOptions(Context& ctx);

}  // namespace vmc
