#include "panels/MainPanels.h"

#include "core/Context.h"
#include "core/colors.h"
#include "core/widgets/Designer.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>

namespace vmc {

namespace {

// The serial line's controls in the frames where the window shows them.
void placeCommControls(CommPanel& c, UnitScreenPanel& u, RcuPanel& r) {
    Reparent(c.chkAutoPollingEnable, u.frmCommStatus, {15, 330, 1365, 255});
    Reparent(c.shpDataSend, u.frmCommStatus, {150, 697, 180, 180});
    Reparent(c.shpDataReceive, u.frmCommStatus, {150, 997, 180, 180});

    Reparent(c.lblODUCommSts, u.frmDisplay, {60, 750, 1935, 255});
    Reparent(c.txtStatus, u.frmDisplay, {2070, 450, 2370, 900});
    c.txtStatus->setEnabled(false);  // locked: it only shows what an operation does

    Reparent(c.frmDialUpStatusLED, u.frmAntPic, {45, 90, 720, 540});
    Reparent(c.shpDialupTx_LED, c.frmDialUpStatusLED, {60, 120, 120, 120});
    Reparent(c.shpDialupRx_LED, c.frmDialUpStatusLED, {60, 330, 120, 120});
    Reparent(u.lblDialupTx_LED, c.frmDialUpStatusLED, {210, 90, 300, 195});
    Reparent(u.lblDialupRx_LED, c.frmDialUpStatusLED, {210, 300, 300, 195});

    QWidget* mimic = r.Pict_RCU_Display;
    c.LinPC_Connection->setParent(mimic);
    SetLineTwips(c.LinPC_Connection, 1005, 1080, 1605, 1080);
    c.LinPC_Connection->setBorderColor(kGrey);
    c.LinPC_Connection->show();
    Reparent(c.LblActivate_ODU_A, mimic, {1905, 240, 1425, 375});
    Reparent(c.LblActivate_ODU_B, mimic, {1905, 1590, 1425, 375});
    for (QLabel* unit : {c.LblActivate_ODU_A, c.LblActivate_ODU_B}) {
        StyleMimicLabel(unit, true);
        unit->setCursor(Qt::PointingHandCursor);  // a click opens that unit's screen
    }
}

}  // namespace

void BuildMainPanels(MainPanels& m, QWidget* form, Platform& p, Context& ctx) {
    // Creation order is stacking order: the RCU picture lies over the booster frames until the
    // window's layout moves it onto the unit diagram's place.
    BuildCommPanel(m.comm, form, p);
    BuildUnitScreenPanel(m.unit, form, p);
    BuildPollPanel(m.poll, m.unit.frmDisplay, p);
    BuildBoosterPanel(m.booster, form);
    BuildRcuPanel(m.rcu, form);
    placeCommControls(m.comm, m.unit, m.rcu);

    ctx.unit = &m.unit;
    ctx.rcu = &m.rcu;
    ctx.booster = &m.booster;
    ctx.poll = &m.poll;
    ctx.comm = &m.comm;
    ctx.TITLE = m.unit.TITLE;
    ctx.lblBstrGainSet_PresentGain = m.booster.lblBstrGainSet_PresentGain;
}

}  // namespace vmc
