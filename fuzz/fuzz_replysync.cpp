// Feeds arbitrary receive buffers to the transceiver's resynchronisation and to the byte-buffer
// helpers of the CKWF line. Nothing may read outside a buffer, and a resynchronised text reply
// either starts at its start character, is left as it came, or is marked garbled.
//
// Input: byte 0 picks the reply kind (text, RCU, CKWF bytes) and byte 1 one of the fixed sent
// frames; the rest is the receive buffer.
#include "comm/replykind.h"
#include "comm/replywait.h"
#include "comm/serialline.h"
#include "core/MainState.h"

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

    st.mstrRxMsg = reply;
    ResynchroniseReply(st, sent, kind);
    const QByteArray& rx = st.mstrRxMsg;
    const bool started = !rx.isEmpty() && (rx[0] == kind.start || rx[0] == char(kind.start + 32));
    if (!started && rx != reply && !st.mbRxFrameGarbled) std::abort();
    if (started && !reply.contains(rx.mid(1))) std::abort();  // only ever cut, never made up
    (void)ContainsText(rx, kind.terminator);
    return 0;
}
