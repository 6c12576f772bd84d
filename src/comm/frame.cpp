#include "comm/frame.h"

#include "comm/channels.h"
#include "comm/pollcycle.h"
#include "core/Context.h"
#include "core/MainState.h"
#include "core/delay.h"
#include "core/text.h"

namespace vmc {

namespace {

constexpr char kCR = '\r';
// "G", two addresses of three, a two-letter code, two checksum digits and CR.
constexpr qsizetype kShortestFrame = 12;

// The set-address commands of units and boosters: their reply comes from the new address.
bool isSetAddressCode(const QByteArray& code) { return code == "ID" || code == "BI"; }

// The new address a set-address frame carries: its data, two hex digits per character.
QByteArray newAddressOf(const QByteArray& sentFrame) {
    const QByteArray data = Mid(sentFrame, 11, sentFrame.size() - 13);
    if (data.size() != 6) return {};
    const QByteArray decoded = QByteArray::fromHex(data);
    return decoded.size() == 3 && data.toUpper() == decoded.toHex().toUpper() ? decoded : QByteArray();
}

// A reply must come from the unit that was asked. Broadcast asks anyone; the host field is not
// looked at.
bool fromAddressedUnit(const QByteArray& storedReply, const QByteArray& sentFrame) {
    const QByteArray unit = Mid(storedReply, 5, 3);
    const QByteArray asked = Mid(sentFrame, 5, 3);
    if (asked == "000" || unit == asked) return true;
    return isSetAddressCode(Mid(sentFrame, 8, 2)) && unit == newAddressOf(sentFrame);
}

}  // namespace

QByteArray chksummer(const QByteArray& TxCodes) {
    const qsizetype cr = TxCodes.indexOf(kCR);
    const qsizetype end = cr < 0 ? TxCodes.size() : cr;
    unsigned sum = 0;
    for (qsizetype i = 0; i < end; ++i) sum += static_cast<uint8_t>(TxCodes[i]);
    return QByteArray::number(sum % 256, 16).toUpper().rightJustified(2, '0');
}

QByteArray Txcoder(const MainState& st, const QByteArray& TxCodes) {
    return "G" + Left(TxCodes, TxCodes.size() - 1) + st.mstrLastTxChecksum + kCR;
}

QByteArray FinishFrame(MainState& st, const QByteArray& body) {
    st.mstrLastTxChecksum = chksummer(body);
    return Txcoder(st, body);
}

bool Check_chksum(MainState& st, const QByteArray& Receive_Code) {
    const qsizetype len = Receive_Code.size();
    const bool ok = len >= 4 && chksummer(Mid(Receive_Code, 2, len - 4) + kCR) == Mid(Receive_Code, len - 2, 2);
    if (!ok) RestartPollCycle(st);
    return ok;
}

bool CheckTextReplyFrame(Context& ctx, const QByteArray& sentFrame, QByteArray& rx, QByteArray& replyCode) {
    MainState& st = *ctx.st;

    // The start character is found ignoring case; whatever stands before it is line noise.
    qsizetype g = -1;
    for (qsizetype i = 0; i < rx.size() && g < 0; ++i)
        if (rx[i] == 'G' || rx[i] == 'g') g = i;
    if (g > 0) {
        rx.remove(0, g);
        if (g >= 2) st.mbNODFrameSent = false;
    }
    // Characters after the reply's CR are dropped; a text that ends in a CR is the reply as a
    // whole. The checksum stops at the first CR, so a text with another CR inside (a second
    // reply, noise) is no frame: what follows that CR would pass unchecked.
    const qsizetype cr = rx.indexOf(kCR);
    if (cr >= 0 && !rx.endsWith(kCR)) rx.truncate(cr + 1);
    const bool framed = rx.size() >= kShortestFrame && rx[0] == 'G' && rx.indexOf(kCR) == rx.size() - 1;
    if (!framed || !Check_chksum(st, rx)) {
        RestartPollCycle(st);
        return false;
    }

    // Stored form: the address fields in the order of the command that was sent, no CR.
    const qsizetype len = rx.size();
    rx = "G" + Mid(rx, 5, 3) + Mid(rx, 2, 3) + Mid(rx, 8, len - 8);
    replyCode = Mid(rx, 8, 2);

    // A reply from a unit other than the one asked is refused like a wrong code.
    if (!fromAddressedUnit(rx, sentFrame)) return false;

    const QString unit = FromWire(Mid(rx, 5, 3));
    if (ctx.setDeviceIdText) {
        if (!st.mbSSPAProtocolMode || st.mstrDeviceProtocolType == QLatin1String("None"))
            ctx.setDeviceIdText(unit);
        else if (st.mstrDeviceProtocolType != QLatin1String("CKWF"))
            ctx.setDeviceIdText(TranslateDriverID_2_EqvBstrID(st, unit, false));
    }

    if (replyCode != Mid(sentFrame, 8, 2)) return false;

    if (st.mbReplyAddressOnly) {
        // The pause handles events; what the line brings meanwhile goes to the receive buffer,
        // not into this reply.
        if (ctx.setStatusText) ctx.setStatusText(QStringLiteral("Command Confirmed!"));
        if (ctx.showStatus) ctx.showStatus(true);
        if (ctx.platform) delay(*ctx.platform, 0.5);
        if (ctx.showStatus) ctx.showStatus(false);
    }
    return true;
}

}  // namespace vmc
