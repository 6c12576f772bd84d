/*
 * Opens and closes the edit combos that stand over the unit screen's value boxes, and passes typed
 * entries on to the commits. Pointers to members let one set of helpers serve many editors: Swap
 * hides the box while its combo is open, Overlay leaves it in place and changes only the stacking.
 * Key presses and focus losses both end in TypedEntry, which checks the entry and runs the commit
 * under a busy flag kept in MainState. Opening through either helper starts the edit time-out
 * afresh.
 */
#include "control/editors.h"

#include "control/gofrxfreq.h"
#include "control/setpoints.h"
#include "core/Context.h"
#include "core/MainState.h"
#include "core/unattended.h"
#include "core/variant.h"
#include "models/comboentry.h"
#include "models/devicetypes.h"
#include "models/setpointlists.h"
#include "panels/PollPanel.h"
#include "panels/UnitScreenPanel.h"
#include "platform/Platform.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace vmc {

namespace {

using Combo = QComboBox* UnitScreenPanel::*;
using Box = QLineEdit* UnitScreenPanel::*;

// Looks at the widget's own hide flag, so an open combo still counts while its panel is off the
// screen.
bool Shown(const QWidget* w) { return w && !w->isHidden(); }

// Does nothing when the combo is already closed. The box comes back with the text it had: what was
// typed in the combo is dropped. The caller must have checked ctx.unit.
void CloseSwap(Context& ctx, Combo c, Box b) {
    QComboBox* combo = ctx.unit->*c;
    QLineEdit* box = ctx.unit->*b;
    if (Shown(combo)) {
        combo->hide();
        box->show();
        box->raise();
    }
}

void Swap(Context& ctx, Combo c, Box b) {
    if (!ctx.unit) return;
    QComboBox* combo = ctx.unit->*c;
    QLineEdit* box = ctx.unit->*b;
    if (Shown(combo)) {
        CloseSwap(ctx, c, b);
    } else {
        combo->show();
        combo->raise();
        // Starts the edit from the unit's value, so text left from an abandoned entry does not
        // return.
        combo->setCurrentText(box->text());
        box->hide();
        // Comes after the box is hidden, because hiding a focused widget passes the focus on to
        // another one.
        combo->setFocus();
        RestartEditTimeOut(ctx);
    }
    EnableRefresh(ctx);
}

// The box was never hidden under an overlay, so raising it is enough.
void CloseOverlay(Context& ctx, Combo c, Box b) {
    QComboBox* combo = ctx.unit->*c;
    if (Shown(combo)) {
        combo->hide();
        (ctx.unit->*b)->raise();
    }
}

void Overlay(Context& ctx, Combo c, Box b) {
    if (!ctx.unit) return;
    QComboBox* combo = ctx.unit->*c;
    if (Shown(combo)) {
        CloseOverlay(ctx, c, b);
    } else {
        combo->show();
        combo->raise();  // over its box, which the last closing brought to the front
        combo->setFocus();
        RestartEditTimeOut(ctx);
    }
    EnableRefresh(ctx);
}

void CloseRxFreq(Context& ctx, bool tell) {
    // The refusal comes first: a unit in Local keeps the edit open and Refresh is left as it was.
    if (!ctx.unit || RefusedInLocal(ctx, tell)) return;
    CloseSwap(ctx, &UnitScreenPanel::cmbRxFreqSet, &UnitScreenPanel::txtbxRxFreq);
    EnableRefresh(ctx);
}

// A typed entry: Enter, or the focus leaving the combo, commits an accepted value.
void TypedEntry(Context& ctx, Combo c, Box b, int16_t& key, void (*commit)(Context&)) {
    if (!ctx.st || !ctx.unit) return;
    MainState& st = *ctx.st;
    QComboBox* combo = ctx.unit->*c;
    const bool ends = key == kKeyEnter || key == kKeyFocusLost;
    // Any other key is only checked; the entry is not committed until it ends.
    if (!ends) {
        ValidateComboEntry(ctx, combo, ctx.unit->*b, key);
        return;
    }
    // The boxes of the check and of the commit take the focus from the combo, and a commit
    // hides it: neither is the operator leaving it with a new value.
    if (st.mbSetPointEntryBusy || (key == kKeyFocusLost && !Shown(combo))) return;
    // One flag serves all four numeric combos, so an entry ending in one while another is being
    // checked or committed is dropped too.
    st.mbSetPointEntryBusy = true;
    // The destructor clears the flag on every way out, an exception included. Left set, it would
    // make each later Enter or focus loss be ignored.
    struct Done {
        MainState& st;
        ~Done() { st.mbSetPointEntryBusy = false; }
    } done{st};
    if (ValidateComboEntry(ctx, combo, ctx.unit->*b, key)) commit(ctx);
}

}  // namespace

void EnableRefresh(Context& ctx) {
    if (ctx.poll && ctx.poll->cmdRefreshAll) ctx.poll->cmdRefreshAll->setEnabled(true);
}

