/*
 * Steps of a unit screen build: checking the address, resetting logged and shown values, and
 * arranging the RCU picture, mode label and close button. They keep no state of their own and work
 * on the main state and the panels; those that take the context return without effect when a part
 * they need is absent.
 */
#include "layout/unitscreenparts.h"

#include "core/Context.h"
#include "core/FrameMenus.h"
#include "core/MainState.h"
#include "core/variant.h"
#include "core/widgets/Designer.h"
#include "core/widgets/forecolor.h"
#include "panels/CommPanel.h"
#include "panels/RcuPanel.h"
#include "panels/UnitScreenPanel.h"
#include "platform/Platform.h"

#include <QAction>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace vmc {

bool AddressHasThreeCharacters(const MainState& st) {
    // Blanks are dropped at the ends only: " 001 " passes, "01" fails, and a blank between
    // characters counts as one.
    return VarText(st.Dest_Address_ID).trimmed().size() == 3;
}

void ResetLastLoggedValues(MainState& st) {
    st.msngLastUCAttn_A = st.msngLastUCAttn_B = -1.0f;
    st.msngLastDCAttn_A = st.msngLastDCAttn_B = -1.0f;
    st.msngLastTxFreq_A = st.msngLastTxFreq_B = -1.0f;
    // Unlike the -1 of the numbers, these are states a unit can really report, so a reply with the
    // same state equals its last-logged value.
    st.mbLastSSPAOn_A = st.mbLastSSPAOn_B = true;
    st.mbLastSSPAAlarm_A = st.mbLastSSPAAlarm_B = false;
    st.mbLastTxLevel = st.mbLastTxLevel_A = st.mbLastTxLevel_B = true;
    st.mstrLastFanState_A = st.mstrLastFanState_B = QStringLiteral("Fan OK");
    st.mstrLastLocalRemote_A = st.mstrLastLocalRemote_B = QStringLiteral("Remote");
    st.mnLastUCAlarm_A = st.mnLastUCAlarm_B = -1;
    st.mnLastDCAlarm_A = st.mnLastDCAlarm_B = -1;
}

void EmptyValueBoxes(UnitScreenPanel& u) {
    for (QLineEdit* t : {u.txtbxTxFreq, u.txtbxRxFreq, u.txtbxUCGain, u.txtbxDCGain, u.txtSSPA, u.txtbxIFFreq,
                         u.txtFreqRef})
        t->clear();
}

namespace {

// A line's start point moved to (x1, y1) in twips; its end stays.
void setStart(Line* l, int x1, int y1) { l->setPoints(TwipsToPixels(x1), TwipsToPixels(y1), l->x2(), l->y2()); }

// Only the new top is in twips; x() already gives pixels and must not be converted.
void setTop(QWidget* w, int top) { w->move(w->x(), TwipsToPixels(top)); }

}  // namespace

// With M&C, path B starts 285 twips below path A (1260 - 975), otherwise 960 below it (1590 -
// 630). The far ends are left where they are.
void PlaceRcuReceivePaths(Context& ctx) {
    if (!ctx.rcu || !ctx.st) return;
    RcuPanel& r = *ctx.rcu;
    if (ctx.st->F_blnLNBWithMC) {
        setStart(r.LinRxAPath_1, 3345, 975);
        setTop(r.LblRxA, 690);
        setStart(r.LinRxBPath, 3345, 1260);
        setTop(r.LblRxB, 1290);
    } else {
        setStart(r.LinRxAPath_1, 3360, 630);
        setTop(r.LblRxA, 520);
        setStart(r.LinRxBPath, 3315, 1590);
        setTop(r.LblRxB, 1410);
    }
}

void ShowRcuFrameAndMode(Context& ctx, bool rcuScreen) {
    if (!ctx.rcu || !ctx.unit) return;
    ctx.rcu->picRCUFrame->setVisible(rcuScreen);
    ctx.unit->lblCommDeviceDesc->setVisible(rcuScreen);
    QLabel* mode = ctx.unit->lblSysOperMode;
    if (rcuScreen) {
        // Making the frame visible does not change its stacking order; raise() puts it above its
        // sibling widgets.
        ctx.rcu->picRCUFrame->raise();
        mode->setText(QStringLiteral("Redundancy Sys"));
        SetForeColor(mode, kRedundancyText);
    } else {
        mode->setText(QStringLiteral("Stand Alone"));
        SetForeColor(mode, kStandAloneText);
    }
}

void ShowCloseButton(Context& ctx, bool rcuScreen) {
    if (!ctx.unit || !ctx.st) return;
    // The button and the exit menu are opposites: with RCU operation enabled, a unit screen shows
    // the button and disables exit, and the RCU screen does the reverse.
    const bool closes = ctx.st->F_blnRCUOper_Enabled && !rcuScreen;
    ctx.unit->cmdCloseODUScreen->setVisible(closes);
    if (ctx.menus && ctx.menus->mnuExit) ctx.menus->mnuExit->setEnabled(!closes);
}

}  // namespace vmc
