// The two booster steps besides the indoor SSPA's: the outdoor SSPA from its model object, the
// plain booster from its two status bytes; and the booster's RF threshold, which both show.
#include "core/Context.h"
#include "core/MainState.h"
#include "core/colors.h"
#include "core/widgets/Shape.h"
#include "core/widgets/forecolor.h"
#include "panels/BoosterPanel.h"
#include "panels/UnitScreenPanel.h"
#include "sspa/clsOduSSPA.h"
#include "status/rcumimic.h"
#include "status/statbytes.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>

namespace vmc {

namespace {

void Fill(Shape* lamp, int32_t colour) {
    if (lamp) lamp->setFillColor(colour);
}

void ShowOduOnRcuPicture(Context& ctx, const clsOduSSPA& s) {
    const PairUnit unit = UnitByThirdChar(ctx);
    if (unit != PairUnit::Neither) {
        const bool a = unit == PairUnit::A;
        QLabel* label = UnitLabel(ctx, a);
        QLabel* led = TxLed(ctx, a);
        if (s.MajorAlarm) {
            SetForeColor(label, kRed);
            // A DC current alarm under a major alarm shows as the lesser fault on the LED.
            ShowLed(led, "Alarm", s.DCCurEvent.IsAlarm() ? kYellow : kRed);
        } else if (!s.SSPAOnOff || s.RFOutEvent.IsAlarm()) {
            SetForeColor(label, kYellow);
            ShowLed(led, "Alarm", kYellow);
        } else {
            SetForeColor(label, kGreen);
            ShowLed(led, "OK", kGreen);
        }
    }
    // The SSPA reports no redundancy state of its own: the picture follows the TxA button.
    ShowTxPathPicture(ctx);
}

}  // namespace

void ShowBoosterRFThreshold(Context& ctx, bool alarm, bool enabled) {
    if (alarm) {
        // Left for whatever writes the status box next: nothing here clears it.
        if (ctx.setStatusText) ctx.setStatusText(QStringLiteral("Warning! Booster RF Threshold Alarm!"));
        if (ctx.showStatus) ctx.showStatus(true);
    }
    BoosterPanel* b = ctx.booster;
    if (!b) return;
    if (QLabel* l = b->lblRFThrshldAlmStatus) {
        l->setText(alarm ? QStringLiteral("Alm") : QStringLiteral("OK"));
        SetForeColor(l, alarm ? kRed : kGreen);
        l->setVisible(enabled);
    }
    if (b->lblBstrThrshld) b->lblBstrThrshld->setText(enabled ? QStringLiteral("Enable") : QStringLiteral("Disable"));
    // The booster's report wins over the operator's last click, changed only where they differ.
    QCheckBox* box = b->chkRFThrshldEnable;
    if (!box || box->isChecked() == enabled) return;
    MainState& st = *ctx.st;
    st.mbSettingRFThrshldChk = true;
    box->setChecked(enabled);
    if (b->cmdBstr_RFThrshld_Set) b->cmdBstr_RFThrshld_Set->setEnabled(enabled);
    st.mbSettingRFThrshldChk = false;
}

void ShowOduSSPAStatus(Context& ctx, StatusRecord& r) {
    const clsOduSSPA* s = ctx.mobjCurOduSSPA;
    if (!s) return;
    if (UnitScreenPanel* u = ctx.unit) {
        SetForeColor(u->lblSSPATemp, s->TempEvent.IsAlarm() ? kRed : kWindowText);
        SetForeColor(u->lblBstrRFOut, s->RFOutEvent.IsAlarm() ? kMagenta : kWindowText);
    }
    r.blnSSPAOn = s->SSPAOnOff ? 1 : 0;
    r.blnSSPAOK = s->MajorAlarm ? 0 : 1;
    if (BoosterPanel* b = ctx.booster) {
        Fill(b->shapeBstMajorAlm, s->MajorAlarm ? kRed : s->SSPAOnOff ? kGreen : kYellow);
        Fill(b->shapeBstMinorAlm, s->MinorAlarm ? kYellow : kGreen);
    }
    // Monitoring is the RF current source's enable; the alarm the RF output source's.
    ShowBoosterRFThreshold(ctx, s->RFOutEvent.IsAlarm(), s->RFCurEvent.mbEnable);
    if (ctx.st->F_blnRCUOper_Enabled) ShowOduOnRcuPicture(ctx, *s);
}

void ShowBoosterStatus(Context& ctx, StatusRecord& r) {
    // The frame runs this step only when both pairs can be read.
    const uint8_t byte1 = StatusField(r.StatBytes, 1);
    const uint8_t byte2 = StatusField(r.StatBytes, 3);
    const bool on = (byte2 & 0x80) != 0;
    r.blnSSPAOn = on ? 1 : 0;
    // An "SM" booster reports its own alarm; any other that is off counts as unhealthy.
    if (ctx.st->mstrBoosterModelExt == QLatin1String("SM"))
        r.blnSSPAOK = (byte1 & 0x01) != 0 ? 0 : 1;
    else
        r.blnSSPAOK = r.blnSSPAOn;
    const bool monitoring = (byte2 & 0x04) != 0;
    ShowBoosterRFThreshold(ctx, (byte1 & 0x20) != 0 && monitoring, monitoring);
}

}  // namespace vmc
