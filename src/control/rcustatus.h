#pragma once
// The RCU picture from the RCU's status reply.

#include <QByteArray>

namespace vmc {

struct Context;

// Shows the paths, control and switching mode that characters 2 and 4 of the reply carry.
void ShowRCUStatus(Context& ctx, const QByteArray& reply);

}  // namespace vmc
