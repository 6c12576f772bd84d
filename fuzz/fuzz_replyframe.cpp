// Feeds arbitrary receive buffers (and sent frames) to the reply check. The check must never
// read outside the buffer, and what it accepts must be a stored reply to the frame that was sent.
//
// Input: byte 0 holds the flags (bit 0 operator command, bit 1 booster exchange, bits 2-3 the
// family, bit 4 booster with M&C, bit 5 the sent frame comes from the input); byte 1 picks one
// of the fixed sent frames; the rest is the receive buffer, or with bit 5 the sent frame, a 0xFF
// byte and the receive buffer.
#include "comm/frame.h"
#include "core/Context.h"
#include "core/MainState.h"
#include "core/text.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

using namespace vmc;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 2) return 0;
    const uint8_t flags = data[0];
    static const char* const kSent[] = {"G999000NOD8\r", "G999001SODE\r", "G999001ID63030322A\r", "G999801BSD9\r"};
    static const char* const kTypes[] = {"KUKWF", "CKWF", "None", "JUV"};

    QByteArray rest(reinterpret_cast<const char*>(data + 2), static_cast<qsizetype>(size - 2));
    QByteArray sent = kSent[data[1] % 4];
    if (flags & 0x20) {
        const qsizetype cut = rest.indexOf('\xff');
        if (cut >= 0) {
            sent = rest.left(cut);
            rest = rest.mid(cut + 1);
        }
    }

    MainState st;
    Context ctx;  // no platform: the half-second confirmation pause is not waited
    ctx.st = &st;
    int shown = 0;
    ctx.setDeviceIdText = [&](const QString&) { ++shown; };
    ctx.setStatusText = [](const QString&) {};
    ctx.showStatus = [](bool) {};
    st.Source_Address_ID = QStringLiteral("999");
    st.mbReplyAddressOnly = flags & 0x01;
    st.mbSSPAProtocolMode = flags & 0x02;
    st.mstrDeviceProtocolType = QString::fromLatin1(kTypes[(flags >> 2) & 3]);
    st.F_blnBoosterWithMC = flags & 0x10;
    st.mnCurrentDeviceIndex = flags % 12;  // 11 lies outside the poll plans
    st.mnFirstPollIndex.fill(1);
    QByteArray r = rest;

    QByteArray code;
    const bool ok = CheckTextReplyFrame(ctx, sent, r, code);
    if (ok && (r.size() < 11 || r[0] != 'G' || r.contains('\r') || code != Mid(sent, 8, 2))) std::abort();
    if (r.size() > rest.size() + 1) std::abort();
    return 0;
}
