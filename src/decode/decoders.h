#pragma once
// The reply decoders, as one table of entry points that the dispatcher calls.
//
// Every entry takes the context and the reply's payload: the characters from 11 to the length
// minus 2 of the checked reply (for the CKWF line's binary status, the text "p-e" of the
// indexes of its first status byte and of its address byte). An empty entry is a decoder not
// built yet: the dispatcher passes it by.
//
// - Building a decoder: fill its entry in BuiltDecoders() (decoders.cpp), nowhere else.
// - Testing: assign recorders to Decoders(), the table in force, and put the old one back
//   (tests/support/RecordingDecoders.h does both).

#include <QString>

#include <array>
#include <functional>

namespace vmc {

struct Context;

using PayloadDecoder = std::function<void(Context& ctx, const QString& payload)>;

struct DecoderTable {
    PayloadDecoder Decode_FreqBytes;            // unit "AF"
    PayloadDecoder Decode_AttnBytes;            // unit "DA", plain booster "RA"
    PayloadDecoder Decode_BstAttnBytes;         // indoor SSPA "RA"
    PayloadDecoder Decode_ADCBytes;             // unit "AD", plain booster "BD"
    PayloadDecoder Decode_IndoorSSPAADCValues;  // indoor SSPA "BD"
    PayloadDecoder Decode_FirmBytes;            // "VE", booster "BV"
    PayloadDecoder Decode_Model;                // "MN"
    PayloadDecoder Decode_Serial;               // "SN"
    PayloadDecoder Decode_ModelSerial;          // "MS"
    PayloadDecoder Decode_KUKWFModelNumber;     // KUKWF memory read "RD4B670"
    PayloadDecoder Decode_KUKWFSerialNumber;    // KUKWF memory read "RD4B680"
    PayloadDecoder Decode_ExtKuBandBytes;       // KUKWF memory read "RD4B660"
    PayloadDecoder Decode_FixedParameters;      // "AP"
    PayloadDecoder Decode_BstrRFPower;          // plain booster "RF"
    PayloadDecoder DecodeBoosterPowerReply;     // indoor SSPA "RF"
    PayloadDecoder Decode_IndoorSSPAPN;         // indoor SSPA "BT"
    PayloadDecoder Decode_StatBytes;            // unit "AS", booster "BS", CKWF binary status
    PayloadDecoder Decode_RcfStatBytes;         // "VEK1585" "AS"
};

// Every entry with its name, for code that treats them all alike (recorders, fuzzing).
struct DecoderEntry {
    const char* name;
    PayloadDecoder DecoderTable::*entry;
};
inline constexpr size_t kDecoderCount = 18;
const std::array<DecoderEntry, kDecoderCount>& DecoderEntries();

// The decoders built so far: the table the program starts with.
DecoderTable BuiltDecoders();

// The table in force.
DecoderTable& Decoders();

// Runs one decoder of the table, if it is there. A decoder that fails is passed over: it never
// stops the dispatch, nor that of a later reply.
void RunDecoder(Context& ctx, const PayloadDecoder& decoder, const QString& payload);

}  // namespace vmc
