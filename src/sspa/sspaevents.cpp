#include "sspa/sspaevents.h"

#include "comm/channels.h"
#include "comm/linequeue.h"
#include "comm/refresh.h"
#include "core/Context.h"
#include "core/MainState.h"
#include "core/access.h"
#include "core/appinfo.h"
#include "core/text.h"
#include "core/variant.h"
#include "core/widgets/framechild.h"
#include "panels/BoosterPanel.h"
#include "panels/PollPanel.h"
#include "panels/UnitScreenPanel.h"
#include "platform/Platform.h"
#include "sspa/boostercommand.h"
#include "sspa/clsOduSSPA.h"
#include "sspa/clsSSPA.h"
#include "sspa/frmSSPAConfig.h"
#include "sspa/sspawindows.h"

#include <QPushButton>

#include <exception>

namespace vmc {

namespace {

// Option codes of the SSPA commands (comm/optioncodes.cpp).
constexpr int16_t kReadThresholds = 48;     // "RO"
constexpr int16_t kSetThreshold = 49;       // "PO" and SetData
constexpr int16_t kPartNo = 46;             // "BT"
constexpr int16_t kSerialNo = 47;           // "BL"
constexpr int16_t kOduPartNo = 50;          // "BT"
constexpr int16_t kOduSerialNo = 51;        // "BL"
constexpr int16_t kClearHistory = 52;       // "CH"
constexpr int16_t kLampTest = 53;           // "LT"
constexpr int16_t kDefaultThresholds = 54;  // "PL"
constexpr int16_t kFirmware = 55;           // "BV"
constexpr int16_t kAlarmMask = 56;          // "BE" and SetData

int UnitOf(int unit) { return unit == 1 ? 1 : 0; }

template <class W>
bool OnScreen(const std::array<W*, 2>& windows, int unit) {
    const W* w = windows[UnitOf(unit)];
    return w && w->OnScreen;
}

// The configuration window is open across a logout; what it sends needs the login.
bool ConfigAllowed(Context& ctx, const SSPAWindows& w, int unit, Refusal refusal = Refusal::Tell) {
    return OnScreen(w.config, unit) && RequireAccess(ctx, AccessLevel::User, refusal);
}

void SetPollTimer(Context& ctx, bool on) {
    if (ctx.poll && ctx.poll->tmrStatusPollTimer) ctx.poll->tmrStatusPollTimer->setEnabled(on);
}

bool PollTimerOn(const Context& ctx) {
    return ctx.poll && ctx.poll->tmrStatusPollTimer && ctx.poll->tmrStatusPollTimer->enabled();
}

// Unit B's window when a redundant pair addresses a unit other than Unit A.
int AddressedUnit(const MainState& st) {
    if (!st.F_blnRCUOper_Enabled) return 0;
    return Mid(VarText(st.Dest_Address_ID), 3, 1) != Mid(st.F_strODU_A_Addr, 3, 1) ? 1 : 0;
}

struct OpeningTitles {
    QString noLink;
    QString notReady;
    QString failure;
};

void Tell(Context& ctx, const QString& text, const QString& title) {
    ctx.platform->msgBox(text, MsgButtons::OK, MsgIcon::None, title);
}

// The opening procedure the three buttons share: `ready` says whether the chosen unit's model
// has its data, `open` opens that unit's window.
template <class Ready, class Open>
void OpenSSPAWindow(Context& ctx, const OpeningTitles& t, Ready ready, Open open) {
    if (!ctx.st || !ctx.platform) return;
    MainState& st = *ctx.st;
    const bool pollWasOn = PollTimerOn(ctx);
    SetPollTimer(ctx, false);
    const QString notReady = QStringLiteral("Data is not ready, please wait a moment");
    try {
        const int unit = AddressedUnit(st);
        if (st.EstablishingLinkDone == 0)
            Tell(ctx, notReady, t.noLink);
        else if (!ready(unit))
            Tell(ctx, notReady, t.notReady);
        else
            open(unit);
    } catch (const std::exception& e) {
        Tell(ctx, QStringLiteral("Error ") + QString::fromLocal8Bit(e.what()), t.failure);
    } catch (...) {
        Tell(ctx, QStringLiteral("Error"), t.failure);
    }
    SetPollTimer(ctx, pollWasOn);
}

// The window of a unit shows that unit's model: the current one changes with every booster
// reply, and in a redundant pair the last reply may have come from the other unit. Not before
// the SSPA has answered at all.
bool IndoorReady(const Context& ctx, int unit) {
    const clsSSPA* m = ctx.mobjCurSSPA ? ctx.mobjSSPAUnit[unit] : nullptr;
    return m && m->IsDataReady();
}

template <class W, class M>
void ShowStatusWindow(W* w, M* model) {
    if (!w) return;
    w->SetSSPA(model);
    ShowInFront(w);  // also a window open already, behind others
    w->ShowInfo();
}

// Runs an event's routine through the line: at once when the line is free, else as soon as
// the exchange in progress has returned.
template <class W, class Signal>
void Relay(Context& ctx, const SSPAWindows& windows, W* w, Signal signal, int unit,
           void (*routine)(Context&, const SSPAWindows&, int)) {
    if (!w) return;
    QObject::connect(
        w, signal, w, [&ctx, windows, unit, routine] { OnLine(ctx, [&ctx, windows, unit, routine] { routine(ctx, windows, unit); }); },
        Qt::DirectConnection);
}

}  // namespace

void SSPAConfig_ClearAlarmHistory(Context& ctx, const SSPAWindows& w, int unit) {
    if (!ConfigAllowed(ctx, w, unit)) return;
    SendBoosterCommand(ctx, kClearHistory, true);
    RefreshStatus(ctx);  // whatever the send gave
}

void SSPAConfig_LampTest(Context& ctx, const SSPAWindows& w, int unit) {
    if (!ConfigAllowed(ctx, w, unit)) return;
    SendBoosterCommand(ctx, kLampTest, true);
}

// The payload the window left is sent: its model becomes the current one, whichever booster
// answered last.
void TakePayloadOf(Context& ctx, const SSPAWindows& w, int unit) {
    if (clsSSPA* m = w.config[UnitOf(unit)]->SSPA()) ctx.mobjCurSSPA = m;
}

void SSPAConfig_SetAlarmMask(Context& ctx, const SSPAWindows& w, int unit) {
    if (!ConfigAllowed(ctx, w, unit)) return;
    TakePayloadOf(ctx, w, unit);
    SendBoosterCommand(ctx, kAlarmMask, true);
}

void SSPAConfig_SetToDefaultThresh(Context& ctx, const SSPAWindows& w, int unit) {
    if (!ConfigAllowed(ctx, w, unit)) return;
    SendBoosterCommand(ctx, kDefaultThresholds, true);
    SendBoosterCommand(ctx, kReadThresholds, false);  // whatever the first gave
}

void SSPAConfig_GetThreshValues(Context& ctx, const SSPAWindows& w, int unit) {
    // A read-back the window asks for itself: refused without a word.
    if (!ConfigAllowed(ctx, w, unit, Refusal::Silent)) return;
    SendBoosterCommand(ctx, kReadThresholds, false);
    if (OnScreen(w.config, unit)) w.config[UnitOf(unit)]->ShowThresh();
}

void SSPAConfig_SetThreshValues(Context& ctx, const SSPAWindows& w, int unit) {
    if (!ConfigAllowed(ctx, w, unit)) return;
    TakePayloadOf(ctx, w, unit);
    if (SendBoosterCommand(ctx, kSetThreshold, true)) SendBoosterCommand(ctx, kReadThresholds, false);
}

void SSPAStatus_GetPartNo(Context& ctx, const SSPAWindows& w, int unit) {
    if (OnScreen(w.status, unit)) SendBoosterCommand(ctx, kPartNo, false);
}

void SSPAStatus_GetSerialNo(Context& ctx, const SSPAWindows& w, int unit) {
    if (OnScreen(w.status, unit)) SendBoosterCommand(ctx, kSerialNo, false);
}

void SSPAStatus_GetFirmwareVersion(Context& ctx, const SSPAWindows& w, int unit) {
    if (OnScreen(w.status, unit)) SendBoosterCommand(ctx, kFirmware, false);
}

void OduSSPAStatus_GetPartNo(Context& ctx, const SSPAWindows& w, int unit) {
    if (OnScreen(w.oduStatus, unit)) SendBoosterCommand(ctx, kOduPartNo, false);
}

void OduSSPAStatus_GetSerialNo(Context& ctx, const SSPAWindows& w, int unit) {
    if (OnScreen(w.oduStatus, unit)) SendBoosterCommand(ctx, kOduSerialNo, false);
}

void cmdSSPAConfig_Click(Context& ctx, const SSPAWindows& w) {
    OpenSSPAWindow(
        ctx, {QStringLiteral("SSPA config"), AppTitle(), QStringLiteral("Config SSPA")},
        [&ctx](int unit) { return IndoorReady(ctx, unit); },
        [&ctx, &w](int unit) {
            frmSSPAConfig* f = w.config[unit];
            if (!f) return;
            f->SetSSPA(ctx.mobjSSPAUnit[unit]);
            f->Show();
            // From the window's own title, also when it was open already.
            f->setWindowTitle(frmSSPAConfig::Caption() + QStringLiteral(" - ID: ") +
                              TranslateDriverID_2_EqvBstrID(*ctx.st, VarText(ctx.st->Dest_Address_ID), true));
            f->ShowInfo();
        });
}

void cmdSSPAStatus_Click(Context& ctx, const SSPAWindows& w) {
    OpenSSPAWindow(
        ctx, {QStringLiteral("Booster status"), AppTitle(), QStringLiteral("SSPA status")},
        [&ctx](int unit) { return IndoorReady(ctx, unit); },
        [&ctx, &w](int unit) { ShowStatusWindow(w.status[unit], ctx.mobjSSPAUnit[unit]); });
}

void cmdBst40wDetails_Click(Context& ctx, const SSPAWindows& w) {
    OpenSSPAWindow(
        ctx, {QStringLiteral("Booster status"), QStringLiteral("Booster Status"), QStringLiteral("Booster status")},
        [&ctx](int unit) {
            // Not before the outdoor SSPA has answered at all.
            const clsOduSSPA* m = ctx.mobjCurOduSSPA ? ctx.mobjOduSSPAUnit[unit] : nullptr;
            return m && m->IsDataReady();
        },
        [&ctx, &w](int unit) { ShowStatusWindow(w.oduStatus[unit], ctx.mobjOduSSPAUnit[unit]); });
}

void ConnectSSPAWindows(Context& ctx, const SSPAWindows& w) {
    for (int unit = 0; unit < 2; ++unit) {
        frmSSPAConfig* c = w.config[unit];
        Relay(ctx, w, c, &frmSSPAConfig::ClearAlarmHistory, unit, SSPAConfig_ClearAlarmHistory);
        Relay(ctx, w, c, &frmSSPAConfig::LampTest, unit, SSPAConfig_LampTest);
        Relay(ctx, w, c, &frmSSPAConfig::SetAlarmMask, unit, SSPAConfig_SetAlarmMask);
        Relay(ctx, w, c, &frmSSPAConfig::SetToDefaultThresh, unit, SSPAConfig_SetToDefaultThresh);
        Relay(ctx, w, c, &frmSSPAConfig::GetThreshValues, unit, SSPAConfig_GetThreshValues);
        Relay(ctx, w, c, &frmSSPAConfig::SetThreshValues, unit, SSPAConfig_SetThreshValues);
        frmSSPAStatus* s = w.status[unit];
        Relay(ctx, w, s, &frmSSPAStatus::GetPartNo, unit, SSPAStatus_GetPartNo);
        Relay(ctx, w, s, &frmSSPAStatus::GetSerialNo, unit, SSPAStatus_GetSerialNo);
        Relay(ctx, w, s, &frmSSPAStatus::GetFirmwareVersion, unit, SSPAStatus_GetFirmwareVersion);
        frmOduSSPAStatus* o = w.oduStatus[unit];
        Relay(ctx, w, o, &frmOduSSPAStatus::GetPartNo, unit, OduSSPAStatus_GetPartNo);
        Relay(ctx, w, o, &frmOduSSPAStatus::GetSerialNo, unit, OduSSPAStatus_GetSerialNo);
        // Its firmware and threshold requests have no answer here.
    }
    if (ctx.unit) {
        QObject::connect(ctx.unit->cmdSSPAConfig, &QPushButton::clicked, ctx.unit->cmdSSPAConfig,
                         [&ctx, w] { cmdSSPAConfig_Click(ctx, w); });
        QObject::connect(ctx.unit->cmdSSPAStatus, &QPushButton::clicked, ctx.unit->cmdSSPAStatus,
                         [&ctx, w] { cmdSSPAStatus_Click(ctx, w); });
    }
    if (ctx.booster)
        QObject::connect(ctx.booster->cmdBst40wDetails, &QPushButton::clicked, ctx.booster->cmdBst40wDetails,
                         [&ctx, w] { cmdBst40wDetails_Click(ctx, w); });
}

}  // namespace vmc
