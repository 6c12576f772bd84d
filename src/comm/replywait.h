#pragma once
// The transceiver's waits and reply handling, shared by its steps.

#include <QByteArray>
#include <QString>

#include <cstdint>

namespace vmc {

class Platform;
struct Context;
struct MainState;
struct ReplyKind;

// Seconds since `start` (seconds since midnight); moves `start` back a day once the clock has
// passed midnight.
double SinceStart(const Platform& p, double& start);

// `needle` occurs in `hay`, letters compared without regard to case. An empty needle occurs.
bool ContainsText(const QByteArray& hay, const QByteArray& needle);

// Waits, handling events, until what the port holds has left the line (bounded, so a stuck
// line cannot hold the program).
void DrainOutput(Context& ctx);

// Gathers the text reply into mstrRxMsg (through TakeTextInput) until it is complete or the
// time-out has passed; returns what it then holds.
QByteArray WaitForTextReply(Context& ctx, const ReplyKind& kind, int16_t MinRxLen);

// Puts the text reply `rx` back at its start character, or at the address pair of the sent
// frame when the start character was lost; marks the reply garbled when neither is there.
void ResynchroniseReply(MainState& st, QByteArray& rx, const QByteArray& TxCodes, const ReplyKind& kind);

// Lines for the traffic monitor.
void Trace(Context& ctx, const QString& line);
void TraceReply(Context& ctx, const char* opening, const QByteArray& reply);

}  // namespace vmc