// A full edit time-out period starts now.
void RestartEditTimeOut(Context& ctx) {
    if (!ctx.poll || !ctx.poll->tmrUserScrollTime_B4_StatusPollTimer) return;
    Timer& t = *ctx.poll->tmrUserScrollTime_B4_StatusPollTimer;
    // Off and on again, so that a period already running is dropped rather than continued.
    t.setEnabled(false);
    t.setEnabled(true);
}

// A CKWF unit in Local takes no set-point; the buttons say so.
bool RefusedInLocal(Context& ctx, bool tell) {
    // Missing state or a missing unit screen counts as not refused, so callers still need their
    // own null checks.
    if (!ctx.st || !ctx.unit || ctx.st->mstrDeviceProtocolType != DeviceType::CKWF) return false;
    // The mode is read from the label's text, so that wording must stay the same here and where
    // the label is set.
    if (!ctx.unit->lblODU_LocalRemoteLabel || ctx.unit->lblODU_LocalRemoteLabel->text() != QLatin1String("Local"))
        return false;
    // A notice on the edit time-out, which nobody may be there to answer.
    if (tell)
        TellOperator(ctx, QStringLiteral("Need to set the device to \n\rRemote Mode."), MsgIcon::Exclamation,
                     QStringLiteral("Device Not In Remote Mode"));
    // Refused with or without the warning; `tell` decides only whether the operator hears of it.
    return true;
}

void cmdTxFreq_Click(Context& ctx) {
    if (RefusedInLocal(ctx, true)) return;
    Swap(ctx, &UnitScreenPanel::cmbTxFreqSet, &UnitScreenPanel::txtbxTxFreq);
}

void cmdUCGainSet_Click(Context& ctx) {
    if (RefusedInLocal(ctx, true)) return;
    Swap(ctx, &UnitScreenPanel::cmbUCAttn, &UnitScreenPanel::txtbxUCGain);
}

void cmdDCGainSet_Click(Context& ctx) {
    if (RefusedInLocal(ctx, true)) return;
    Swap(ctx, &UnitScreenPanel::cmbDCAttn, &UnitScreenPanel::txtbxDCGain);
}

void cmdRxFreq_Click(Context& ctx) {
    if (!ctx.st || RefusedInLocal(ctx, true)) return;
    // A GOF unit's frequency is typed in the value box itself, so the combo stays out of use.
    if (ctx.st->mstrDeviceProtocolType == DeviceType::GOF) return GofRxFreq_Click(ctx);
    Swap(ctx, &UnitScreenPanel::cmbRxFreqSet, &UnitScreenPanel::txtbxRxFreq);
}

void cmdRxFqBd_Click(Context& ctx) {
    if (!ctx.st || !ctx.unit) return;
    // Only these LNB-band models have a band to choose; for any other the button goes away.
    const QString model = VarText(ctx.st->F_strConfig_DeviceModel_Type);
    // A part match in either case: a model text such as "qtw895-2" qualifies as well.
    if (!model.contains(QLatin1String("QTW895"), Qt::CaseInsensitive) &&
        !model.contains(QLatin1String("VEK95xKK"), Qt::CaseInsensitive)) {
        ctx.unit->cmdRxFqBd->hide();
        return;
    }
    Overlay(ctx, &UnitScreenPanel::cmbRxFreqBand, &UnitScreenPanel::txtRxFreqBand);
}

void cmdSSPA_Click(Context& ctx) {
    if (RefusedInLocal(ctx, true)) return;
    Overlay(ctx, &UnitScreenPanel::cmbSSPA, &UnitScreenPanel::txtSSPA);
}

// Neither this toggle nor the next asks about Local mode.
void CmdIFFreq_Set_Click(Context& ctx) { Overlay(ctx, &UnitScreenPanel::cmbIF, &UnitScreenPanel::txtbxIFFreq); }

void cmdFreqRef_Click(Context& ctx) { Overlay(ctx, &UnitScreenPanel::cmbFreqRef, &UnitScreenPanel::txtFreqRef); }

// Unlike the button's toggle, this can only close an edit, so it may be called when none is open.
void Cancel_RxFreqEdit(Context& ctx) {
    if (ctx.st && ctx.st->mstrDeviceProtocolType == DeviceType::GOF) return GofCancelRxFreqEdit(ctx);
    CloseRxFreq(ctx, true);
}

void Cancel_FreqRefEdit(Context& ctx) {
    if (!ctx.unit) return;
    // CloseSwap fits although this edit opens as an overlay: show() changes nothing on a box never
    // hidden, and raise() brings it to the front.
    CloseSwap(ctx, &UnitScreenPanel::cmbFreqRef, &UnitScreenPanel::txtFreqRef);
    EnableRefresh(ctx);
}

