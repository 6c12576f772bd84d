// The downlink alarm display of the unit screen and its stored colours.
#include "control/downlinkcolour.h"

#include "control/rcustatus.h"
#include "core/Context.h"
#include "core/MainState.h"
#include "core/colors.h"
#include "core/delay.h"
#include "core/eventlog.h"
#include "core/variant.h"
#include "core/widgets/Shape.h"
#include "panels/UnitScreenPanel.h"

namespace vmc {

namespace {

bool AddressedIsUnitA(const MainState& st) { return VarText(st.Dest_Address_ID) == st.F_strODU_A_Addr; }

// The status box shows `text` for one second.
void Banner(Context& ctx, const QString& text) {
    if (ctx.setStatusText) ctx.setStatusText(text);
    if (ctx.showStatus) ctx.showStatus(true);
    if (ctx.platform) delay(*ctx.platform, 1);
    if (ctx.showStatus) ctx.showStatus(false);
}

void PaintReceiveLines(Context& ctx, int32_t colour) {
    UnitScreenPanel* u = ctx.unit;
    if (!u) return;
    for (Line* l : {u->Rxline1, u->Rxline2, u->Rxline3, u->Rxline6, u->Rxline7, u->Rxline8, u->Rxline9})
        if (l) l->setBorderColor(colour);
}

}  // namespace

QVariant GetDownlinkAlarmColour(const Context& ctx) {
    const MainState& st = *ctx.st;
    if (!st.mbRCUScreenShown) return st.F_varLNB_Status;
    return AddressedIsUnitA(st) ? st.F_varLNB_A_Status : st.F_varLNB_B_Status;
}

void Change_ODU_DownlinkPathColor(Context& ctx, bool levelReport, bool setAlarm) {
    if (!ctx.st) return;
    MainState& st = *ctx.st;
    const QString kind = levelReport ? QStringLiteral("Level") : QStringLiteral("M&C");
    const QString label = st.F_blnLNBWithMC ? QStringLiteral("LNB") : st.mstrDeviceProtocolType;
    const std::optional<double> previous = VarNumber(GetDownlinkAlarmColour(ctx));
    const bool wasGreen = previous && *previous == kGreen;
    const bool wasRed = previous && *previous == kRed;
    const auto log = [&](const QString& state) {
        if (ctx.platform) Log1(ctx, StatusLine(ctx, StatusVerb::Update, label, QStringLiteral(" :  Downlink ") + kind + state));
    };
    const bool changed = setAlarm ? wasGreen : wasRed;
    if (changed) log(setAlarm ? QStringLiteral(" Alarm") : QStringLiteral(" OK"));
    if (ctx.ShowPicture && ctx.unit)
        ctx.ShowPicture(ctx.unit->ImgLNB, setAlarm ? IndicatorPicture::picLNBred : IndicatorPicture::picLNBgreen);
    st.F_varLNB_Status = setAlarm ? kRed : kGreen;
    // A clear downlink repaints the lines only when it ends an alarm: the block diagram, which
    // runs before it, draws them red for a down-converter fault, and that must stay.
    if (setAlarm || !wasGreen) PaintReceiveLines(ctx, setAlarm ? kRed : kWindowText);
    // Stored before the banner's wait, so that whatever runs inside it reads the new colour.
    (AddressedIsUnitA(st) ? st.F_varLNB_A_Status : st.F_varLNB_B_Status) = st.F_varLNB_Status;
    if (setAlarm)
        Banner(ctx, levelReport ? QStringLiteral("Low Downlink Level") : QStringLiteral("Downlink M&C Alarm"));
    else if (changed)
        Banner(ctx, QStringLiteral("Downlink ") + kind + QStringLiteral(" OK"));
}

void SetLNB_Alarm(Context& ctx, bool setAlarm) {
    if (!ctx.st) return;
    if (!ctx.st->mbRCUScreenShown)
        Change_ODU_DownlinkPathColor(ctx, true, setAlarm);
    else
        ShowRxPathLamps(ctx);
}

}  // namespace vmc
