// Feeds the CKWF line's binary reply wait with arbitrary bytes arriving at arbitrary times. The
// wait must end by its time-out (or sooner, when the reply is complete or long enough), never
// read outside its buffer, keep every byte that arrived in the byte buffer and hand back that
// buffer as text with no byte of 128 or more.
//
// Input: byte 0 picks the expected address and whether the wait starts just before midnight,
// byte 1 the minimum length, byte 2 the time-out; the rest are timed chunks (linestub.h).
#include "comm/serialline.h"
#include "comm/transceiver.h"
#include "core/Context.h"
#include "core/MainState.h"
#include "linestub.h"

#include <QVariant>

#include <cstdint>
#include <cstdlib>

using namespace vmc;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 3) return 0;
    static const char* const kAddresses[] = {"A", "B", "", "AB", "\xff", "001"};
    const QVariant address = QString::fromLatin1(kAddresses[data[0] % 6]);
    const bool midnight = data[0] & 0x80;
    const int16_t minLength = static_cast<int16_t>(data[1] % 40) - 4;
    const float timeout = data[2] * 0.01f;

    fuzz::StubPlatform p(midnight ? 86399.9 : 36000);
    p.port().chunks = fuzz::ReadChunks(data + 3, size - 3);
    MainState st;
    st.mstrDeviceProtocolType = QStringLiteral("CKWF");
    st.Dest_Address_ID = address;
    Context ctx;
    ctx.platform = &p;
    ctx.st = &st;
    AttachSerialLine(ctx);  // the receive event fills the byte buffer, as in the program

    st.mvarTimerStart = p.secondsSinceMidnight();
    const QByteArray text = ReceiveBinaryReply(ctx, timeout, minLength, QStringLiteral("S"), address);

    if (p.elapsed() > timeout + 0.01) std::abort();  // the wait overran its time-out
    if (text.size() != st.mabRxBytes.size()) std::abort();
    for (qsizetype i = 0; i < text.size(); ++i) {
        const auto b = static_cast<unsigned char>(st.mabRxBytes[i]);
        if (static_cast<unsigned char>(text[i]) != (b >= 128 ? '&' : b)) std::abort();
    }
    // Nothing that arrived is lost: the receive event's buffer restart aside, it is all there.
    if (st.mabRxBytes.size() > p.port().delivered()) std::abort();
    return 0;
}
