/*
 * Each click handler steps its indicator's stored colour to the next one in a fixed cycle and
 * returns the picture that matches the new colour, leaving the drawing to the caller. The colour
 * kept in MainState is the only record of the position in the cycle.
 */
#include "core/democycles.h"

#include "core/Context.h"
#include "core/MainState.h"
#include "core/colors.h"
#include "core/variant.h"

namespace vmc {

namespace {

// A colour that does not read as a number matches nothing, so both handlers then fall through to
// green.
bool Is(const QVariant& colour, int32_t value) {
    const auto n = VarNumber(colour);
    return n && *n == value;
}

}  // namespace

std::optional<IndicatorPicture> lblSSPALabel_Click(Context& ctx) {
    MainState& st = *ctx.st;
    if (!st.tstDemoLogin) return std::nullopt;
    if (Is(st.F_varSSPA_Status, kGreen)) {
        st.F_varSSPA_Status = kRed;
        return IndicatorPicture::PIOffSSPA;
    }
    if (Is(st.F_varSSPA_Status, kRed)) {
        st.F_varSSPA_Status = kOrange;
        return IndicatorPicture::PIwarnSSPA;
    }
    st.F_varSSPA_Status = kGreen;
    return IndicatorPicture::PIonSSPA;
}

std::optional<IndicatorPicture> lblLNA_Click(Context& ctx) {
    MainState& st = *ctx.st;
    if (!st.tstDemoLogin) return std::nullopt;
    if (Is(st.F_varLNB_Status, kGreen)) {
        st.F_varLNB_Status = kRed;
        return IndicatorPicture::picLNBred;
    }
    st.F_varLNB_Status = kGreen;
    return IndicatorPicture::picLNBgreen;
}

}  // namespace vmc
