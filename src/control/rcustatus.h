#pragma once
// The RCU picture from the RCU's status reply.

#include <QByteArray>

#include <cstdint>

namespace vmc {

struct Context;

// The colours of the RCU picture.
inline constexpr int32_t kLightOrange = 8438015;  // "Local", "Manual"

// Shows the paths, control and switching mode that characters 2 and 4 of the reply carry; a
// text too short to hold both changes nothing.
void ShowRCUStatus(Context& ctx, const QByteArray& reply);

// The RxA and RxB lamps, labels and lines from the RCU's receive-path report, both units'
// downlink alarms and the active receive path: green in use, grey healthy and idle, red alarm.
void ShowRxPathLamps(Context& ctx);

// Selects the option buttons of the reported mode (mnRCUSwitchMode) and paths (mnRCUTxPath,
// mnRCURxPath), each pair under its busy flag so that its handler does nothing.
void ShowReportedRcuOptions(Context& ctx);

}  // namespace vmc
