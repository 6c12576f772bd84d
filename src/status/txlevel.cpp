// The transmit level alarm in the status box and on Txline2, and the up- and down-converter
// alarms on their labels of the block diagram, with a line when a converter goes into or out of
// alarm.
#include "core/Context.h"
#include "core/MainState.h"
#include "core/colors.h"
#include "core/delay.h"
#include "core/text.h"
#include "core/widgets/Shape.h"
#include "core/widgets/forecolor.h"
#include "panels/UnitScreenPanel.h"
#include "status/statbytes.h"

#include <QLabel>

namespace vmc {

namespace {

struct ConverterBlock {
    QLabel* UnitScreenPanel::*label;
    int32_t MainState::*lastA;
    int32_t MainState::*lastB;
    const char* alarm;
    const char* cleared;
};

void ShowConverter(Context& ctx, StatusRecord& r, const ConverterBlock& b, bool ok) {
    MainState& st = *ctx.st;
    QLabel* label = ctx.unit ? ctx.unit->*b.label : nullptr;
    const int32_t logWhen = ok ? kRed : kGreen;
    bool log = false;
    if (!st.mbRCUScreenShown) {
        log = label && BackColor(label) == logWhen;
    } else {
        // -1 after a set-up: the unit's first report is stored without a line.
        int32_t& last = ReplyIsUnitA(ctx) ? st.*b.lastA : st.*b.lastB;
        log = last == logWhen;
        last = ok ? kGreen : kRed;
    }
    if (log) LogUnitStatus(ctx, r, QLatin1String(ok ? b.cleared : b.alarm));
    SetBackColor(label, ok ? kGreen : kRed);
}

void SetTxline2(Context& ctx, int32_t colour) {
    if (ctx.unit && ctx.unit->Txline2) ctx.unit->Txline2->setBorderColor(colour);
}

// The text shows only while the status box is already up; the box is hidden after the wait.
void FlashStatus(Context& ctx, const QString& text) {
    if (ctx.setStatusText) ctx.setStatusText(text);
    if (ctx.platform) delay(*ctx.platform, 0.8);
    if (ctx.showStatus) ctx.showStatus(false);
}

}  // namespace

void ShowTxLevelAlarm(Context& ctx, StatusRecord& r) {
    MainState& st = *ctx.st;
    if (StatusColour(st.F_varSSPA_Status) != kGreen) return;
    const bool rcu = st.mbRCUScreenShown;
    bool* last = rcu ? TxLevelMemory(st) : nullptr;  // RCU screen: true while the unit's level was last OK

    // The single-unit screen keeps its own memory: the diagram redraws Txline2 with the chain,
    // so its orange cannot tell whether the alarm was already logged.
    if (r.blnTxLevelAlarm == 0) {
        if (!rcu) {
            if (!st.mbLastTxLevel) {
                LogUnitStatus(ctx, r, QStringLiteral(" :  Tx Level Alarm Cleared"));
                FlashStatus(ctx, QStringLiteral("Tx Level OK"));
            }
            st.mbLastTxLevel = true;
        } else if (last) {
            if (!*last) LogUnitStatus(ctx, r, QStringLiteral(" :  Tx Level Alarm Cleared"));
            *last = true;
        }
        SetTxline2(ctx, kWindowText);
        return;
    }
    if (r.blnTxLevelMasked != 0) return;

    const QString W = r.aintBits2.size() > 5 && r.aintBits2[5] == 1 ? QStringLiteral("Warning! Tx Output Power Low")
                                                                     : QStringLiteral("Warning! Tx Output Power High");
    const auto attn = r.varUCAttn.number();  // Empty reads as 0
    const bool attnZero = attn && *attn == 0;
    if (!rcu) {
        // An onset is logged, repeats are not, whatever the attenuation.
        if (st.mbLastTxLevel)
            LogUnitStatus(ctx, r, attnZero ? QStringLiteral(" :  Tx Level Alarm") : QStringLiteral(" :  ") + W);
        st.mbLastTxLevel = false;
        FlashStatus(ctx, W);
    } else if (last) {
        if (*last) LogUnitStatus(ctx, r, QStringLiteral(" :  ") + W);
        *last = false;
    }
    SetTxline2(ctx, kOrange);
}

void ShowConverterAlarms(Context& ctx, StatusRecord& r) {
    ShowConverter(ctx, r,
                  {&UnitScreenPanel::labUC, &MainState::mnLastUCAlarm_A, &MainState::mnLastUCAlarm_B, " :  UC Alarm",
                   " :  UC Alarm Cleared"},
                  r.blnUCOK != 0);
    ShowConverter(ctx, r,
                  {&UnitScreenPanel::labDC, &MainState::mnLastDCAlarm_A, &MainState::mnLastDCAlarm_B, " :  DC Alarm",
                   " :  DC Alarm Cleared"},
                  r.blnDCOK == 1);
}

}  // namespace vmc
