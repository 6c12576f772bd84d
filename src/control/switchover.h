#pragma once
// Active RCU monitoring: a downlink alarm of the unit that carries the receive path moves it,
// and the transmit path with it where it can, to the other unit through the RCU.

#include <QString>

#include <cstdint>
#include <optional>

namespace vmc {

struct Context;
struct MainState;

// The RCU command of a switch-over from its transmit token `T` and receive token `R` ("TAAAA",
// "RBBBB", ... or empty): manual switching, the tokens twice, automatic switching again when
// both paths end on one unit; all of it twice.
QString SwitchOverCommand(const QString& T, const QString& R, bool bothOnOneUnit);

// What a downlink alarm of Unit A (`alarmOfUnitA`) or Unit B moves, by the RCU's report.
struct SwitchOverPlan {
    int16_t targetTx = 0;  // 0 Unit A, 1 Unit B
    int16_t targetRx = 0;
    QString command;
};
// None when the receive path does not move: it is not on the alarmed unit, or the other unit's
// receive path is not healthy.
std::optional<SwitchOverPlan> PlanSwitchOver(const MainState& st, bool alarmOfUnitA);

// The switch-over: the command up to five times, each followed by one poll step, until the
// RCU reports the target paths; logged at its start and end. A call while one runs returns.
void ActvRCUMon_RCUSwOvr(Context& ctx, bool alarmOfUnitA);

// Arms or disarms active RCU monitoring; arming switches Auto Polling on.
void cmdActvRCUMon_Click(Context& ctx);

}  // namespace vmc
