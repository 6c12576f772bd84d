#pragma once
// The "AF" reply: the unit's transmit and receive channels, shown as frequencies of the plan.

#include <QString>

namespace vmc {

struct Context;

// Shows the transmit and receive frequencies the channels of `FreqBytes` give by the family's
// rule, logs a shown value that changed, and for the L-band JUV models shows the IF output.
void Decode_FreqBytes(Context& ctx, const QString& FreqBytes);

}  // namespace vmc
