/*
 * Switches a unit's SSPA on or off at once, or on after a count-down kept in one of two slots.
 * Each slot in MainState holds an address, an active flag and a tick count, and one timer on the
 * unit screen serves both. A start fills a slot and enables the timer; its tick handler counts the
 * slots down and sends the switch-on through the same routine as an immediate command. The single
 * label shows only the count-down of the unit currently addressed.
 */
#include "control/sspadelay.h"

#include "comm/builder.h"
#include "comm/refresh.h"
#include "core/Context.h"
#include "core/MainState.h"
#include "core/text.h"
#include "core/unattended.h"
#include "core/variant.h"
#include "models/devicetypes.h"
#include "panels/UnitScreenPanel.h"
#include "platform/Platform.h"

#include <QLabel>

namespace vmc {

namespace {

constexpr int kSlots = 2;  // slots 1 and 2; element 0 is not used

// The label keeps its caption up to the first ":" and shows the time on the next line.
void SetCountdownText(Context& ctx, const QString& timePart) {
    // The unit screen is not tested for null here, so a caller has to do that first.
    QLabel* l = ctx.unit->lblDelayCountDown_Indicator;
    const QString caption = l->text();
    // The previous time stands behind the colon, so each call replaces it instead of adding to it.
    l->setText(Left(caption, InStrText(1, caption, QStringLiteral(":"))) + QLatin1Char('\r') + timePart);
}

void HideLabel(Context& ctx) {
    if (ctx.unit) ctx.unit->lblDelayCountDown_Indicator->hide();
}

bool AnyActive(const MainState& st) {
    for (int slot = 1; slot <= kSlots; ++slot)
        if (st.mbSSPADelayActive[slot]) return true;
    return false;
}

// The exit question warns while any slot counts, whichever unit was started or stopped last.
void NoteProgress(MainState& st) { st.F_blnSSPA_DelayOn_CountDown_InProgress = AnyActive(st); }

Timer* DelayTimer(Context& ctx) { return ctx.unit ? ctx.unit->tmrSSPADelayTxOnTimer.get() : nullptr; }

// The switch-on of one slot, addressed at the slot's unit for its sends only.
bool SwitchOn(Context& ctx, const QString& address) {
    MainState& st = *ctx.st;
    const QVariant addressed = st.Dest_Address_ID;
    st.Dest_Address_ID = address;
    bool result = false;
    try {
        result = SwitchSSPA(ctx, 2);
    } catch (...) {
    }
    // Reached after an exception too, so the unit on screen stays the addressed one; a send that
    // threw counts as failed.
    st.Dest_Address_ID = addressed;
    return result;
}

}  // namespace

bool SwitchSSPA(Context& ctx, int16_t code) {
    if (!ctx.st) return false;
    MainState& st = *ctx.st;
    bool result = true;
    if (st.mstrDeviceProtocolType != DeviceType::None) {
        const bool saved = st.mbSSPAProtocolMode;
        st.mbSSPAProtocolMode = false;
        result = GenerateAndTransmit_Codes(ctx, code, 0);
        st.mbSSPAProtocolMode = saved;
    }
    // The booster gets its command even when the unit's own failed, but success needs both.
    if (st.F_blnBoosterWithMC) {
        st.mbSSPAProtocolMode = true;
        const bool booster = GenerateAndTransmit_Codes(ctx, code, 0);
        st.mbSSPAProtocolMode = false;
        result = result && booster;
    }
    return result;
}

void StartStopSSPADelayOn(Context& ctx, bool start, int16_t minutes) {
    if (!ctx.st) return;
    // Only a start is held to the range; a stop ignores the minutes, and its caller passes 0.
    if (start && (minutes < 1 || minutes > kMaxSSPADelayMinutes)) return;
    MainState& st = *ctx.st;
    const QString unit = VarText(st.Dest_Address_ID);
    if (start) {
        int taken = 0;
        // A slot that already carries this address is reused, active or not, so a second start
        // restarts the count and a unit never holds both slots.
        for (int slot = 1; slot <= kSlots && !taken; ++slot)
            if (st.mstrSSPADelayAddr[slot] == unit) taken = slot;
        for (int slot = 1; slot <= kSlots && !taken; ++slot) {
            if (!st.mbSSPADelayActive[slot]) {
                taken = slot;
                st.mstrSSPADelayAddr[slot] = unit;
            }
        }
        if (taken) {
            st.mbSSPADelayActive[taken] = true;
            // The tick that finds zero does the switching, hence the minus 1: 1 minute gives 5,
            // five ticks count down to 0 and the sixth switches on after 60 seconds.
            st.mnSSPADelayTicks[taken] = static_cast<int16_t>(minutes * 6 - 1);
            if (ctx.unit) {
                SetCountdownText(ctx, QString::number(minutes) + QStringLiteral(" Min"));
                ctx.unit->lblDelayCountDown_Indicator->show();
            }
        }
    } else {
        for (int slot = 1; slot <= kSlots; ++slot) {
            if (st.mstrSSPADelayAddr[slot] == unit) {
                // The address stays in the slot; only the active flag decides whether another unit
                // may take it.
                st.mbSSPADelayActive[slot] = false;
                HideLabel(ctx);
            }
        }
    }
    if (Timer* t = DelayTimer(ctx)) t->setEnabled(AnyActive(st));
    NoteProgress(st);
}

void tmrSSPADelayTxOnTimer_Timer(Context& ctx) {
    UnattendedScope unattended(ctx);
    if (!ctx.st) return;
    MainState& st = *ctx.st;
    if (Timer* t = DelayTimer(ctx)) t->setEnabled(false);
    bool counting = false;
    bool last = false;
    for (int slot = 1; slot <= kSlots; ++slot) {
        if (!st.mbSSPADelayActive[slot]) continue;
        const QString address = st.mstrSSPADelayAddr[slot];
        const bool shown = address == VarText(st.Dest_Address_ID);
        if (st.mnSSPADelayTicks[slot] > 0) {
            --st.mnSSPADelayTicks[slot];
            if (shown) ShowSSPADelayCountdown(ctx, st.mnSSPADelayTicks[slot]);
            counting = true;
            continue;
        }
        // No keystroke goes to the active window first: whatever window that is, it is not ours
        // to type into.
        if (shown) HideLabel(ctx);
        last = SwitchOn(ctx, address);
        // The slot is released whether or not the send succeeded, so a failed switch-on is not
        // tried again.
        st.mbSSPADelayActive[slot] = false;
    }
    if (last) RefreshStatus(ctx);
    if (counting)
        if (Timer* t = DelayTimer(ctx)) t->setEnabled(true);
    NoteProgress(st);
}

void StopAllDelaySSPAON_Oper(Context& ctx) {
    if (!ctx.st) return;
    if (Timer* t = DelayTimer(ctx)) t->setEnabled(false);
    for (int slot = 1; slot <= kSlots; ++slot) ctx.st->mbSSPADelayActive[slot] = false;
    HideLabel(ctx);
    ctx.st->F_blnSSPA_DelayOn_CountDown_InProgress = false;
}

void ShowSSPADelayCountdown(Context& ctx, int16_t ticks) {
    if (!ctx.unit) return;
    QString time;
    if (const int minutes = ticks / 6; minutes > 0) time = QString::number(minutes) + QStringLiteral(" Min ");
    // The 10 added seconds are the tick still to come at zero: 10 ticks show as "1 Min 50 Sec", 0
    // as "10 Sec".
    time += QString::number((ticks % 6) * 10 + 10) + QStringLiteral(" Sec");
    SetCountdownText(ctx, time);
    ctx.unit->lblDelayCountDown_Indicator->show();
}

void ShowSSPADelayOfUnitShown(Context& ctx) {
    if (!ctx.unit || !ctx.st) return;
    MainState& st = *ctx.st;
    // Hidden first, so a unit without an active count-down does not keep the other unit's time on
    // screen.
    HideLabel(ctx);
    const QString shown = VarText(st.Dest_Address_ID);
    for (int slot = 1; slot <= kSlots; ++slot)
        if (st.mstrSSPADelayAddr[slot] == shown && st.mbSSPADelayActive[slot])
            ShowSSPADelayCountdown(ctx, st.mnSSPADelayTicks[slot]);
}

}  // namespace vmc
