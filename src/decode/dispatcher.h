#pragma once
// The reply dispatcher: the one way from an accepted reply to the code that reads it.

#include <QByteArray>

namespace vmc {

struct Context;

// Hands the reply in the receive buffers (mstrRxMsg, or mabRxBytes for the CKWF line's
// status) to the decoder of its exchange: booster, RCU, CKWF status, converter or unit, by
// reply code. `sent` is the frame the reply answers. Text replies are checked first; the
// replying unit's address is left in F_strReply_Address_ID (empty after a failed check).
// mbReplyAddressOnly is False afterwards, whatever happened.
void ProcessRecvMsg(Context& ctx, const QByteArray& sent);

}  // namespace vmc
