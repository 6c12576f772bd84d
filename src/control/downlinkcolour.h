#pragma once
// The downlink (LNA/LNB) alarm display: the LNB picture and receive lines of the unit screen,
// its banner and log lines, and on the RCU screen the RxA and RxB indicators.

#include <QVariant>

namespace vmc {

struct Context;

// A copy of the stored downlink alarm colour of the unit addressed (255 alarm, 65280 clear):
// on the RCU screen Unit A's when Dest_Address_ID is its address, else Unit B's; otherwise the
// single unit's.
QVariant GetDownlinkAlarmColour(const Context& ctx);

// Shows a downlink alarm (`setAlarm`) or its absence: `levelReport` for the unit's own level
// report ("Level"), false for the M&C report the RCU gives ("M&C"). The log line, and the
// cleared banner, come only when the stored colour changes; the alarm banner with every report.
void Change_ODU_DownlinkPathColor(Context& ctx, bool levelReport, bool setAlarm);

// A unit status reply's downlink alarm: off the RCU screen the display above; on it the RxA
// and RxB indicators from the RCU's path report and both units' alarms (the argument unused).
void SetLNB_Alarm(Context& ctx, bool setAlarm);

}  // namespace vmc
