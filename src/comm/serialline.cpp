#include "comm/serialline.h"

#include "core/Context.h"
#include "core/MainState.h"
#include "core/colors.h"
#include "core/text.h"
#include "core/unattended.h"
#include "core/widgets/Shape.h"
#include "panels/CommPanel.h"

#include <QCheckBox>

namespace vmc {

namespace {

constexpr int kBufferRestart = 50;  // both receive buffers restart beyond this many characters

void ComError(Context& ctx, const QString& text) {
    TellOperator(ctx, text, MsgIcon::None, QStringLiteral("Error"));
}

// A port that is not there stops the automatic poll; a device only away for the moment does
// not, so polling comes back by itself when its link points at a device again.
void UntickAutoPolling(Context& ctx) {
    if (ctx.platform->serialPort().deviceAway()) return;
    if (ctx.comm && ctx.comm->chkAutoPollingEnable) ctx.comm->chkAutoPollingEnable->setChecked(false);
}

// A dial-up lamp blinks with the traffic: green goes white, anything else goes green.
void ToggleLamp(Shape* lamp) {
    if (!lamp) return;
    lamp->setFillColor(lamp->FillColor() == kGreen ? kWhite : kGreen);
}

}  // namespace

bool OpenComPort(Context& ctx, int16_t L_intPortNum) {
    MainState& st = *ctx.st;
    SerialPort& port = ctx.platform->serialPort();
    const QString number = QString::number(L_intPortNum);
    st.C_blnPresent_ProcName = QStringLiteral("OpenComPort: ") + number;

    if (!port.setCommPort(L_intPortNum)) {
        ComError(ctx, QStringLiteral("Com Port ") + number + QStringLiteral(" Not available"));
        UntickAutoPolling(ctx);
        return false;
    }
    if (port.isOpen()) port.close();
    port.setSThreshold(1);
    port.setRThreshold(5);
    port.clearInBuffer();
    port.clearOutBuffer();
    port.setDTR(true);
    port.setInBufferSize(3072);
    port.setRTS(st.F_blnKWF_UseRTS);
    if (!port.setSettings(st.mstrBaudRate + QStringLiteral(",n,8,1"))) {
        ComError(ctx, QStringLiteral("Baud_Rate ") + st.mstrBaudRate + QStringLiteral(" bps SetErr:") +
                          port.lastError());
        return false;
    }
    if (!port.open()) {
        ComError(ctx, QStringLiteral("Com Port ") + number + QStringLiteral(" Not Available"));
        UntickAutoPolling(ctx);
        return false;
    }
    return true;
}

bool PortNeedsReopen(Context& ctx) {
    const MainState& st = *ctx.st;
    SerialPort& port = ctx.platform->serialPort();
    // A link repointed (or pointing at nothing) while the port was open: the old device gets
    // nothing more, whether or not the configured one can be opened now.
    if (port.deviceMoved()) {
        port.close();
        return true;
    }
    const QString settings = port.settings();
    const qsizetype comma = settings.indexOf(QLatin1Char(','));
    const QString baud = comma < 0 ? settings : settings.left(comma);
    return port.commPort() != st.mnCommPort || !port.isOpen() || Val(baud) != Val(st.mstrBaudRate);
}

const QByteArray& TakeTextInput(Context& ctx, TextTake how) {
    QByteArray& rx = ctx.st->mstrRxMsg;
    const QByteArray got = ctx.platform->serialPort().input();
    switch (how) {
    case TextTake::Append: rx += got; break;
    case TextTake::AppendBounded:
        if (rx.size() > kBufferRestart)
            rx = got;
        else
            rx += got;
        break;
    case TextTake::Replace: rx = got; break;
    case TextTake::Drop: rx.clear(); break;
    }
    return rx;
}

void MSComm1_OnComm(Context& ctx, CommEvent event) {
    MainState& st = *ctx.st;
    SerialPort& port = ctx.platform->serialPort();
    switch (event) {
    case CommEvent::Receive: {
        const bool binary = st.mstrDeviceProtocolType == QLatin1String("CKWF") && !st.mbSSPAProtocolMode;
        if (!binary) {
            TakeTextInput(ctx, TextTake::AppendBounded);
        } else {
            if (st.mabRxBytes.size() > kBufferRestart) st.mabRxBytes.clear();
            // What a text-mode read returns is no byte array: it is taken from the port and
            // adds nothing.
            const QByteArray got = port.input();
            if (port.inputMode() == InputMode::Binary) AddReceivedBytesIntoBuffer(st.mabRxBytes, got);
        }
        if (st.F_blnDialUpModem_InProcess && ctx.comm) ToggleLamp(ctx.comm->shpDialupRx_LED);
        break;
    }
    case CommEvent::Send:
        if (st.F_blnDialUpModem_InProcess && ctx.comm) ToggleLamp(ctx.comm->shpDialupTx_LED);
        break;
    case CommEvent::DeviceLost:
        // A USB adapter pulled out: the handle is dead. Closed, the port fails the next
        // exchange's check, which reopens it (and tells the operator if it is still gone).
        port.close();
        break;
    }
}

void AddReceivedBytesIntoBuffer(QByteArray& CKWFBytesArray, const QByteArray& CKWFBytes) {
    if (CKWFBytes.isEmpty()) return;
    CKWFBytesArray += CKWFBytes;
}

int16_t InBytesArray(const QByteArray& CKWFBytesArray, const QString& L_strChar) {
    if (L_strChar.isEmpty()) return 0;
    const ushort code = L_strChar.at(0).unicode();
    if (code > 255) return 0;
    const qsizetype at = CKWFBytesArray.indexOf(static_cast<char>(code));
    // The buffer never holds more than a few dozen bytes; a position past the 16-bit range
    // would be no reply of this line anyway.
    return at < 0 || at >= 32767 ? 0 : static_cast<int16_t>(at + 1);
}

QByteArray BytesArray_to_Str(const QByteArray& CKWFBytesArray) {
    QByteArray out(CKWFBytesArray.size(), '\0');
    for (qsizetype i = 0; i < CKWFBytesArray.size(); ++i) {
        const auto b = static_cast<unsigned char>(CKWFBytesArray[i]);
        out[i] = b >= 128 ? '&' : static_cast<char>(b);
    }
    return out;
}

}  // namespace vmc
