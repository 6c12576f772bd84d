#pragma once
// One exchange on the serial line: port check, RTS, transmission (whole or paced), the reply
// wait, resynchronisation, check and retry, and hand-over to the reply dispatcher.

#include <QByteArray>
#include <QVariant>

#include <cstdint>

namespace vmc {

struct Context;

// Sends `TxCodes` up to `RetryNum` times (at least once) until a reply of at least `MinRxLen`
// characters is accepted and dispatched; with `NeedReply` false it only sends. True on success.
// It holds the line (comm/linequeue.h) for the exchange. A call made while another exchange is
// running, which only a sender that bypassed the line queue can make, sends nothing and fails.
bool CmdTransceiver(Context& ctx, const QByteArray& TxCodes, int16_t MinRxLen, int16_t RetryNum, bool NeedReply);

// The CKWF line's binary reply wait, timed from mvarTimerStart: returns the bytes received (as
// text) and leaves them in mabRxBytes.
QByteArray ReceiveBinaryReply(Context& ctx, float timeout, int16_t minLength, const QString& startChar,
                              const QVariant& expectedAddress);

// Tick of tmrTxChar: the next character of mstrTxPaced goes out.
void tmrTxChar_Timer(Context& ctx);

// Connects the port's events and the pacing timer's ticks to their handlers.
void AttachSerialLine(Context& ctx);

}  // namespace vmc
