#pragma once
// The dispatcher's branches, one per kind of exchange.

#include "core/reply.h"

#include <QByteArray>
#include <QString>

namespace vmc {

struct Context;
struct MainState;

// A statement that fails is passed over and the branch goes on with the next.
template <typename F>
void Guarded(F&& statement) {
    try {
        statement();
    } catch (...) {
    }
}

// Booster and SSPA replies, whatever the family; operator replies are decoded too. Refused when
// the reply check refuses the reply.
ReplyVerdict BoosterReply(Context& ctx, const Reply& reply);

// The RCU's "H" ... "HHHH" status reply: framed, it goes to the RCU picture; the PC line shows
// whether it was.
void RcuStatusReply(Context& ctx, QByteArray rx);

// The CKWF line's binary status in `bytes` (as read into mabRxBytes): "S", seven status bytes,
// the unit's letter.
void CkwfStatusReply(Context& ctx, const QByteArray& bytes);

// The "EQ" reply's power-calibration coefficients.
void PowerCalCoefficients(MainState& st, const QString& payload);

}  // namespace vmc
