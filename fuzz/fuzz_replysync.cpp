// Feeds arbitrary receive buffers through what the transceiver and the dispatcher do with them:
// the resynchronisation, then for a framed reply the reply check; and for the CKWF line the
// byte-buffer helpers. Nothing may read outside a buffer, a resynchronised text reply either
// starts at its start character, is left as it came, or is marked garbled, and what the check
// accepts is a stored reply to the frame that was sent.
//
// Input: byte 0 picks the reply kind (text, RCU, CKWF bytes) and byte 1 one of the fixed sent
// frames; the rest is the receive buffer.
#include "comm/frame.h"
#include "comm/replykind.h"
#include "comm/replywait.h"
#include "comm/serialline.h"
#include "core/Context.h"
#include "core/MainState.h"
#include "core/text.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

using namespace vmc;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 2) return 0;
    static const char* const kSent[] = {"G999001ASD0\r", "VVVVV", "G9", "", "RRRRA RRRRA"};
    const QByteArray sent = kSent[data[1] % 5];
    const QByteArray reply(reinterpret_cast<const char*>(data + 2), static_cast<qsizetype>(size - 2));

    MainState st;
    st.Dest_Address_ID = QStringLiteral("A");
    switch (data[0] % 3) {
    case 0: st.mstrDeviceProtocolType = QStringLiteral("KUKWF"); break;
    case 1: st.mstrDeviceProtocolType = QStringLiteral("RCU_Status"); break;
    default: st.mstrDeviceProtocolType = QStringLiteral("CKWF"); break;
    }
    const ReplyKind kind = ReplyKindFor(st);

    if (kind.binary) {
        QByteArray bytes;
        AddReceivedBytesIntoBuffer(bytes, reply);
        const int at = InBytesArray(bytes, QStringLiteral("S"));
        if (at < 0 || at > bytes.size() || (at > 0 && bytes[at - 1] != 'S')) std::abort();
        const QByteArray text = BytesArray_to_Str(bytes);
        if (text.size() != bytes.size()) std::abort();
        for (char c : text)
            if (static_cast<unsigned char>(c) >= 128) std::abort();
        return 0;
    }

    QByteArray rx = reply;
    ResynchroniseReply(st, rx, sent, kind);
    const bool started = !rx.isEmpty() && (rx[0] == kind.start || rx[0] == char(kind.start + 32));
    if (!started && rx != reply && !st.mbRxFrameGarbled) std::abort();
    if (started && !reply.contains(rx.mid(1))) std::abort();  // only ever cut, never made up
    (void)ContainsText(rx, kind.terminator);
    if (kind.start != 'G') return 0;

    // The dispatcher's check of what the resynchronisation left.
    Context ctx;
    ctx.st = &st;
    st.Source_Address_ID = QStringLiteral("999");
    st.mnCurrentDeviceIndex = 1;
    st.mnFirstPollIndex.fill(1);
    QByteArray r = rx;
    QByteArray code;
    if (CheckTextReplyFrame(ctx, sent, r, code) &&
        (r.size() < 11 || r[0] != 'G' || r.contains('\r') || code != Mid(sent, 8, 2)))
        std::abort();
    if (r.size() > rx.size()) std::abort();
    return 0;
}
