/*
 * Closes the set-point editors found open by calling their own button handlers or cancel routines.
 * The handlers are toggles and would open a closed edit, so each one runs only after its combo
 * tests as shown.
 */
#include "control/editors.h"

#include "core/Context.h"
#include "panels/UnitScreenPanel.h"

#include <QComboBox>
#include <QPushButton>

namespace vmc {

namespace {

// A null widget counts as not shown.
bool Shown(const QWidget* w) { return w && !w->isHidden(); }

}  // namespace

void CloseSetPointEditors(Context& ctx) {
    if (UnitScreenPanel* u = ctx.unit) {
        if (Shown(u->cmbTxFreqSet)) cmdTxFreq_Click(ctx);
        if (Shown(u->cmbUCAttn)) cmdUCGainSet_Click(ctx);
        if (Shown(u->cmbRxFreqSet)) Cancel_RxFreqEdit(ctx);
        if (Shown(u->cmbDCAttn)) cmdDCGainSet_Click(ctx);
        if (Shown(u->cmbRxFreqBand)) cmdRxFqBd_Click(ctx);
        if (Shown(u->cmbSSPA)) cmdSSPA_Click(ctx);
        if (Shown(u->cmbIF)) CmdIFFreq_Set_Click(ctx);
        if (Shown(u->cmdFreqRef)) Cancel_FreqRefEdit(ctx);
        if (Shown(u->cmbRxFreqSet)) Cancel_RxFreqEdit(ctx);
        if (Shown(u->cmbSetDeviceID)) cmdSetDeviceID_Click(ctx);
    }
}

}  // namespace vmc
