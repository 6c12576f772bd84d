// TEMPORARY stand-ins until the booster threshold and SSPA mute commands are built.
#include "sspa/sspahandlers_standin.h"

#include "core/Context.h"
#include "core/MainState.h"
#include "panels/UnitScreenPanel.h"
#include "sspa/clsSSPA.h"

#include <QComboBox>

namespace vmc {

SspaStandInCalls& SspaStandInRecord() {
    static SspaStandInCalls calls;
    return calls;
}

void chkRFThrshldEnable_Click(Context& ctx) {
    if (!ctx.st || ctx.st->mbSettingRFThrshldChk) return;
    ++SspaStandInRecord().rfThreshold;
}

void cmbSSPAMute_Click(Context& ctx) {
    if (!ctx.st || !ctx.st->mbConfigMode || !ctx.mobjCurSSPA || !ctx.unit || !ctx.unit->cmbSSPAMute) return;
    const int chosen = ctx.unit->cmbSSPAMute->currentIndex();  // 0 "Mute On", 1 "Mute Off"
    if (chosen < 0 || (chosen == 0) == ctx.mobjCurSSPA->MuteOnOff) return;
    ++SspaStandInRecord().mute;
}

}  // namespace vmc
