// The up- and down-converter alarms on their labels of the block diagram, with a line when a
// converter goes into or out of alarm.
#include "core/Context.h"
#include "core/MainState.h"
#include "core/colors.h"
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

}  // namespace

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
