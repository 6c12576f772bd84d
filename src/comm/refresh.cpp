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
#include "panels/CommPanel.h"
#include "panels/PollPanel.h"

#include <QPushButton>

#include <vector>

namespace vmc {

namespace {

void OneShot(Context& ctx, const PollPlanArray PollMembers::*group, const char* boosterCommand) {
    if (!ctx.st) return;
    MainState& st = *ctx.st;
    st.mnPollIndex = PlanStep(st, st.*group);
    if (boosterCommand) st.mstrBoosterCommand = QString::fromLatin1(boosterCommand);
    tmrStatusPollTimer_Timer(ctx);
    if (!st.mbRefreshAllInProgress && ctx.poll && ctx.poll->cmdRefreshAll) ctx.poll->cmdRefreshAll->setEnabled(true);
}

using Refresh = void (*)(Context&);

void RefreshEveryGroup(Context& ctx) {
    MainState& st = *ctx.st;
    const QString& type = st.mstrDeviceProtocolType;
    std::vector<Refresh> order;
    if (type == DeviceType::KUKWF || type == DeviceType::FCKWF || type == DeviceType::ECKWF) {
        order = {RefreshFrequencies, RefreshAttenuator};
        if (type == DeviceType::KUKWF && VarText(st.F_strConfig_DeviceModel_Type).contains(QLatin1String("QTW895")))
            order.insert(order.end(), {RefreshModel, RefreshModelNumber, RefreshSerialNumber});
        order.insert(order.end(), {RefreshStatus, RefreshADCValues, RefreshFirmwareVersion});
    } else if (type == DeviceType::JUV) {
        order = {RefreshFirmwareVersion, RefreshFixedParam, RefreshPowerCoeff, RefreshFrequencies,
                 RefreshModel,           RefreshADCValues,  RefreshAttenuator, RefreshStatus};
    } else if (type == DeviceType::BUC) {
        order = {RefreshFirmwareVersion, RefreshModel, RefreshADCValues, RefreshAttenuator, RefreshStatus};
    } else if (type == DeviceType::GOF) {
        order = {RefreshFirmwareVersion, RefreshStatus, RefreshFrequencies};
    } else if (type == DeviceType::RUX) {
        order = {RefreshFirmwareVersion, RefreshModelNumber, RefreshSerialNumber, RefreshStatus, RefreshFrequencies};
    } else if (type == DeviceType::CKWF) {
        order = {RefreshStatus, RefreshADCValues, RefreshFirmwareVersion, RefreshAttenuator};
    } else if (type == DeviceType::None) {
        order = {RefreshAttenuator, RefreshStatus, RefreshADCValues, RefreshFirmwareVersion};
    } else if (type == DeviceType::VEK1585) {
        // Every group the converter's plan has, in the order of its cycle.
        order = {RefreshFirmwareVersion, RefreshStatus, RefreshAttenuator, RefreshModelNumber, RefreshSerialNumber};
    }
    for (Refresh r : order) r(ctx);
}

}  // namespace

void RefreshFirmwareVersion(Context& ctx) { OneShot(ctx, &PollMembers::mnPollIdx_FirmVer, "BV"); }
void RefreshADCValues(Context& ctx) { OneShot(ctx, &PollMembers::mnPollIdx_ADC, "BD"); }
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
    st.F_blnTempDisregardTimer = false;
    st.mbRefreshAllInProgress = true;
    EnableODUCommandButtons(ctx, false);
    try {
        if (st.mbRCUScreenShown) {
            // The RCU status, Unit A's firmware query, the RCU status again.
            st.mbForceCharPacing = false;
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
