// One whole exchange of the transceiver against a far end that sends arbitrary bytes at
// arbitrary times: the reply waits, the resynchronisation, the acceptance and retries, and for a
// framed reply the dispatcher's check. The exchange must end within the longest time an
// exchange can take, send at most the transmissions it was given, hand over at most one reply,
// and leave the transceiver free; what the check accepts is a stored reply to the frame sent.
//
// Input: byte 0 picks the partner (unit, booster, RCU, CKWF unit), whether a reply is wanted
// and the number of transmissions; byte 1 the minimum reply length; the rest are timed chunks
// (linestub.h).
#include "comm/frame.h"
#include "comm/replykind.h"
#include "comm/transceiver.h"
#include "core/Context.h"
#include "core/MainState.h"
#include "core/text.h"
#include "linestub.h"

#include <cstdint>
#include <cstdlib>

using namespace vmc;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 2) return 0;
    const uint8_t flags = data[0];
    const int16_t minLength = static_cast<int16_t>(data[1] % 64) - 2;
    const int16_t transmissions = static_cast<int16_t>((flags >> 3) % 4);  // 0 still sends once
    const bool needReply = !(flags & 0x20);

    fuzz::StubPlatform p(flags & 0x40 ? 86399.5 : 36000);
    p.port().chunks = fuzz::ReadChunks(data + 2, size - 2);
    MainState st;
    st.Source_Address_ID = QStringLiteral("999");
    st.mnCommPort = 1;
    st.mnCurrentDeviceIndex = 1;
    st.mnFirstPollIndex.fill(1);
    st.mnLastPollIndex.fill(8);
    st.mbReplyAddressOnly = flags & 0x80;
    QByteArray sent;
    switch (flags & 3) {
    case 0:
        st.mstrDeviceProtocolType = QStringLiteral("KUKWF");
        st.Dest_Address_ID = QStringLiteral("001");
        sent = "G999001ASD0\r";
        break;
    case 1:
        st.mstrDeviceProtocolType = QStringLiteral("KUKWF");
        st.mbSSPAProtocolMode = true;
        st.Dest_Address_ID = QStringLiteral("801");
        sent = "G999801BSD9\r";
        break;
    case 2:
        st.mstrDeviceProtocolType = QStringLiteral("RCU_Status");
        sent = "VVVVV";
        break;
    default:
        st.mstrDeviceProtocolType = QStringLiteral("CKWF");
        st.Dest_Address_ID = QStringLiteral("A");
        sent = "QQQQA";
        break;
    }
    const bool framed = (flags & 3) < 2;

    Context ctx;
    ctx.platform = &p;
    ctx.st = &st;
    AttachSerialLine(ctx);
    int handed = 0;
    ctx.ProcessRecvMsg = [&](const Reply& reply) {
        ++handed;
        if (reply.sent != sent) std::abort();
        if (reply.received.size() < minLength) std::abort();
        if (!framed) return ReplyVerdict::Accepted;
        QByteArray r = reply.received;
        QByteArray code;
        const bool ok = CheckTextReplyFrame(ctx, reply.sent, r, code);
        if (ok && (r.size() < 11 || r[0] != 'G' || r.contains('\r') || code != Mid(sent, 8, 2))) std::abort();
        return ok ? ReplyVerdict::Accepted : ReplyVerdict::Refused;
    };

    const bool ok = CmdTransceiver(ctx, sent, minLength, transmissions, needReply);

    if (st.mbTransmitInProgress) std::abort();
    if (handed > 1 || (ok && needReply && handed != 1) || (!needReply && handed != 0)) std::abort();
    if (p.port().written.count(sent) > std::max<int>(1, transmissions)) std::abort();
    // Every attempt is bounded; a confirmation pause and the minimum exchange time come on top.
    if (p.elapsed() > kLongestExchangeSeconds + 2) std::abort();
    return 0;
}
