// The indoor (rack) SSPA's status, as its model object decoded it just before: the reading
// colours, the mute choice, on the RCU picture the SSPA's own redundancy function, and on the
// single-unit picture its on/off text, picture and stored colour.
#include "core/Context.h"
#include "core/MainState.h"
#include "core/colors.h"
#include "core/widgets/forecolor.h"
#include "panels/UnitScreenPanel.h"
#include "sspa/clsSSPA.h"
#include "status/rcumimic.h"
#include "status/statbytes.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

namespace vmc {

namespace {

void ShowOnRcuPicture(Context& ctx, const clsSSPA& s) {
    const PairUnit unit = UnitByThirdChar(ctx);
    // A reply from neither unit paints no label or LED and counts as Unit B's for the rest.
    const bool a = unit == PairUnit::A;
    if (unit != PairUnit::Neither) {
        QLabel* label = UnitLabel(ctx, a);
        QLabel* led = TxLed(ctx, a);
        if (s.MajorAlarm || s.MuteOnOff || !s.SSPAOnOff) {
            SetForeColor(label, kRed);
            ShowLed(led, "Alarm", kRed);
        } else if (s.MinorAlarm) {
            SetForeColor(label, kYellow);
            ShowLed(led, "Alarm", kYellow);
        } else {
            SetForeColor(label, kGreen);
            ShowLed(led, "OK", kGreen);
        }
    }
    if (!s.RdEnabled) ShowRCFWarning(ctx, a);
    ShowSwitchMode(ctx, s.RdSwitchMode == 1);
    // On line, this SSPA carries the transmit path; standing by, the other one does.
    SelectTxUnit(ctx, a == (s.RdState == 1));
    ShowTxPathPicture(ctx);
}

void ShowOnUnitPicture(Context& ctx, const clsSSPA& s) {
    UnitScreenPanel* u = ctx.unit;
    IndicatorPicture picture = IndicatorPicture::PIOffSSPA;
    int32_t colour = kRed;  // off is red here, not the orange of a unit's own SSPA
    if (s.SSPAOnOff && !s.MajorAlarm && !s.MuteOnOff) {
        picture = s.MinorAlarm ? IndicatorPicture::PIwarnSSPA : IndicatorPicture::PIonSSPA;
        colour = kGreen;
    }
    if (u && u->txtSSPA) u->txtSSPA->setText(s.SSPAOnOff ? QStringLiteral("ON") : QStringLiteral("OFF"));
    if (u && ctx.ShowPicture) ctx.ShowPicture(u->imgSSPA, picture);
    ctx.st->F_varSSPA_Status = colour;
}

}  // namespace

void ShowIndoorSSPAStatus(Context& ctx, StatusRecord& r) {
    const clsSSPA* s = ctx.mobjCurSSPA;
    if (!s) return;
    MainState& st = *ctx.st;
    if (UnitScreenPanel* u = ctx.unit) {
        SetForeColor(u->lblSSPATemp, s->TempAlarm ? kRed : kBlack);
        SetForeColor(u->lblBstrRFOut, s->RFOutPowerAlarm ? kMagenta : kBlack);
        // Mirrors the state: the mute handler sends nothing for the state the SSPA reports.
        if (u->cmbSSPAMute) u->cmbSSPAMute->setCurrentIndex(s->MuteOnOff ? 0 : 1);
    }
    r.blnSSPAOn = s->SSPAOnOff ? 1 : 0;
    r.blnSSPAOK = s->MajorAlarm ? 0 : 1;
    if (st.F_blnRCUOper_Enabled) ShowOnRcuPicture(ctx, *s);
    if (!st.mbRCUScreenShown) ShowOnUnitPicture(ctx, *s);
}

}  // namespace vmc
