#pragma once
// The attenuation replies ("DA" of a unit, "RA" of a booster): the converter attenuations, the
// module and SSPA temperatures, the BUC's levels and the indoor SSPA's gain.

#include <QString>

namespace vmc {

struct Context;

// A unit's "DA" and a plain booster's "RA".
void Decode_AttnBytes(Context& ctx, const QString& AttnBytes);
// The indoor rack SSPA's "RA": its gain in tenths of a dB.
void Decode_BstAttnBytes(Context& ctx, const QString& AttnBytes);

}  // namespace vmc
