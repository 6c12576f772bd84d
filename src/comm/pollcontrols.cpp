/*
 * Connects the operator's polling controls to the poll timer and to link establishment. The
 * handlers set flags in MainState that later passes read: F_blnStatusPoll_Auto decides whether
 * normal polling arms the timer again, and F_blnTempDisregardTimer holds polling off. Panels and
 * their controls may be null, so they are tested before use.
 */
#include "comm/pollcontrols.h"

#include "comm/refresh.h"
#include "comm/scheduler.h"
#include "core/Context.h"
#include "core/MainState.h"
#include "core/unattended.h"
#include "panels/BoosterPanel.h"
#include "panels/CommPanel.h"
#include "panels/PollPanel.h"
#include "panels/RcuPanel.h"
#include "panels/UnitScreenPanel.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>

#include <iterator>

namespace vmc {

namespace {

constexpr int kAutoPollingIntervalMs = 2000;

// The list's items in order, each with its refresh.
constexpr void (*kPollListRefreshes[])(Context&) = {
    RefreshFirmwareVersion, RefreshADCValues, RefreshAttenuator, RefreshFrequencies,
    RefreshModel,           RefreshStatus,    RefreshFixedParam, RefreshPowerCoeff,
};

// Indexes outside the table are ignored, including the -1 that a combo box gives when no item is
// selected.
void RunListItem(Context& ctx, int index) {
    if (index < 0 || index >= static_cast<int>(std::size(kPollListRefreshes))) return;
    kPollListRefreshes[index](ctx);
}

void SetEnabled(QWidget* w, bool on) {
    if (w) w->setEnabled(on);
}

}  // namespace

void chkAutoPollingEnable_Click(Context& ctx) {
    if (!ctx.st || !ctx.comm || !ctx.comm->chkAutoPollingEnable) return;
    if (ctx.comm->chkAutoPollingEnable->isChecked()) {
        ctx.st->F_blnStatusPoll_Auto = true;
        // With polling stopped no pass is due that could arm the timer, so ticking the box has to
        // start it.
        StartPollTimer(ctx, kAutoPollingIntervalMs);
    } else {
        ctx.st->F_blnStatusPoll_Auto = false;  // the next pass does not re-arm the timer
    }
}

void SetAutoPollingBox(Context& ctx, bool ticked) {
    if (ctx.comm && ctx.comm->chkAutoPollingEnable) {
        // setChecked emits nothing while blocked, so the handler runs through the direct call
        // below, even when the tick does not change.
        const QSignalBlocker quiet(ctx.comm->chkAutoPollingEnable);
        ctx.comm->chkAutoPollingEnable->setChecked(ticked);
        chkAutoPollingEnable_Click(ctx);
    } else if (ctx.st) {
        ctx.st->F_blnStatusPoll_Auto = ticked;
    }
}

void cmbPolling_click(Context& ctx) {
    if (ctx.poll && ctx.poll->cmbPolling) RunListItem(ctx, ctx.poll->cmbPolling->currentIndex());
}

void cmbPolling_Change(Context& ctx) { cmbPolling_click(ctx); }

void cmdEstablishLink_Click(Context& ctx) {
    if (!ctx.st) return;
    // SendPollQuery returns at once while this flag is set, so it is cleared before the link run
    // starts.
    ctx.st->F_blnTempDisregardTimer = false;
    EstablishingLink(ctx, true, false);
}

void CmdEstablish_Link_Click(Context& ctx) { cmdEstablishLink_Click(ctx); }

void EnableODUCommandButtons(Context& ctx, bool enable) {
    if (PollPanel* p = ctx.poll) SetEnabled(p->cmdRefreshAll, enable);
    if (UnitScreenPanel* u = ctx.unit) {
        // The casts give the different control types one pointer type for the list; SetEnabled
        // skips a control that is null.
        for (QWidget* w : {static_cast<QWidget*>(u->cmdTxFreq), static_cast<QWidget*>(u->cmdUCGainSet),
                           static_cast<QWidget*>(u->cmdRxFreq), static_cast<QWidget*>(u->cmdDCGainSet),
                           static_cast<QWidget*>(u->cmbIF), static_cast<QWidget*>(u->CmdIFFreq_Set),
                           static_cast<QWidget*>(u->frmFreqStepSelect), static_cast<QWidget*>(u->cmdSSPA),
                           static_cast<QWidget*>(u->cmdRxFqBd), static_cast<QWidget*>(u->cmdFreqRef),
                           static_cast<QWidget*>(u->cmdSetDeviceID)})
            SetEnabled(w, enable);
    }
    if (ctx.booster) SetEnabled(ctx.booster->frmBstr_Thrshld, enable);
    if (ctx.poll) SetEnabled(ctx.poll->cmdEstablishLink, enable);
    if (ctx.rcu) SetEnabled(ctx.rcu->CmdEstablish_Link, enable);
    if (ctx.unit) SetEnabled(ctx.unit->cmdCloseODUScreen, enable);
}

void tmrUserScrollTime_B4_StatusPollTimer_Timer(Context& ctx) {
    // While the flag is set the time-out does nothing and does not disable its own timer.
    if (!ctx.st || ctx.st->F_blnTempDisregardTimer) return;
    UnattendedScope unattended(ctx);  // a timer: the operator may have left the screen
    if (ctx.CloseSetPointEditors) ctx.CloseSetPointEditors();
    if (ctx.poll && ctx.poll->cmdRefreshAll) ctx.poll->cmdRefreshAll->setEnabled(true);
    // Closing the editors brings polling back only if Auto Polling is on; otherwise the poll timer
    // is disabled.
    if (Timer* t = PollTimer(ctx)) t->setEnabled(ctx.st->F_blnStatusPoll_Auto);
    if (ctx.poll && ctx.poll->tmrUserScrollTime_B4_StatusPollTimer)
        ctx.poll->tmrUserScrollTime_B4_StatusPollTimer->setEnabled(false);
}

}  // namespace vmc
