#include "control/sspadelay.h"

#include "core/Context.h"
#include "core/MainState.h"
#include "core/text.h"
#include "core/variant.h"
#include "panels/UnitScreenPanel.h"

#include <QLabel>

namespace vmc {

void ShowSSPADelayCountdown(Context& ctx, int16_t ticks) {
    if (!ctx.unit) return;
    QLabel* l = ctx.unit->lblDelayCountDown_Indicator;
    const QString caption = l->text();
    QString text = Left(caption, InStr(caption, QLatin1Char(':'))) + QLatin1Char('\r');
    const int minutes = ticks / 6;
    if (minutes > 0) text += QString::number(minutes) + QStringLiteral(" Min ");
    text += QString::number((ticks % 6) * 10 + 10) + QStringLiteral(" Sec");
    l->setText(text);
    l->show();
}

void ShowSSPADelayOfUnitShown(Context& ctx) {
    if (!ctx.unit || !ctx.st) return;
    MainState& st = *ctx.st;
    ctx.unit->lblDelayCountDown_Indicator->hide();
    const QString shown = VarText(st.Dest_Address_ID);
    for (int slot = 1; slot <= 2; ++slot)
        if (st.mstrSSPADelayAddr[slot] == shown && st.mbSSPADelayActive[slot])
            ShowSSPADelayCountdown(ctx, st.mnSSPADelayTicks[slot]);
}

}  // namespace vmc
