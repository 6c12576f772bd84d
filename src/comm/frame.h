#pragma once
// The command and reply frame: "G", source, destination, code, optional length character and
// data, two hex digits of checksum, CR. Frames are wire bytes, one byte a character.

#include <QByteArray>

namespace vmc {

struct Context;
struct MainState;

// Checksum of a frame body (without "G"): the byte sum up to the first CR, modulo 256, as two
// upper-case hex digits.
QByteArray chksummer(const QByteArray& TxCodes);

// The finished frame "G" & body without its last character & mstrLastTxChecksum & CR.
QByteArray Txcoder(const MainState& st, const QByteArray& TxCodes);

// Both steps in their calling order: mstrLastTxChecksum := chksummer(body), then Txcoder.
QByteArray FinishFrame(MainState& st, const QByteArray& body);

// True when the checksum of a whole received frame ("G" to CR) is right; otherwise the poll
// cycle restarts at the family's first step.
bool Check_chksum(MainState& st, const QByteArray& Receive_Code);

// Checks the text reply `rx` against the frame that was sent and rewrites it in place into its
// stored form ("G", host, unit, code, length, data, checksum); hands back the reply's command
// code. False refuses the reply, and the exchange that brought it fails.
bool CheckTextReplyFrame(Context& ctx, const QByteArray& sentFrame, QByteArray& rx, QByteArray& replyCode);

}  // namespace vmc
