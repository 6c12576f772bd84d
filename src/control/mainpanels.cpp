// The RCU screen's panels and the way back to it.
#include "control/mainpanels.h"

#include "core/Context.h"
#include "core/MainState.h"
#include "panels/BoosterPanel.h"
#include "panels/CommPanel.h"
#include "panels/PollPanel.h"
#include "panels/RcuPanel.h"
#include "panels/UnitScreenPanel.h"

#include <QCheckBox>
#include <QFrame>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <initializer_list>

namespace vmc {

namespace {

// Taking the setter as a member pointer lets one loop serve both enabling and showing; null
// widgets are skipped.
void SetEach(std::initializer_list<QWidget*> widgets, void (QWidget::*set)(bool), bool on) {
    for (QWidget* w : widgets)
        if (w) (w->*set)(on);
}

}  // namespace

// Each panel is tested on its own, so the call works with only some of them created.
void EnableMainPanels(Context& ctx, bool enable) {
    const auto setEnabled = &QWidget::setEnabled;
    if (RcuPanel* r = ctx.rcu)
        SetEach({r->Fra_Monitor_Panel, r->Fra_Control_Panel, r->Fra_Ctrl_Buttons, r->Pict_RCU_Display,
                 r->cmdInit_ODU_AB_Addrs, r->CmdEstablish_Link},
                setEnabled, enable);
    if (ctx.comm) SetEach({ctx.comm->chkAutoPollingEnable}, setEnabled, enable);
    if (ctx.poll) SetEach({ctx.poll->cmdEstablishLink, ctx.poll->cmdRefreshAll}, setEnabled, enable);
    if (ctx.unit) SetEach({ctx.unit->cmdCloseODUScreen}, setEnabled, enable);
    if (ctx.booster) SetEach({ctx.booster->frmBstr_Thrshld}, setEnabled, enable);
    // Disabling skips this, so the stacking order changes only when the panels come back.
    if (enable && ctx.rcu && ctx.rcu->picRCUFrame) {
        ctx.rcu->picRCUFrame->update();  // painted once with the enabled panels, in the next turn
        ctx.rcu->picRCUFrame->raise();
    }
}

// The two groups always get opposite values, so the boxes and the controls replace each other.
void ShowRCUSwitchControls(Context& ctx, bool visible) {
    RcuPanel* r = ctx.rcu;
    if (!r) return;
    const auto setVisible = &QWidget::setVisible;
    SetEach({r->TxtSwitchMode, r->TxtTxActivePath, r->TxtRxActivePath}, setVisible, !visible);
    // The option buttons are listed besides their frames because Qt keeps an explicitly hidden
    // child hidden even when its parent is shown again.
    SetEach({r->cmdInit_ODU_AB_Addrs, r->Fra_Tx_Activate, r->Fra_Rx_Activate, r->Fra_Mode, r->Opt_AutoMan_Mode_A,
             r->Opt_AutoMan_Mode_M, r->Opt_TxATxB_A, r->Opt_TxATxB_B, r->Opt_RxARxB_A, r->Opt_RxARxB_B},
            setVisible, visible);
}

void cmdCloseODUScreen_Click(Context& ctx) {
    if (!ctx.st) return;
    MainState& st = *ctx.st;
    // Both members are set before the callbacks, since the screen setup is handed their new
    // values. A callback that is not set is skipped, and the state still changes.
    st.mbRCUScreenShown = true;
    st.mstrDeviceProtocolType = st.F_strRCUControlled_DeviceType;
    if (ctx.Config_DeviceScreen) ctx.Config_DeviceScreen(st.mstrDeviceProtocolType, st.mbRCUScreenShown);
    if (ctx.EstablishingLink) ctx.EstablishingLink(true, false);
    // Raised only after both callbacks have returned; set earlier, it would already be in force
    // while the new link establishment is being started.
    st.mbTerminateTX = true;  // an exchange still waiting for the unit gives up
}

}  // namespace vmc
