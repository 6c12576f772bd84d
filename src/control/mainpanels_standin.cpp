// TEMPORARY stand-in: EnableMainPanels arrives with the RCU display and replaces this file;
// until then the poll step calls this one, which does what the panels need and nothing more.
#include "control/mainpanels.h"

#include "core/Context.h"
#include "panels/BoosterPanel.h"
#include "panels/CommPanel.h"
#include "panels/PollPanel.h"
#include "panels/RcuPanel.h"
#include "panels/UnitScreenPanel.h"

#include <QCheckBox>
#include <QFrame>
#include <QGroupBox>
#include <QPushButton>

namespace vmc {

void EnableMainPanels(Context& ctx, bool enable) {
    auto set = [enable](QWidget* w) {
        if (w) w->setEnabled(enable);
    };
    if (RcuPanel* r = ctx.rcu) {
        for (QWidget* w : {static_cast<QWidget*>(r->Fra_Monitor_Panel), static_cast<QWidget*>(r->Fra_Control_Panel),
                           static_cast<QWidget*>(r->Fra_Ctrl_Buttons), static_cast<QWidget*>(r->Pict_RCU_Display),
                           static_cast<QWidget*>(r->cmdInit_ODU_AB_Addrs), static_cast<QWidget*>(r->CmdEstablish_Link)})
            set(w);
    }
    if (ctx.comm) set(ctx.comm->chkAutoPollingEnable);
    if (ctx.poll) {
        set(ctx.poll->cmdEstablishLink);
        set(ctx.poll->cmdRefreshAll);
    }
    if (ctx.unit) set(ctx.unit->cmdCloseODUScreen);
    if (ctx.booster) set(ctx.booster->frmBstr_Thrshld);
    if (enable && ctx.rcu && ctx.rcu->picRCUFrame) {
        ctx.rcu->picRCUFrame->repaint();
        ctx.rcu->picRCUFrame->raise();
    }
}

}  // namespace vmc
