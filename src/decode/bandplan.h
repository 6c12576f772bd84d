#pragma once
// Replies that change the frequency plan: the Ku-band transceiver's band read (memory read
// "RD4B660") and the fixed-parameter reply "AP"; each rebuilds the pick lists the change
// spoils.

#include <QString>

#include <functional>

namespace vmc {

struct Context;

// The pick-list builders the two replies call: Generate_TxFreq and Generate_RxFreqs unless a
// test puts counters in their place.
struct FreqListBuilders {
    std::function<void(Context&)> tx;
    std::function<void(Context&)> rx;
};

// Bit 0 of the byte at characters 3-4 (no byte: 0) chooses the extended or the standard
// transmit band of a KUKWF transceiver; the description names the band reported.
void Decode_ExtKuBandBytes(Context& ctx, const QString& BandBytes, const FreqListBuilders& lists = {});

// The transmit and receive ranges in MHz, four decimal characters each. A reply with a field
// missing, not beginning with a digit or reading 0 is refused and changes nothing.
void Decode_FixedParameters(Context& ctx, const QString& FixedPrmtrs, const FreqListBuilders& lists = {});

}  // namespace vmc
