/*
 * Fills the context's function slots with lambdas that forward to the control, decode, layout and
 * SSPA routines, so lower code can call them through the context without including their headers.
 * The wiring has to run before such a call is made.
 */
#include "app/subsystemhandlers.h"

#include "control/downlinkcolour.h"
#include "control/editors.h"
#include "control/lookuptables.h"
#include "control/mainpanels.h"
#include "control/rcustatus.h"
#include "control/switchover.h"
#include "core/Context.h"
#include "decode/dispatcher.h"
#include "layout/screenaccess.h"
#include "layout/unitscreen.h"
#include "sspa/clsSSPA.h"

namespace vmc {

void WireSubsystemHandlers(Context& ctx) {
    // The lambdas hold a reference to this context, so a copy of it would still act on the
    // original.
    ctx.EnableMainPanels = [&ctx](bool enable) { EnableMainPanels(ctx, enable); };
    ctx.CloseSetPointEditors = [&ctx] { CloseSetPointEditors(ctx); };
    ctx.LoadIFInLookupTable = [&ctx](const QString& file) { return LoadIFInLookupTable(ctx, file); };
    ctx.LoadRFOutLookupTable = [&ctx](const QString& file) { return LoadRFOutLookupTable(ctx, file); };
    ctx.ShowRCUStatus = [&ctx](const QByteArray& reply) { ShowRCUStatus(ctx, reply); };
    ctx.GetDownlinkAlarmColour = [&ctx] { return GetDownlinkAlarmColour(ctx); };
    ctx.SetLNB_Alarm = [&ctx](bool setAlarm) { SetLNB_Alarm(ctx, setAlarm); };
    ctx.ActvRCUMon_RCUSwOvr = [&ctx](bool alarmOfUnitA) { ActvRCUMon_RCUSwOvr(ctx, alarmOfUnitA); };
    ctx.ProcessRecvMsg = [&ctx](const Reply& reply) { return ProcessRecvMsg(ctx, reply); };
    ctx.ScreenAccess = [&ctx](bool maintenance, bool user) { vmc::ScreenAccess(ctx, maintenance, user); };
    ctx.Config_DeviceScreen = [&ctx](const QString& type, bool rcu) { vmc::Config_DeviceScreen(ctx, type, rcu); };
    ctx.sspaBuildRDMCmdMsg = [&ctx](int unit, const QString& mode) {
        // Unit 0 is A and any other number is taken as B; a missing object gives an empty message.
        clsSSPA* o = ctx.mobjSSPAUnit[unit == 0 ? 0 : 1];
        return o ? o->BuildRDMCmdMsg(mode) : QString();
    };
    // No value means no SSPA is current, which differs from one whose SetData is empty. The
    // current object is looked up at each call.
    ctx.sspaCurSetData = [&ctx]() -> std::optional<QString> {
        if (!ctx.mobjCurSSPA) return std::nullopt;
        return ctx.mobjCurSSPA->SetData;
    };
}

}  // namespace vmc