void cmbTxFreqSet_KeyPress(Context& ctx, int16_t& KeyAscii) {
    // The combo, box and commit must belong to the same set-point: the entry is checked against
    // this pair before that commit runs.
    TypedEntry(ctx, &UnitScreenPanel::cmbTxFreqSet, &UnitScreenPanel::txtbxTxFreq, KeyAscii, cmbTxFreqset_Click);
}
void cmbRxFreqSet_KeyPress(Context& ctx, int16_t& KeyAscii) {
    TypedEntry(ctx, &UnitScreenPanel::cmbRxFreqSet, &UnitScreenPanel::txtbxRxFreq, KeyAscii, cmbRxFreqset_Click);
}
void cmbUCAttn_KeyPress(Context& ctx, int16_t& KeyAscii) {
    TypedEntry(ctx, &UnitScreenPanel::cmbUCAttn, &UnitScreenPanel::txtbxUCGain, KeyAscii, cmbUCattn_Click);
}
void cmbDCAttn_KeyPress(Context& ctx, int16_t& KeyAscii) {
    TypedEntry(ctx, &UnitScreenPanel::cmbDCAttn, &UnitScreenPanel::txtbxDCGain, KeyAscii, cmbDCattn_Click);
}

void cmbTxFreqSet_LostFocus(Context& ctx) {
    // A focus loss has no key to hand back, so a local variable carries the marker that TypedEntry
    // takes as the end of an entry.
    int16_t key = kKeyFocusLost;
    cmbTxFreqSet_KeyPress(ctx, key);
}
void cmbRxFreqSet_LostFocus(Context& ctx) {
    int16_t key = kKeyFocusLost;
    cmbRxFreqSet_KeyPress(ctx, key);
}
void cmbUCAttn_LostFocus(Context& ctx) {
    int16_t key = kKeyFocusLost;
    cmbUCAttn_KeyPress(ctx, key);
}
void cmbDCAttn_LostFocus(Context& ctx) {
    int16_t key = kKeyFocusLost;
    cmbDCAttn_KeyPress(ctx, key);
}

void cmbRxFreqBand_DropDown(Context& ctx) {
    if (!ctx.st || !ctx.unit) return;
    const MainState& st = *ctx.st;
    QComboBox* list = ctx.unit->cmbRxFreqBand;
    // The list is rebuilt at each opening; without this the entries would pile up.
    list->clear();
    // Three entries even for a unit with fewer bands, as the band commit expects.
    const int bands = VarNumber(st.NumOf_RxFreqband).value_or(0) > 3 ? 4 : 3;
    // A count of 2, or one that is no number, gives three entries; 4 or more gives four. The texts
    // must come from RxBandText, because cmbRxFreqBand_Click finds the band by comparing the
    // picked text with it, taking the lowest band that matches.
    for (int band = 1; band <= bands; ++band) list->addItem(RxBandText(st, band));
}

void cmdTxAdvance_Click(Context& ctx) {
    if (ctx.ShowTxInfo) ctx.ShowTxInfo();
}

void cmdRxAdvance_Click(Context& ctx) {
    if (ctx.ShowRxInfo) ctx.ShowRxInfo();
}

// Each combo is tested before the Local check, so a closed edit brings no warning.
void CloseSetPointEditors(Context& ctx) {
    UnitScreenPanel* u = ctx.unit;
    if (!u || !ctx.st) return;
    // An edit the unit in Local refuses to close stays open, with its warning, as its button does.
    if (Shown(u->cmbTxFreqSet) && !RefusedInLocal(ctx, true))
        CloseSwap(ctx, &UnitScreenPanel::cmbTxFreqSet, &UnitScreenPanel::txtbxTxFreq);
    if (Shown(u->cmbUCAttn) && !RefusedInLocal(ctx, true))
        CloseSwap(ctx, &UnitScreenPanel::cmbUCAttn, &UnitScreenPanel::txtbxUCGain);
    // CloseRxFreq makes the Local check itself.
    if (Shown(u->cmbRxFreqSet)) CloseRxFreq(ctx, true);
    if (Shown(u->cmbDCAttn) && !RefusedInLocal(ctx, true))
        CloseSwap(ctx, &UnitScreenPanel::cmbDCAttn, &UnitScreenPanel::txtbxDCGain);
    // Known to be open here, so the toggle cannot open it.
    if (Shown(u->cmbRxFreqBand)) cmdRxFqBd_Click(ctx);
    if (Shown(u->cmbSSPA) && !RefusedInLocal(ctx, true))
        CloseOverlay(ctx, &UnitScreenPanel::cmbSSPA, &UnitScreenPanel::txtSSPA);
    if (Shown(u->cmbIF)) CmdIFFreq_Set_Click(ctx);
    if (Shown(u->cmdFreqRef)) Cancel_FreqRefEdit(ctx);
    if (Shown(u->cmbSetDeviceID)) cmdSetDeviceID_Click(ctx);
    // Reached even when an edit was refused and stays open.
    EnableRefresh(ctx);
}

}  // namespace vmc
