/*
 * Turns a stored band value into a checked array index and reads that element, so 2.5 or 5 gives
 * empty, not a stray read.
 */
#include "decode/planvalues.h"

#include "core/variant.h"

#include <cmath>

namespace vmc {

std::optional<int> BandSlot(const QVariant& band) {
    const auto n = VarNumber(band);
    if (!n || *n < 0 || *n > 4 || std::floor(*n) != *n) return std::nullopt;
    return static_cast<int>(*n);
}

std::optional<double> BandNumber(const RxBandArray& a, std::optional<int> slot) {
    if (!slot || *slot < 0 || *slot >= int(a.size())) return std::nullopt;
    return VarNumber(a[size_t(*slot)]);
}

}  // namespace vmc
