/*
 * Holds the table through which reply handlers reach the payload decoders, so that a handler names
 * a DecoderTable member and not a function. BuiltDecoders fills the table, Decoders keeps the one
 * shared copy, and RunDecoder calls an entry and contains its failures.
 */
#include "decode/decoders.h"

#include "decode/adcreply.h"
#include "decode/attnreply.h"
#include "decode/bandplan.h"
#include "decode/boosterpower.h"
#include "decode/firmreply.h"
#include "decode/freqreply.h"
#include "decode/identity.h"
#include "status/rcfstatus.h"
#include "status/statbytes.h"

namespace vmc {

const std::array<DecoderEntry, kDecoderCount>& DecoderEntries() {
    using T = DecoderTable;
    // Pairs each name with its table member. More rows than kDecoderCount do not compile, but
    // fewer do and leave default entries at the end, so the count and the rows must change
    // together.
    static const std::array<DecoderEntry, kDecoderCount> entries{{
        {"Decode_FreqBytes", &T::Decode_FreqBytes},
        {"Decode_AttnBytes", &T::Decode_AttnBytes},
        {"Decode_BstAttnBytes", &T::Decode_BstAttnBytes},
        {"Decode_ADCBytes", &T::Decode_ADCBytes},
        {"Decode_IndoorSSPAADCValues", &T::Decode_IndoorSSPAADCValues},
        {"Decode_FirmBytes", &T::Decode_FirmBytes},
        {"Decode_Model", &T::Decode_Model},
        {"Decode_Serial", &T::Decode_Serial},
        {"Decode_ModelSerial", &T::Decode_ModelSerial},
        {"Decode_KUKWFModelNumber", &T::Decode_KUKWFModelNumber},
        {"Decode_KUKWFSerialNumber", &T::Decode_KUKWFSerialNumber},
        {"Decode_ExtKuBandBytes", &T::Decode_ExtKuBandBytes},
        {"Decode_FixedParameters", &T::Decode_FixedParameters},
        {"Decode_BstrRFPower", &T::Decode_BstrRFPower},
        {"DecodeBoosterPowerReply", &T::DecodeBoosterPowerReply},
        {"Decode_IndoorSSPAPN", &T::Decode_IndoorSSPAPN},
        {"Decode_StatBytes", &T::Decode_StatBytes},
        {"Decode_RcfStatBytes", &T::Decode_RcfStatBytes},
    }};
    return entries;
}

DecoderTable BuiltDecoders() {
    DecoderTable t;
    // Each decoder's entry goes here as it is built.
    t.Decode_StatBytes = Decode_StatBytes;
    t.Decode_RcfStatBytes = Decode_RcfStatBytes;
    t.Decode_FirmBytes = Decode_FirmBytes;
    t.Decode_BstrRFPower = Decode_BstrRFPower;
    t.DecodeBoosterPowerReply = DecodeBoosterPowerReply;
    t.Decode_IndoorSSPAPN = Decode_IndoorSSPAPN;
    t.Decode_AttnBytes = Decode_AttnBytes;
    t.Decode_BstAttnBytes = Decode_BstAttnBytes;
    t.Decode_ADCBytes = Decode_ADCBytes;
    t.Decode_IndoorSSPAADCValues = Decode_IndoorSSPAADCValues;
    t.Decode_FreqBytes = Decode_FreqBytes;
    t.Decode_Model = Decode_Model;
    t.Decode_Serial = Decode_Serial;
    t.Decode_ModelSerial = [](Context& ctx, const QString& payload) { Decode_ModelSerial(ctx, payload); };
    t.Decode_KUKWFModelNumber = Decode_KUKWFModelNumber;
    t.Decode_KUKWFSerialNumber = Decode_KUKWFSerialNumber;
    // Wrapped because the function has a third parameter, and its default value is lost when it is
    // assigned by name.
    t.Decode_ExtKuBandBytes = [](Context& ctx, const QString& payload) { Decode_ExtKuBandBytes(ctx, payload); };
    t.Decode_FixedParameters = [](Context& ctx, const QString& payload) { Decode_FixedParameters(ctx, payload); };
    return t;
}

// Built on the first call and returned by reference: an entry replaced here takes effect for every
// later lookup.
DecoderTable& Decoders() {
    static DecoderTable table = BuiltDecoders();
    return table;
}

// An empty entry is skipped. Any exception ends here, so the caller carries on, but whatever the
// decoder wrote before throwing stays written.
void RunDecoder(Context& ctx, const PayloadDecoder& decoder, const QString& payload) {
    if (!decoder) return;
    try {
        decoder(ctx, payload);
    } catch (...) {
    }
}

}  // namespace vmc
