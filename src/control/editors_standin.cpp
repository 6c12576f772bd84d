// TEMPORARY stand-ins: the set-point editors arrive with the unit-control code and replace this
// file. Until then each toggle only closes its editor, which is all the edit time-out asks:
// the combo hidden, the present-value box in front again, Refresh enabled.
#include "control/editors.h"

#include "core/Context.h"
#include "panels/PollPanel.h"
#include "panels/UnitScreenPanel.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

namespace vmc {

namespace {

void closeEditor(Context& ctx, QComboBox* UnitScreenPanel::*combo, QLineEdit* UnitScreenPanel::*box) {
    if (ctx.unit) {
        if (QComboBox* c = ctx.unit->*combo) c->hide();
        if (QLineEdit* t = ctx.unit->*box) t->raise();
    }
    if (ctx.poll && ctx.poll->cmdRefreshAll) ctx.poll->cmdRefreshAll->setEnabled(true);
}

}  // namespace

void cmdTxFreq_Click(Context& ctx) { closeEditor(ctx, &UnitScreenPanel::cmbTxFreqSet, &UnitScreenPanel::txtbxTxFreq); }
void cmdUCGainSet_Click(Context& ctx) { closeEditor(ctx, &UnitScreenPanel::cmbUCAttn, &UnitScreenPanel::txtbxUCGain); }
void cmdDCGainSet_Click(Context& ctx) { closeEditor(ctx, &UnitScreenPanel::cmbDCAttn, &UnitScreenPanel::txtbxDCGain); }
void cmdRxFqBd_Click(Context& ctx) { closeEditor(ctx, &UnitScreenPanel::cmbRxFreqBand, &UnitScreenPanel::txtRxFreqBand); }
void cmdSSPA_Click(Context& ctx) { closeEditor(ctx, &UnitScreenPanel::cmbSSPA, &UnitScreenPanel::txtSSPA); }
void CmdIFFreq_Set_Click(Context& ctx) { closeEditor(ctx, &UnitScreenPanel::cmbIF, &UnitScreenPanel::txtbxIFFreq); }
void cmdSetDeviceID_Click(Context& ctx) { closeEditor(ctx, &UnitScreenPanel::cmbSetDeviceID, &UnitScreenPanel::txtDeviceID); }
void Cancel_RxFreqEdit(Context& ctx) { closeEditor(ctx, &UnitScreenPanel::cmbRxFreqSet, &UnitScreenPanel::txtbxRxFreq); }
void Cancel_FreqRefEdit(Context& ctx) { closeEditor(ctx, &UnitScreenPanel::cmbFreqRef, &UnitScreenPanel::txtFreqRef); }

}  // namespace vmc
