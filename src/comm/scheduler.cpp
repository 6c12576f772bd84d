#include "comm/scheduler.h"

#include "comm/linequeue.h"
#include "comm/pollplans.h"
#include "comm/pollstep.h"
#include "core/Context.h"
#include "core/MainState.h"
#include "core/delay.h"
#include "core/unattended.h"
#include "core/variant.h"
#include "models/devicetypes.h"
#include "models/familycaps.h"
#include "panels/CommPanel.h"
#include "panels/PollPanel.h"
#include "platform/Platform.h"

#include <QPushButton>

namespace vmc {

namespace {

constexpr int kLinkStartMs = 500;
constexpr char kPollTick[] = "poll tick";  // the name a kept tick waits under

// What one pass of PollStep put on the line.
struct Pass {
    Context& ctx;
    int exchanges = 0;
    int16_t step = 0;  // the step the pass stood for (CKWF's link establishment: the last)
    void query() {
        ++exchanges;
        SendPollQuery(ctx);
    }
};

// The booster or SSPA of the unit gets its query for step `step`; the cycle is put back to
// that step first, so a successful booster exchange leaves it one step on, as the unit's own
// did.
// A null command leaves mstrBoosterCommand as it is.
void BoosterPoll(Pass& pass, const char* command, int16_t step, int16_t rcuPosition) {
    Context& ctx = pass.ctx;
    MainState& st = *ctx.st;
    StopPollTimer(ctx);
    st.mnPollIndex = step;
    st.mnRCUPollIndex = rcuPosition;
    st.mbSSPAProtocolMode = true;
    st.mbForceCharPacing = true;
    if (command) st.mstrBoosterCommand = QString::fromLatin1(command);
    pass.query();
    st.mbSSPAProtocolMode = false;
}

void RearmWhenAuto(Context& ctx) {
    if (ctx.st->F_blnStatusPoll_Auto) StartPollTimer(ctx, ctx.st->mnStatusPollInterval);
}

// The cycle's own step on, wrapping past the last step.
void NextStepWrapped(MainState& st) {
    ++st.mnPollIndex;
    if (st.mnPollIndex > LastPollStep(st)) st.mnPollIndex = FirstPollStep(st);
}

// The RCU status for the LNB's downlink state, asked as the RCU screen's position 0 would.
void PollLnbThroughRcu(Pass& pass, int16_t step) {
    Context& ctx = pass.ctx;
    MainState& st = *ctx.st;
    StopPollTimer(ctx);
    const int16_t keptIndex = st.mnPollIndex;
    const bool keptShown = st.mbRCUScreenShown;
    st.mnPollIndex = step;
    st.mbRCUScreenShown = true;
    st.mbForceCharPacing = true;
    st.mnRCUPollIndex = 0;
    pass.query();
    st.mbRCUScreenShown = keptShown;
    st.mnPollIndex = keptIndex;
}

// Nothing on the line to poll: a booster-only installation without its booster, or with it
// but not under M&C, and no LNB under M&C.
bool NothingToPoll(const MainState& st) {
    return st.mstrDeviceProtocolType == DeviceType::None && !st.F_blnBoosterWithMC && !st.F_blnLNBWithMC;
}

// A pass that put nothing on the line must not leave polling dead: no exchange ended it, so
// nothing else re-arms the timer or ends link establishment. While link establishment runs it
// goes on at its pace, or ends: at the plan's last step as an exchange there would end it, or
// as failed when there is nothing on the line to link with.
void AfterPassWithoutExchange(Context& ctx, int16_t step) {
    MainState& st = *ctx.st;
    Timer* t = PollTimer(ctx);
    if (!t || t->enabled()) return;  // the pass's own rule has re-armed it
    if (st.mbEstablishingLinkMode) {
        if (NothingToPoll(st)) return EstablishingLink(ctx, false, true);
        if (!st.mbRCUScreenShown && step >= LastPollStep(st)) return LinkRunComplete(ctx);
        StartPollTimer(ctx, 200);
    } else if (st.F_blnStatusPoll_Auto) {  // with it off the timer stops after each pass
        StartPollTimer(ctx, st.mnStatusPollInterval);
    }
}

void RunPollStep(Pass& pass) {
    Context& ctx = pass.ctx;
    MainState& st = *ctx.st;
    StopPollTimer(ctx);
    int16_t a = st.mnPollIndex;
    const int16_t position = st.mnRCUPollIndex;
    const QString& type = st.mstrDeviceProtocolType;

    if (type != DeviceType::None && !st.mbSSPAProtocolMode) {
        // During link establishment a CKWF unit without a booster under M&C answers only its
        // first step; the rest of the plan counts as read. On the RCU screen the position
        // decides what is asked, the pair's status queries among it.
        if (type == DeviceType::CKWF && st.mbEstablishingLinkMode && a != FirstPollStep(st) &&
            !st.F_blnBoosterWithMC && !st.mbRCUScreenShown) {
            a = LastPollStep(st);
        } else {
            pass.query();
        }
    }
    pass.step = a;

    if (st.F_blnLNBWithMC && !st.mbRCUScreenShown) {
        if (a == PlanStep(st, st.mnPollIdx_Status))
            PollLnbThroughRcu(pass, a);
        else
            RearmWhenAuto(ctx);
    }

    if (!st.F_blnBoosterWithMC) return;

    if (st.mbRCUScreenShown) {
        if (position == 1 || position == 2) return BoosterPoll(pass, "BV", PlanStep(st, st.mnPollIdx_Status), position);
        if (position == 4 || position == 5) {
            // The indoor SSPA's rotation (power, attenuation, part number) runs at the firmware
            // positions, which it has no answer for: the status asked every cycle leaves it
            // where it was, or the rotation would start again before it reached the part number.
            const int16_t rotationA = st.mnBoosterPollingIndex, rotationB = st.mnBoosterPollingIndex_B;
            BoosterPoll(pass, "BS", PlanStep(st, st.mnPollIdx_Status), position);
            if (st.menBoosterModel == BoosterIndoorRackSSPA && type != DeviceType::None) {
                st.mnBoosterPollingIndex = rotationA;
                st.mnBoosterPollingIndex_B = rotationB;
            }
            return;
        }
        RearmWhenAuto(ctx);
        if (type != DeviceType::None) return;
        // SSPAs only: the RCU status positions move the cycle on by themselves.
        NextStepWrapped(st);
        ++st.mnRCUPollIndex;
        if (st.mnRCUPollIndex == 1) st.mbForceCharPacing = false;
        StartPollTimer(ctx, 200);
        return;
    }

    if (st.menBoosterModel == BoosterPlain && a == 3) a = 4;
    if (a == PlanStep(st, st.mnPollIdx_Freq)) {
        if (st.menBoosterModel == BoosterIndoorRackSSPA || st.menBoosterModel == BoosterOutdoorSSPA)
            BoosterPoll(pass, "RF", a, position);
    } else if (a == PlanStep(st, st.mnPollIdx_Status)) {
        BoosterPoll(pass, "BS", a, position);
    } else if (a == PlanStep(st, st.mnPollIdx_FirmVer)) {
        BoosterPoll(pass, "BV", a, position);
    } else if (a == PlanStep(st, st.mnPollIdx_Attn)) {
        BoosterPoll(pass, nullptr, a, position);  // the rotating index, or a refresh's command
    } else if (a == PlanStep(st, st.mnPollIdx_ADC)) {
        BoosterPoll(pass, "BD", a, position);
    } else if (a == FirstPollStep(st)) {
        if (type == DeviceType::FCKWF) BoosterPoll(pass, "BS", PlanStep(st, st.mnPollIdx_Status), position);
    } else {
        RearmWhenAuto(ctx);
        if (Caps(type).boosterStepWraps) NextStepWrapped(st);
    }

    if (st.mbEstablishingLinkMode) StartPollTimer(ctx, 200);
}

void RunPollStepSimple(Context& ctx) {
    MainState& st = *ctx.st;
    StopPollTimer(ctx);
    // On the RCU screen the poll step's sub-cycle moves the position on, so the pair's
    // firmware and status are both read, Unit B's as well as Unit A's.
    if (st.mbRCUScreenShown) st.mnPollIndex = PlanStep(st, st.mnPollIdx_Status);
    SendPollQuery(ctx);
    if (st.mbEstablishingLinkMode)
        StartPollTimer(ctx);
    else
        RearmWhenAuto(ctx);
}

void StartLink(Context& ctx, bool keepRcuPosition) {
    MainState& st = *ctx.st;
    // A restart while a run is under way keeps the interval that was in force before it.
    const bool running = st.mbEstablishingLinkMode;
    st.mbEstablishingLinkMode = true;
    if (st.mbRCUScreenShown && st.F_blnRCUOper_Enabled) {
        st.mnPollIndex = PlanStep(st, st.mnPollIdx_Status);
        st.mbForceCharPacing = false;
        st.mbRCUReplySeen = false;
        if (!keepRcuPosition) st.mnRCUPollIndex = 0;
    } else {
        st.mnPollIndex = FirstPollStep(st);
    }
    if (Timer* t = PollTimer(ctx)) {
        if (!running) st.Original_StatusPollInterval = t->interval();
        t->setInterval(kLinkStartMs);
        t->setEnabled(true);
    }
    if (ctx.poll && ctx.poll->cmdRefreshAll) ctx.poll->cmdRefreshAll->setEnabled(false);
    st.mnLinkRetryCount = 0;
    st.mbLinkRunBroken = false;
}

void EndLink(Context& ctx, bool failed) {
    MainState& st = *ctx.st;
    st.mnPollIndex = FirstPollStep(st);
    if (Timer* t = PollTimer(ctx)) {
        const std::optional<double> before = VarNumber(st.Original_StatusPollInterval);
        if (before && *before > 0 && *before <= 65535) t->setInterval(static_cast<int>(*before));
        t->setEnabled(st.F_blnStatusPoll_Auto);
    }
    CommPanel* c = ctx.comm;
    if (c) SetStatusText(*c, failed ? QStringLiteral("Establishing Link...Failed") : QStringLiteral("Establishing Link...Done"));
    if (!failed && ctx.poll && ctx.poll->cmdRefreshAll) ctx.poll->cmdRefreshAll->setText(QStringLiteral("Refresh"));
    st.mbEstablishingLinkMode = false;
    st.EstablishingLinkDone = failed ? 0 : 1;
    if (PollPanel* pp = ctx.poll) {
        if (pp->cmdEstablishLink) {
            pp->cmdEstablishLink->setVisible(failed);
            pp->cmdEstablishLink->setEnabled(failed);
        }
        if (pp->cmdRefreshAll) {
            pp->cmdRefreshAll->setVisible(!failed);
            pp->cmdRefreshAll->setEnabled(!failed);
        }
    }
    if (c) ShowStatus(*c, true);
    delay(*ctx.platform, 0.5);
    if (c) ShowStatus(*c, false);
    st.mnLinkRetryCount = 0;
    st.mbLinkRunBroken = false;
}

void RunLink(Context& ctx, bool enabling, bool failed, bool keepRcuPosition) {
    if (!ctx.st || !ctx.platform) return;
    try {
        if (enabling)
            StartLink(ctx, keepRcuPosition);
        else
            EndLink(ctx, failed);
    } catch (...) {
    }
}

}  // namespace

Timer* PollTimer(Context& ctx) { return ctx.poll ? ctx.poll->tmrStatusPollTimer.get() : nullptr; }

void StopPollTimer(Context& ctx) {
    if (Timer* t = PollTimer(ctx)) t->setEnabled(false);
}

void StartPollTimer(Context& ctx, std::optional<int> intervalMs) {
    Timer* t = PollTimer(ctx);
    if (!t) return;
    if (intervalMs) t->setInterval(*intervalMs);
    t->setEnabled(true);
}

void tmrStatusPollTimer_Timer(Context& ctx) {
    if (!ctx.st) return;
    if (ctx.st->mstrDeviceProtocolType == DeviceType::VEK1585)
        PollStepSimple(ctx);
    else
        PollStep(ctx);
}

void OnPollTimerTick(Context& ctx) {
    if (!ctx.st || ctx.st->F_blnTempDisregardTimer) return;
    OnLine(
        ctx,
        [&ctx] {
            UnattendedScope unattended(ctx);
            tmrStatusPollTimer_Timer(ctx);
        },
        kPollTick);
}

void PollStep(Context& ctx) {
    if (!ctx.st || !ctx.platform || ctx.st->F_blnTempDisregardTimer) return;
    Pass pass{ctx};
    try {
        RunPollStep(pass);
        if (pass.exchanges == 0) AfterPassWithoutExchange(ctx, pass.step);
    } catch (...) {
    }
}

void PollStepSimple(Context& ctx) {
    if (!ctx.st || !ctx.platform || ctx.st->F_blnTempDisregardTimer) return;
    try {
        RunPollStepSimple(ctx);
    } catch (...) {
    }
}

void EstablishingLink(Context& ctx, bool Enabling, bool L_blnReplaceRefreshWith_ReEstablish) {
    if (!ctx.st) return;
    if (ctx.st->mstrDeviceProtocolType == DeviceType::VEK1585)
        EstablishingLinkVEK1585(ctx, Enabling, L_blnReplaceRefreshWith_ReEstablish);
    else
        EstablishingLink754(ctx, Enabling, L_blnReplaceRefreshWith_ReEstablish);
}

void EstablishingLink754(Context& ctx, bool Enabling, bool L_blnReplaceRefreshWith_ReEstablish) {
    RunLink(ctx, Enabling, L_blnReplaceRefreshWith_ReEstablish, false);
}

// Link establishment of a VEK1585 unit leaves the RCU position where the cycle had it.
void EstablishingLinkVEK1585(Context& ctx, bool Enabling, bool L_blnReplaceRefreshWith_ReEstablish) {
    RunLink(ctx, Enabling, L_blnReplaceRefreshWith_ReEstablish, true);
}

}  // namespace vmc
