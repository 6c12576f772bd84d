#pragma once
// The frequency plan as the frequency and plan replies compute with it: plan members hold a
// number, a numeric text or nothing (0); anything else is no number and the statement using it
// is passed over.

#include "core/state/ModelMembers.h"

#include <QVariant>

#include <optional>

namespace vmc {

// The element of the receive-band arrays a band value names: a whole number 0 to 4 (element 0
// exists but is no band). Empty for anything else.
std::optional<int> BandSlot(const QVariant& band);

// Element `slot` of a band array as a number; empty when there is no such element or it holds
// no number.
std::optional<double> BandNumber(const RxBandArray& a, std::optional<int> slot);

}  // namespace vmc
