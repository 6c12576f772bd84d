#include "decode/dispatcher.h"

#include "comm/frame.h"
#include "core/Context.h"
#include "core/MainState.h"
#include "core/reply.h"
#include "core/text.h"
#include "decode/decoders.h"
#include "decode/exchanges.h"
#include "models/devicetypes.h"
#include "models/familycaps.h"

namespace vmc {

namespace {

using T = DecoderTable;

struct CodeRow {
    const char* code;
    PayloadDecoder DecoderTable::*decoder;
};

// Replies of the unit families (the "EQ" coefficients and the memory reads apart).
const CodeRow kUnitCodes[] = {
    {"AF", &T::Decode_FreqBytes},  {"AS", &T::Decode_StatBytes},       {"DA", &T::Decode_AttnBytes},
    {"AD", &T::Decode_ADCBytes},   {"VE", &T::Decode_FirmBytes},       {"MS", &T::Decode_ModelSerial},
    {"AP", &T::Decode_FixedParameters}, {"MN", &T::Decode_Model},      {"SN", &T::Decode_Serial},
};

const CodeRow kConverterCodes[] = {
    {"AS", &T::Decode_RcfStatBytes}, {"VE", &T::Decode_FirmBytes}, {"MN", &T::Decode_Model}, {"SN", &T::Decode_Serial},
};

// The KUKWF line's memory reads, told apart by characters 8-14 of the frame sent.
void MemoryRead(Context& ctx, const QByteArray& sent, const QString& payload) {
    const MainState& st = *ctx.st;
    if (st.mstrDeviceProtocolType != DeviceType::KUKWF) return;
    const QByteArray read = Mid(sent, 8, 7);
    const DecoderTable& t = Decoders();
    if (read == "RD4B660") {
        const QString model = Left(st.mstrDriverModel, 7);
        if (model == QLatin1String("QTW8954") || model == QLatin1String("QTW8957"))
            RunDecoder(ctx, t.Decode_ExtKuBandBytes, payload);
    } else if (read == "RD4B670") {
        RunDecoder(ctx, t.Decode_KUKWFModelNumber, payload);
    } else if (read == "RD4B680") {
        RunDecoder(ctx, t.Decode_KUKWFSerialNumber, payload);
    }
}

template <size_t N>
bool RunByCode(Context& ctx, const CodeRow (&rows)[N], const QByteArray& code, const QString& payload) {
    for (const CodeRow& r : rows)
        if (code == r.code) {
            RunDecoder(ctx, Decoders().*r.decoder, payload);
            return true;
        }
    return false;
}

// The unit families and "VEK1585": checked, the replying unit's address recorded, then
// decoded only when the reply answers a poll.
ReplyVerdict UnitReply(Context& ctx, const Reply& reply, bool converter) {
    MainState& st = *ctx.st;
    QByteArray rx = reply.received;
    QByteArray code;
    if (!CheckTextReplyFrame(ctx, reply.sent, rx, code)) {
        // Unchecked bytes are nobody's address, and the last one is no longer the answer.
        st.F_strReply_Address_ID.clear();
        return ReplyVerdict::Refused;
    }
    st.F_strReply_Address_ID = FromWire(Mid(rx, 5, 3));
    // An operator command: its effect shows after the next poll.
    if (st.mbReplyAddressOnly) return ReplyVerdict::Accepted;
    const qsizetype n = rx.size() - 12;
    if (n < 0) return ReplyVerdict::Accepted;  // no room for a length character: nothing to decode
    const QString payload = FromWire(Mid(rx, 11, n));
    if (converter) {
        RunByCode(ctx, kConverterCodes, code, payload);
        return ReplyVerdict::Accepted;
    }
    if (RunByCode(ctx, kUnitCodes, code, payload)) return ReplyVerdict::Accepted;
    if (code == "EQ")
        Guarded([&] { PowerCalCoefficients(st, payload); });
    else
        MemoryRead(ctx, reply.sent, payload);
    return ReplyVerdict::Accepted;
}

}  // namespace

ReplyVerdict ProcessRecvMsg(Context& ctx, const Reply& reply) {
    if (!ctx.st) return ReplyVerdict::Accepted;
    MainState& st = *ctx.st;
    struct ClearAddressOnly {
        MainState& st;
        ~ClearAddressOnly() { st.mbReplyAddressOnly = false; }
    } clear{st};
    // A reader that fails part-way has taken the reply: only the check's refusal fails it.
    ReplyVerdict verdict = ReplyVerdict::Accepted;
    Guarded([&] {
        st.C_blnPresent_ProcName = QStringLiteral("ProcessRecvMsg");
        const QString& type = st.mstrDeviceProtocolType;
        if (st.mbSSPAProtocolMode)
            verdict = BoosterReply(ctx, reply);
        else if (Caps(type).reader == ReplyReader::CkwfStatus)
            CkwfStatusReply(ctx, reply.received);
        else if (type == DeviceType::RCU_Status)
            RcuStatusReply(ctx, reply.received);
        else if (Caps(type).reader == ReplyReader::Converter)
            verdict = UnitReply(ctx, reply, true);
        else if (Caps(type).reader == ReplyReader::Unit)
            verdict = UnitReply(ctx, reply, false);
    });
    return verdict;
}

}  // namespace vmc
