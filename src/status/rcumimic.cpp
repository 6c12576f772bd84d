/*
 * Turns the outcome of a redundant pair's status reply into the unit label, LEDs, switch mode and
 * transmit path on the panels. A decoder asks UnitByThirdChar which unit replied and passes the
 * answer on as unitA to pick the widgets. Mode and path are also stored in MainState, so ctx.st
 * must be set, while a missing panel or widget is passed by. SelectTxUnit has to run before
 * ShowTxPathPicture, which takes the path from the button.
 */
#include "status/rcumimic.h"

#include "comm/scheduler.h"
#include "core/Context.h"
#include "core/MainState.h"
#include "core/appinfo.h"
#include "core/colors.h"
#include "core/text.h"
#include "core/unattended.h"
#include "core/variant.h"
#include "core/widgets/Shape.h"
#include "core/widgets/forecolor.h"
#include "panels/CommPanel.h"
#include "panels/RcuPanel.h"
#include "platform/Platform.h"

#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

namespace vmc {

namespace {

// Sets a busy flag for as long as it lives, so a button changed by code sends nothing.
class Busy {
public:
    explicit Busy(bool& flag) : flag_(flag) { flag_ = true; }
    // Clears the flag instead of restoring its earlier value, so a second Busy on the same flag
    // inside the first would end the guard early.
    ~Busy() { flag_ = false; }
    Busy(const Busy&) = delete;
    Busy& operator=(const Busy&) = delete;

private:
    bool& flag_;
};

// The size checks guard the index, and two short or empty addresses do not match each other.
bool SameThirdChar(const QString& a, const QString& b) { return a.size() >= 3 && b.size() >= 3 && a[2] == b[2]; }

void TurnOn(QRadioButton* b) {
    if (b) b->setChecked(true);  // its partner in the frame clears itself
}

void SetText(QLineEdit* box, const QString& text) {
    if (box) box->setText(text);
}

}  // namespace

PairUnit UnitByThirdChar(const Context& ctx) {
    const MainState& st = *ctx.st;
    const QString dest = VarText(st.Dest_Address_ID);
    if (SameThirdChar(dest, st.F_strODU_A_Addr)) return PairUnit::A;
    if (SameThirdChar(dest, st.F_strODU_B_Addr)) return PairUnit::B;
    return PairUnit::Neither;
}

void ShowRCFWarning(Context& ctx, bool unitA) {
    Timer* timer = PollTimer(ctx);
    if (timer) timer->setEnabled(false);
    TellOperator(ctx, unitA ? QStringLiteral("Warning! Unit A RCF not Enabled!") : QStringLiteral("Warning! Unit B RCF not Enabled!"),
                 MsgIcon::None, AppTitle());
    // The timer follows the setting, not its state before the warning: one that was already
    // stopped starts here when automatic polling is on.
    if (timer) timer->setEnabled(ctx.st->F_blnStatusPoll_Auto);
}

QLabel* UnitLabel(const Context& ctx, bool unitA) {
    if (!ctx.comm) return nullptr;
    return unitA ? ctx.comm->LblActivate_ODU_A : ctx.comm->LblActivate_ODU_B;
}

QLabel* TxLed(const Context& ctx, bool unitA) {
    if (!ctx.rcu) return nullptr;
    return unitA ? ctx.rcu->lbl_PassFail_Led_TxA : ctx.rcu->lbl_PassFail_Led_TxB;
}

QLabel* RxLed(const Context& ctx, bool unitA) {
    if (!ctx.rcu) return nullptr;
    return unitA ? ctx.rcu->lbl_PassFail_Led_RxA : ctx.rcu->lbl_PassFail_Led_RxB;
}

void ShowLed(QLabel* led, const char* caption, int32_t colour) {
    if (!led) return;
    led->setText(QLatin1String(caption));
    SetForeColor(led, colour);
}

void ShowSwitchMode(Context& ctx, bool automatic) {
    MainState& st = *ctx.st;
    const QString text = automatic ? QStringLiteral("Auto") : QStringLiteral("Manual");
    // Held until the function returns, because setChecked can fire the button's signals at once.
    // The mode is stored even when there is no panel to show it.
    Busy busy(st.mbRCUModeOptBusy);
    st.mnRCUSwitchMode = automatic ? 0 : 1;
    RcuPanel* r = ctx.rcu;
    if (!r) return;
    TurnOn(automatic ? r->Opt_AutoMan_Mode_A : r->Opt_AutoMan_Mode_M);
    SetText(r->TxtSwitchMode, text);
    if (r->lblSwitch_Mode) r->lblSwitch_Mode->setText(text);
}

void SelectTxUnit(Context& ctx, bool unitA) {
    Busy busy(ctx.st->mbRCUTxOptBusy);
    if (ctx.rcu) TurnOn(unitA ? ctx.rcu->Opt_TxATxB_A : ctx.rcu->Opt_TxATxB_B);
}

void ShowTxPathPicture(Context& ctx) {
    RcuPanel* r = ctx.rcu;
    // With no panel or no TxA button this is false, and path 1 is stored.
    const bool onA = r && r->Opt_TxATxB_A && r->Opt_TxATxB_A->isChecked();
    ctx.st->mnRCUTxPath = onA ? 0 : 1;
    if (!r) return;
    if (r->LinTxAPath) r->LinTxAPath->setBorderColor(onA ? kGreen : kGrey);
    for (Line* l : {r->LinTxBPath_0, r->LinTxBPath_1})
        if (l) l->setBorderColor(onA ? kGrey : kGreen);
    SetText(r->TxtTxActivePath, onA ? QStringLiteral("TxA") : QStringLiteral("TxB"));
}

}  // namespace vmc
