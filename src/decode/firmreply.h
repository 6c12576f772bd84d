#pragma once
// The firmware reply: a unit's "VE" (its configuration byte and firmware version) and a
// booster's "BV" (its firmware version).

#include <QString>

#include <cstdint>
#include <functional>

namespace vmc {

struct Context;
struct MainState;

// mbSSPAProtocolMode alone chooses the reading. A unit's reply shows its configuration bits
// (temperature compensation, IF, reference, JUV power and tuning step), logs their changes and
// the first report of each, and starts the reconfiguration when the version differs from the
// one the configuration dialog's labFirmware shows. A booster's reply only sets
// F_strBstrFirmVer and the RF-in labels.
void Decode_FirmBytes(Context& ctx, const QString& FirmBytes);

// Splits b into mnBits (element i = bit i) and leaves b divided by 256, rounded down.
void Dec_to_Bin(MainState& st, int16_t& b);

// The reconfiguration a changed unit version starts: ReConfig_DependFirmVer unless a test
// puts a recorder in its place.
using FirmwareReconfig = std::function<void(Context& ctx, const QString& New_Firmware, const QString& Old_FirmVer)>;
FirmwareReconfig& FirmwareReconfigInForce();

}  // namespace vmc
