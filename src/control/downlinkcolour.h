#pragma once
// TEMPORARY stand-in: the downlink alarm display arrives with the RCU control and replaces this
// file. Until then it gives the colour that display stores, read where the display keeps it.

#include "core/Context.h"
#include "core/MainState.h"
#include "core/variant.h"

#include <QVariant>

namespace vmc {

// A copy of the stored downlink alarm colour of the unit addressed: on the RCU screen Unit A's
// when Dest_Address_ID is its address, else Unit B's; otherwise the single unit's.
inline QVariant GetDownlinkAlarmColour(const Context& ctx) {
    const MainState& st = *ctx.st;
    if (!st.mbRCUScreenShown) return st.F_varLNB_Status;
    return VarText(st.Dest_Address_ID) == st.F_strODU_A_Addr ? st.F_varLNB_A_Status : st.F_varLNB_B_Status;
}

}  // namespace vmc
