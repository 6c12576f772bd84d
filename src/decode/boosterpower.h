#pragma once
// What the amplifier after the unit reports of its power and type: the indoor rack SSPA's and
// a plain booster's "RF", the indoor rack SSPA's part number "BT".

#include <QString>

#include <cstdint>

namespace vmc {

struct Context;
struct MainState;

// "#0.0" of the value behind ">" (flag 254, above range), "<" (255, below range) or nothing
// (0); "unknown" for any other flag.
QString FormatPowerWithRangeFlag(int16_t flag, int16_t value);

// Indoor rack SSPA "RF": lblBstrRFOut; left as it was unless characters 5 to 14 are all hex.
void DecodeBoosterPowerReply(Context& ctx, const QString& payload);

// Plain booster "RF": lblBstrRFIn and lblBstrRFOut; an input byte of 7F hides the input for
// good. A field that cannot be read counts as 0.
void Decode_BstrRFPower(Context& ctx, const QString& L_strBstrRFPower);

// Indoor rack SSPA "BT": the power class of the part number into the title.
void Decode_IndoorSSPAPN(Context& ctx, const QString& payload);

// The booster's firmware reports its RF input, and its "RF" bytes are signed: a version text
// of five characters or more starting with a digit other than "0" ("0" too for the "SM" kind).
bool BoosterFirmwareReportsRFIn(const MainState& st);

}  // namespace vmc
