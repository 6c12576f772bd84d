#pragma once
// The reply dispatcher: the one way from an accepted reply to the code that reads it.

#include "core/reply.h"

namespace vmc {

struct Context;

// Hands the reply (text, or the CKWF line's status bytes) to the reader of its exchange:
// booster, RCU, CKWF status, converter or unit, by reply code. Text replies are checked first;
// the replying unit's address is left in F_strReply_Address_ID (empty after a failed check).
// Refused when the check refuses the reply, otherwise Accepted. mbReplyAddressOnly is False
// afterwards, whatever happened.
ReplyVerdict ProcessRecvMsg(Context& ctx, const Reply& reply);

}  // namespace vmc
