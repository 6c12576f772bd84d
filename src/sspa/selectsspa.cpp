#include "sspa/selectsspa.h"

#include "core/Context.h"
#include "core/MainState.h"
#include "core/variant.h"
#include "models/devicetypes.h"

namespace vmc {

void SelectSSPAObjectForUnit(Context& ctx) {
    const MainState& st = *ctx.st;
    // The fixed address of Unit A's booster, whatever Unit A's own address is.
    const size_t unit = st.F_blnRCUOper_Enabled && VarText(st.Dest_Address_ID) != QLatin1String("801") ? 1 : 0;
    if (st.menBoosterModel == BoosterIndoorRackSSPA) ctx.mobjCurSSPA = ctx.mobjSSPAUnit[unit];
    if (st.menBoosterModel == BoosterOutdoorSSPA) ctx.mobjCurOduSSPA = ctx.mobjOduSSPAUnit[unit];
}

}  // namespace vmc
