#pragma once
// The status reply ("AS") of the VEK1585 converters, whose redundancy function (RCF) hands the
// transmit path between the two units of a pair without an RCU.

#include <QString>

namespace vmc {

struct Context;

// Attenuations and path colours on the block diagram; with a redundant pair the unit's label
// and LEDs, the RCF warning, the Auto/Manual mode and the transmit path on the RCU picture.
// A field it needs that cannot be read ends it before anything is shown. No exception leaves it.
void Decode_RcfStatBytes(Context& ctx, const QString& payload);

}  // namespace vmc
