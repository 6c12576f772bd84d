// A CKWF unit's fan and its local or remote control, on the two state labels of the unit
// screen, with a line when a state changes (on the RCU screen against each unit's memory).
#include "core/Context.h"
#include "core/MainState.h"
#include "core/colors.h"
#include "core/widgets/forecolor.h"
#include "models/devicetypes.h"
#include "panels/UnitScreenPanel.h"
#include "status/statbytes.h"

#include <QLabel>

namespace vmc {

namespace {

constexpr int32_t kLightOrange = 8438015;  // local control

struct State {
    const char* caption;
    const char* suffix;
    int32_t colour;
};

const State kFanAlarm{"Fan Alm", " :  Fan Alarm ", kRed};
const State kFanOK{"Fan OK", " :  Fan OK", kGreen};
const State kRemote{"Remote", " :  Unit Remote ", kGreen};
const State kLocal{"Local", " :  Unit Local", kLightOrange};

// The label's caption is the memory on the single-unit screen; on the RCU screen each unit
// has its own, kept on every reply.
void Apply(Context& ctx, const StatusRecord& r, QLabel* label, const State& s, QString& memoryA, QString& memoryB) {
    const QString caption = QLatin1String(s.caption);
    if (ctx.st->mbRCUScreenShown) {
        QString& memory = ReplyIsUnitA(ctx) ? memoryA : memoryB;
        if (memory != caption) LogUnitStatus(ctx, r, QLatin1String(s.suffix));
        memory = caption;
    } else if (label && label->text() != caption) {
        LogUnitStatus(ctx, r, QLatin1String(s.suffix));
    }
    if (!label) return;
    label->setText(caption);
    SetForeColor(label, s.colour);
}

}  // namespace

void ShowCKWFFanAndControl(Context& ctx, StatusRecord& r) {
    if (r.strDeviceType != DeviceType::CKWF) return;
    MainState& st = *ctx.st;
    QLabel* fan = ctx.unit ? ctx.unit->lblFanStatusLabel : nullptr;
    QLabel* control = ctx.unit ? ctx.unit->lblODU_LocalRemoteLabel : nullptr;
    if (r.intFanNotFitted != 0) {
        // No fan: its label goes, its memory and caption stay for when one is reported again.
        if (fan) fan->hide();
    } else {
        if (fan) fan->show();
        Apply(ctx, r, fan, r.intFanOK == 0 ? kFanAlarm : kFanOK, st.mstrLastFanState_A, st.mstrLastFanState_B);
    }
    // Its caption is the control state the set-point buttons read.
    Apply(ctx, r, control, r.intLocalCtrl == 0 ? kRemote : kLocal, st.mstrLastLocalRemote_A,
          st.mstrLastLocalRemote_B);
}

}  // namespace vmc
