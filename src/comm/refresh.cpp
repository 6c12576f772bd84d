/*
 * Runs poll passes on demand instead of waiting for the poll timer. A single refresh points the
 * poll cycle at its group's step and calls the timer routine directly, which queries the unit and,
 * where the step calls for it, its booster. The Refresh button strings such passes together: three
 * RCU positions on the RCU screen, otherwise the groups of the unit's family. The cycle's index
 * lives in the shared MainState, so a refresh moves the regular polling too.
 */
#include "comm/refresh.h"

#include "comm/pollcontrols.h"
#include "comm/pollplans.h"
#include "comm/scheduler.h"
#include "core/Context.h"
#include "core/MainState.h"
#include "core/colors.h"
#include "core/variant.h"
#include "core/widgets/Shape.h"
#include "models/devicetypes.h"
#include "models/familycaps.h"
#include "panels/CommPanel.h"
#include "panels/PollPanel.h"

#include <QPushButton>

namespace vmc {

namespace {

// A null boosterCommand leaves mstrBoosterCommand as it was. While F_blnTempDisregardTimer is set
// the index still moves, but the pass returns without a query.
void OneShot(Context& ctx, const PollPlanArray PollMembers::*group, const char* boosterCommand) {
    if (!ctx.st) return;
    MainState& st = *ctx.st;
    st.mnPollIndex = PlanStep(st, st.*group);
    if (boosterCommand) st.mstrBoosterCommand = QString::fromLatin1(boosterCommand);
    tmrStatusPollTimer_Timer(ctx);
    // During a full refresh the groups leave the button alone; cmdRefreshAll_Click restores the
    // controls once, at its end.
    if (!st.mbRefreshAllInProgress && ctx.poll && ctx.poll->cmdRefreshAll) ctx.poll->cmdRefreshAll->setEnabled(true);
}

// `qtw895`: the driver model is a "QTW895", read before the first refresh.
void RefreshGroup(Context& ctx, PollGroup group, bool qtw895) {
    switch (group) {
    case PollGroup::FirmVer: return RefreshFirmwareVersion(ctx);
    case PollGroup::FParam: return RefreshFixedParam(ctx);
    case PollGroup::PCoeff: return RefreshPowerCoeff(ctx);
    case PollGroup::Freq: return RefreshFrequencies(ctx);
    case PollGroup::Model: return RefreshModel(ctx);
    case PollGroup::ModelNum: return RefreshModelNumber(ctx);
    case PollGroup::SerialNum: return RefreshSerialNumber(ctx);
    case PollGroup::Status: return RefreshStatus(ctx);
    case PollGroup::Attn: return RefreshAttenuator(ctx);
    case PollGroup::ADC: return RefreshADCValues(ctx);
    case PollGroup::Identity895:
        if (qtw895) {
            RefreshModel(ctx);
            RefreshModelNumber(ctx);
            RefreshSerialNumber(ctx);
        }
        return;
    }
}

void RefreshEveryGroup(Context& ctx) {
    const MainState& st = *ctx.st;
    const bool qtw895 = VarText(st.F_strConfig_DeviceModel_Type).contains(QLatin1String("QTW895"));
    for (PollGroup g : Caps(st.mstrDeviceProtocolType).refreshOrder) RefreshGroup(ctx, g, qtw895);
}

}  // namespace

void RefreshFirmwareVersion(Context& ctx) { OneShot(ctx, &PollMembers::mnPollIdx_FirmVer, "BV"); }
void RefreshADCValues(Context& ctx) { OneShot(ctx, &PollMembers::mnPollIdx_ADC, "BD"); }
// At the attenuator step PollStep gives BoosterPoll no command, so the RA stored here stays in
// place; at the other booster steps BoosterPoll overwrites the stored command.
void RefreshAttenuator(Context& ctx) { OneShot(ctx, &PollMembers::mnPollIdx_Attn, "RA"); }
void RefreshFrequencies(Context& ctx) { OneShot(ctx, &PollMembers::mnPollIdx_Freq, nullptr); }
void RefreshModel(Context& ctx) { OneShot(ctx, &PollMembers::mnPollIdx_Model, nullptr); }
void RefreshStatus(Context& ctx) { OneShot(ctx, &PollMembers::mnPollIdx_Status, "BS"); }
void RefreshFixedParam(Context& ctx) { OneShot(ctx, &PollMembers::mnPollIdx_FParam, nullptr); }
void RefreshPowerCoeff(Context& ctx) { OneShot(ctx, &PollMembers::mnPollIdx_PCoeff, nullptr); }
void RefreshModelNumber(Context& ctx) { OneShot(ctx, &PollMembers::mnPollIdx_ModelNum, nullptr); }
void RefreshSerialNumber(Context& ctx) { OneShot(ctx, &PollMembers::mnPollIdx_SerialNum, nullptr); }

void cmdRefreshAll_Click(Context& ctx) {
    if (!ctx.st || !ctx.platform) return;
    MainState& st = *ctx.st;
    // Left set, this flag would make each pass below return before its query.
    st.F_blnTempDisregardTimer = false;
    st.mbRefreshAllInProgress = true;
    EnableODUCommandButtons(ctx, false);
    // Exceptions end here so that the buttons and the in-progress flag are restored after a failed
    // pass as well.
    try {
        if (st.mbRCUScreenShown) {
            // The RCU status, Unit A's firmware query, the RCU status again.
            st.mbForceCharPacing = false;
            // The position is set before each pass because a pass can move it. In PollStep,
            // position 1 also sends BV to a booster under M&C, while 0 and 3 add no booster query.
            st.mnRCUPollIndex = 0;
            if (ctx.comm && ctx.comm->LinPC_Connection) ctx.comm->LinPC_Connection->setBorderColor(kGrey);
            tmrStatusPollTimer_Timer(ctx);
            st.mnRCUPollIndex = 1;
            tmrStatusPollTimer_Timer(ctx);
            st.mnRCUPollIndex = 3;
            tmrStatusPollTimer_Timer(ctx);
        } else {
            if (ctx.comm) ShowStatus(*ctx.comm, true);
            RefreshEveryGroup(ctx);
        }
    } catch (...) {
    }
    EnableODUCommandButtons(ctx, true);
    st.mbRefreshAllInProgress = false;
}

}  // namespace vmc
