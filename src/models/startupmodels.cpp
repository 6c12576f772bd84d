/*
 * Turns the model names held in MainState into the device family, the LNB and booster flags and
 * the booster's extension. Each function reads its own stored names and writes its results back to
 * ctx.st, so the names must be loaded before either runs.
 */
#include "models/startupmodels.h"

#include "core/Context.h"
#include "core/MainState.h"
#include "core/text.h"
#include "models/devicetypes.h"
#include "models/modelrules.h"

namespace vmc {

void DeriveFamilyFromStoredModel(Context& ctx) {
    MainState& st = *ctx.st;
    // Cleared first because the family rule may carry no value for this flag, and an earlier
    // model's value would then remain.
    st.F_blnLBandJUVSelected = false;
    const ModelFamily f = FamilyForDriverModel(st.mstrDriverModel);
    st.mstrDeviceProtocolType = f.type;
    // A stored BUC model without M&C still starts as a BUC and is polled.
    const QString six = Left(st.mstrDriverModel, 6);
    if (six == QLatin1String("HXT795") || six == QLatin1String("HXT754")) st.mstrDeviceProtocolType = DeviceType::BUC;
    // The transceiver flag keeps what the settings file said.
    if (!f.subType.isEmpty()) st.F_subDeviceProtocolType = f.subType;
    if (f.lBandJUV) st.F_blnLBandJUVSelected = *f.lBandJUV;
    if (f.vek1585Kind) st.menVEK1585 = *f.vek1585Kind;
}

void DeriveBoosterAndLnbFromStoredModels(Context& ctx) {
    MainState& st = *ctx.st;
    st.F_blnLNBWithMC = Right(st.mstrLNBModel, 1) == QLatin1String("M");
    st.menBoosterModel = BoosterKindForModel(st.mstrBoosterModel);
    const qsizetype dash = st.mstrBoosterModel.indexOf(QLatin1Char('-'));
    if (dash >= 0) {
        // The split is at the first dash: X-SM gives SM and sets the flag below, while X-B-M gives
        // B-M and does not.
        st.mstrBoosterModelExt = st.mstrBoosterModel.mid(dash + 1);
        st.F_blnBoosterWithMC = st.mstrBoosterModelExt == QLatin1String("M") ||
                                st.mstrBoosterModelExt == QLatin1String("SM") ||
                                st.mstrBoosterModelExt == QLatin1String("RM");
    } else {
        st.mstrBoosterModelExt.clear();
        st.F_blnBoosterWithMC = false;
    }
    UpdateBooster_GainAndMaxPwr_dB(ctx, dash >= 0 ? st.mstrBoosterModel.left(dash) : st.mstrBoosterModel);
}

}  // namespace vmc
