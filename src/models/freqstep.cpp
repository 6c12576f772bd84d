/*
 * Changes the tuning step of the plan in memory and keeps the two option buttons in line with it.
 * A click passes the access check and the confirmation, then the step is written to the plan and
 * the frequency lists are rebuilt from it. The flag mbFreqStepChanging is shared by the click
 * handler and the selection update, so that setting a button from code starts no second change.
 */
#include "models/freqstep.h"

#include "core/Context.h"
#include "core/MainState.h"
#include "core/access.h"
#include "core/confirm.h"
#include "models/driverrecords.h"
#include "models/setpointlists.h"
#include "panels/UnitScreenPanel.h"

#include <QRadioButton>

namespace vmc {

void optFreqStep_1_Click(Context& ctx) { mnuFreqStep_Change_Click(ctx, 0); }
void optFreqStep_125_Click(Context& ctx) { mnuFreqStep_Change_Click(ctx, 1); }

void mnuFreqStep_Change_Click(Context& ctx, int16_t index) {
    if (!ctx.st) return;
    MainState& st = *ctx.st;
    st.C_blnPresent_ProcName = QStringLiteral("mnuFreqStep_Change_Click");
    if (st.mbFreqStepChanging) return;
    st.mbFreqStepChanging = true;
    // A change of step is a user's: the options show and work only with a login.
    if ((index == 0 || index == 1) && RequireAccess(ctx, AccessLevel::User)) {
        const int16_t code = index == 0 ? 18 : 19;
        const QVariant step = index == 0 ? QVariant(1) : QVariant(1.25);
        if (Confirm_link(ctx, code)) ApplyFrequencyStep(ctx, step);
    }
    // A cancelled change puts the options back to the step in force.
    const auto now = PlanNumber(st.F_varTx_Step_Size);
    UpdateMenu_FreqStep_Selection(ctx, now ? QVariant(static_cast<float>(*now)) : QVariant());
    st.mbFreqStepChanging = false;
}

void UpdateMenu_FreqStep_Selection(Context& ctx, const QVariant& step) {
    if (!ctx.st) return;
    MainState& st = *ctx.st;
    const bool was = st.mbFreqStepChanging;
    // The old value is put back at the end instead of false: within a click the flag must stay set
    // until that click is finished.
    st.mbFreqStepChanging = true;  // the selection's own click handler then does nothing
    if (ctx.unit) {
        // A blank step or another one, such as 2.5, selects the 1 MHz option.
        const auto s = PlanNumber(step);
        QRadioButton* opt = s && *s == 1.25 ? ctx.unit->optFreqStep_125 : ctx.unit->optFreqStep_1;
        if (opt) opt->setChecked(true);
    }
    st.mbFreqStepChanging = was;
}

void ApplyFrequencyStep(Context& ctx, const QVariant& step) {
    if (!ctx.st) return;
    MainState& st = *ctx.st;
    st.C_blnPresent_ProcName = QStringLiteral("ApplyFrequencyStep");
    // Steps and spacings must all be in place before the lists are generated below.
    st.F_varTx_Step_Size = step;
    st.Tx_Comm_Dem = step;
    for (int b = 1; b <= 4; ++b) {
        st.F_varRx_Step_Size[b] = step;
        st.Rx_Comm_Dem[b] = step;
    }
    if (!st.F_blnAsymmetric_TxOnly) Generate_RxFreqs(ctx);
    Generate_TxFreq(ctx);
}

}  // namespace vmc
