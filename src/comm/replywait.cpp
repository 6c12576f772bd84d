/*
 * Waits for the line to empty and for replies to arrive, then repairs text replies that lost their
 * beginning. Text gathers in mstrRxMsg and binary data in mabRxBytes, the same buffers the port's
 * event handler fills while a wait handles events. Both receive loops count their time-out from
 * mvarTimerStart, which must hold the start time before they are called.
 */
#include "comm/replywait.h"

#include "comm/replykind.h"
#include "comm/serialline.h"
#include "comm/transceiver.h"
#include "core/Context.h"
#include "core/MainState.h"
#include "core/text.h"
#include "platform/Platform.h"

#include <algorithm>

namespace vmc {

namespace {

constexpr double kDay = 86400;
constexpr double kTick = 0.001;  // added to a wait so that the wait really passes its end

char Fold(char c) { return c >= 'a' && c <= 'z' ? char(c - 'a' + 'A') : c; }

// Ten bits per character: start bit, eight data bits and stop bit. At 9600 baud, also used when
// the rate is not positive, that is about 1.04 ms.
double CharSeconds(const MainState& st) {
    const double baud = Val(st.mstrBaudRate);
    return 10.0 / (baud > 0 ? baud : 9600);
}

}  // namespace

double SinceStart(const Platform& p, double& start) {
    const double now = p.secondsSinceMidnight();
    // From 86399.5 to 0.3 the start becomes -0.5 and 0.8 s have passed. The caller's variable is
    // changed so that later calls in the same wait agree.
    if (start > now) start -= kDay;
    return now - start;
}

bool ContainsText(const QByteArray& hay, const QByteArray& needle) {
    // std::search would report an empty needle as missing from an empty hay, hence the separate
    // answer.
    if (needle.isEmpty()) return true;
    auto eq = [](char a, char b) { return Fold(a) == Fold(b); };
    return std::search(hay.begin(), hay.end(), needle.begin(), needle.end(), eq) != hay.end();
}

void DrainOutput(Context& ctx) {
    Platform& p = *ctx.platform;
    SerialPort& port = ctx.platform->serialPort();
    const double perChar = CharSeconds(*ctx.st);
    int left = port.outBufferCount();
    double start = p.secondsSinceMidnight();
    // One second plus twice the line time of what was queued at the start: 96 characters at 9600
    // baud take 0.1 s, giving 1.2 s.
    const double bound = 1.0 + 2 * left * perChar;
    while (left > 0) {
        const double gone = SinceStart(p, start);
        if (gone > bound) break;
        // Nothing signals the last character leaving the driver: sleep about as long as the
        // rest takes on the line, then look again.
        p.waitForEvents(std::min(bound - gone, std::max(kTick, left * perChar)) + kTick);
        left = port.outBufferCount();
    }
}

QByteArray WaitForTextReply(Context& ctx, const ReplyKind& kind, int16_t MinRxLen) {
    MainState& st = *ctx.st;
    Platform& p = *ctx.platform;
    SerialPort& port = p.serialPort();
    port.setInputMode(InputMode::Text);
    for (;;) {
        // Taken before the input is read, so characters that came in by the time-out are still
        // examined before the loop gives up.
        const double gone = SinceStart(p, st.mvarTimerStart);
        const QByteArray& rx = TakeTextInput(ctx, TextTake::Append);
        // The minimum length keeps a terminator found early in the data from ending the reply too
        // soon.
        const bool complete = ContainsText(rx, kind.terminator) && rx.size() >= MinRxLen;
        if (complete || gone > kind.timeout) break;
        // The rest of the minimum reply wakes the wait once, not character by character.
        const qsizetype need = MinRxLen - rx.size();
        // With 20 characters required and 6 held, 14 more are awaited; once the minimum is in,
        // each further character wakes the wait to look for the terminator.
        port.setInputWake(need > 1 ? static_cast<int>(std::min<qsizetype>(need, 255)) : 1);
        p.waitForEvents(kind.timeout - gone + kTick);
    }
    port.setInputWake(1);
    return TakeTextInput(ctx, TextTake::Append);
}

void ResynchroniseReply(MainState& st, QByteArray& rx, const QByteArray& TxCodes, const ReplyKind& kind) {
    // Blank after trimming: nothing but spaces (other white space counts as text).
    if (std::all_of(rx.begin(), rx.end(), [](char c) { return c == ' '; })) return;
    const char lower = kind.start >= 'A' && kind.start <= 'Z' ? char(kind.start - 'A' + 'a') : kind.start;
    const qsizetype upperAt = rx.indexOf(kind.start);
    const qsizetype lowerAt = rx.indexOf(lower);
    // The earlier of the two spellings wins; -1 means neither was found.
    qsizetype at = upperAt < 0 ? lowerAt : lowerAt < 0 ? upperAt : std::min(upperAt, lowerAt);
    if (at >= 0) {
        rx.remove(0, at);
        return;
    }
    // Without a terminator the text is left as it is and not marked garbled.
    if (!ContainsText(rx, kind.terminator)) return;
    // The reply carries the unit's address, then the host's: characters 5-7, then 2-4, of
    // what was sent.
    const QByteArray pair = Mid(TxCodes, 5, 3) + Mid(TxCodes, 2, 3);
    // For sent text whose characters 2-7 are 123456 the pair is 456123, and the result starts with
    // the start character followed by it. An empty pair must be excluded, since indexOf would find
    // it at 0.
    const qsizetype pairAt = pair.isEmpty() ? -1 : rx.indexOf(pair);
    if (pairAt >= 0)
        rx = QByteArray(1, kind.start) + rx.mid(pairAt);
    else
        st.mbRxFrameGarbled = true;
}

QByteArray ReceiveBinaryReply(Context& ctx, float timeout, int16_t minLength, const QString& startChar,
                              const QVariant& expectedAddress) {
    MainState& st = *ctx.st;
    Platform& p = *ctx.platform;
    SerialPort& port = p.serialPort();
    port.setInputMode(InputMode::Binary);
    st.mabRxBytes.clear();
    const QString address = expectedAddress.toString();
    // With no address the code is -1, which no byte can equal, so a ninth byte then never confirms
    // a reply.
    const int addressCode = address.isEmpty() ? -1 : address.at(0).unicode();
    for (;;) {
        const double gone = SinceStart(p, st.mvarTimerStart);
        AddReceivedBytesIntoBuffer(st.mabRxBytes, port.input());
        const int at = InBytesArray(st.mabRxBytes, startChar);
        bool complete = false;
        // The position counts from 1, and 0 means no start byte yet. Found at 3 among 10 bytes, it
        // leaves 8 held, which is complete; with more held, the ninth must be the first character
        // of the address.
        if (at > 0) {
            const qsizetype held = st.mabRxBytes.size() - (at - 1);  // the start byte and what follows
            complete = held >= 8 &&
                       (held == 8 || static_cast<unsigned char>(st.mabRxBytes[at - 1 + 8]) == addressCode);
        }
        if (complete || st.mabRxBytes.size() >= minLength + 5 || gone > timeout) break;
        p.waitForEvents(timeout - gone + kTick);
    }
    AddReceivedBytesIntoBuffer(st.mabRxBytes, port.input());
    // Bytes from 128 up become '&' in the returned text; their real values remain in mabRxBytes.
    return BytesArray_to_Str(st.mabRxBytes);
}

void Trace(Context& ctx, const QString& line) {
    if (ctx.TraceToDebugScreen) ctx.TraceToDebugScreen(line);
}

// The opening text must bring its own left bracket, as only the closing one is added here.
void TraceReply(Context& ctx, const char* opening, const QByteArray& reply) {
    Trace(ctx, QLatin1String(opening) + FromWire(reply) + QLatin1Char(']'));
    if (ctx.HexMsg && ctx.HexMsg()) Trace(ctx, ctx.GetHexMsg ? ctx.GetHexMsg(FromWire(reply)) : QString());
}

}  // namespace vmc
