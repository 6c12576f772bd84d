/*
 * Supplies fixed plans from a built-in table, spreads band 1 over the other receive bands and
 * tests whether a plan can be used. The functions work on the plan members of MainState, and
 * NumOf_RxFreqband decides how many bands are copied or tested. BandCount guards that number for
 * both uses, since it becomes an index into the band arrays.
 */
#include "models/frequencyplan.h"

#include "core/MainState.h"
#include "models/driverrecords.h"

#include <cmath>

namespace vmc {

namespace {

// One row of the table. The values are given by position, so a member added or moved here must be
// moved in every row below.
struct FixedColumn {
    double txStart, txStop, txStep;
    double rxStart, rxStop, rxStep;
    bool setsAttn;
    double ucStart, ucStop, ucStep;
    double dcStart, dcStop, dcStep;
    double txRef, txSpacing, rxRef, rxSpacing;
    int bands;
    bool juvCoefficients;  // the four JUV calibration coefficients become 255
};

const FixedColumn& column(FixedPlan p) {
    static const FixedColumn juv{5850, 6425, 2.5, 3625, 4200, 2.5, true, 0, 15, 1, 0, 20, 1,
                                 5850, 2.5, 3625, 2.5, 4, true};
    static const FixedColumn xjuv{7900, 8400, 1, 7250, 7750, 1, true, 0, 15, 1, 0, 20, 1,
                                  7900, 1, 7250, 1, 4, true};
    static const FixedColumn buc{5850, 6425, 2.5, 3625, 4200, 2.5, true, 0, 15, 1, 0, 20, 1,
                                 5850, 2.5, 3625, 2.5, 4, true};
    static const FixedColumn rux{5850, 6425, 0.125, 3625, 4200, 2.5, true, 0, 42, 0.5, 0, 20, 1,
                                 5850, 0.125, 3625, 2.5, 4, true};
    static const FixedColumn gof{5850, 6425, 2.5, 3600, 4200, 0.125, true, 0, 15, 1, 0, 31, 1,
                                 5850, 2.5, 3600, 0.125, 4, false};
    // With `setsAttn` false the six zeros are placeholders that never reach the plan.
    static const FixedColumn vek{5850, 6425, 2.5, 3600, 4200, 0.125, false, 0, 0, 0, 0, 0, 0,
                                 5850, 2.5, 3625, 2.5, 0, false};
    switch (p) {
    case FixedPlan::JUV: return juv;
    case FixedPlan::XJUV: return xjuv;
    case FixedPlan::BUC: return buc;
    case FixedPlan::RUX: return rux;
    case FixedPlan::GOF: return gof;
    case FixedPlan::VEK1585: return vek;
    }
    return juv;
}

// Blank, 0 or not a number fails; a step must also be above 0, or the lists built from it
// would never reach their end.
bool usable(const QVariant& v, bool isStep = false) {
    const auto d = PlanNumber(v);
    return d && *d != 0 && (!isStep || *d > 0);
}

}  // namespace

void SetFixedPlan(MainState& st, FixedPlan plan) {
    const FixedColumn& c = column(plan);
    st.F_varTx_Freq_Start = c.txStart;
    st.F_varTx_Freq_Stop = c.txStop;
    st.F_varTx_Step_Size = c.txStep;
    st.F_varRx_Freq_Start[1] = c.rxStart;
    st.F_varRx_Freq_Stop[1] = c.rxStop;
    st.F_varRx_Step_Size[1] = c.rxStep;
    if (c.setsAttn) {
        st.UC_Gain_Start = c.ucStart;
        st.UC_Gain_Stop = c.ucStop;
        st.UC_Step_Size = c.ucStep;
        st.DC_Gain_Start = c.dcStart;
        st.DC_Gain_Stop = c.dcStop;
        st.DC_Step_Size = c.dcStep;
    }
    st.TxFreq_ForChannlZero = c.txRef;
    st.Tx_Comm_Dem = c.txSpacing;
    st.RxFreq_ForChannlZero[1] = c.rxRef;
    st.Rx_Comm_Dem[1] = c.rxSpacing;
    // The band count has to be set before the copy, which reads it from the plan: with 4, bands 2,
    // 3 and 4 are filled.
    st.NumOf_RxFreqband = c.bands;
    if (plan != FixedPlan::VEK1585) CopyBand1ToBands(st);
    // Plans without this flag leave the coefficients at whatever they held before.
    if (c.juvCoefficients) {
        st.F_intJUV_PwrCal_Coeff_A = 255;
        st.F_intJUV_PwrCal_Coeff_B = 255;
        st.F_intJUV_PwrCal_Coeff_C = 255;
        st.F_intJUV_PwrCal_Coeff_D = 255;
    }
}

// On failure `count` is left untouched. Blank, 2.5, -1 and 5 fail; 0 is a valid count, and so is a
// text such as "3".
bool BandCount(const MainState& st, int& count) {
    const auto n = PlanNumber(st.NumOf_RxFreqband);
    if (!n || *n < 0 || *n > 4 || std::floor(*n) != *n) return false;
    count = static_cast<int>(*n);
    return true;
}

// With a count of 0 or 1, or one that BandCount refuses, nothing is copied and bands 2 to 4 keep
// their values.
void CopyBand1ToBands(MainState& st) {
    int n = 0;
    if (!BandCount(st, n)) return;
    for (int b = 2; b <= n; ++b) {
        st.F_varRx_Freq_Start[b] = st.F_varRx_Freq_Start[1];
        st.F_varRx_Freq_Stop[b] = st.F_varRx_Freq_Stop[1];
        st.F_varRx_Step_Size[b] = st.F_varRx_Step_Size[1];
        st.RxFreq_ForChannlZero[b] = st.RxFreq_ForChannlZero[1];
        st.Rx_Comm_Dem[b] = st.Rx_Comm_Dem[1];
    }
}

bool PlanIsValid(MainState& st) {
    // Only the steps of the attenuation ranges are tested: their start may rightly be 0, as in the
    // fixed plans, and usable() would refuse that.
    if (!usable(st.F_varTx_Freq_Start) || !usable(st.F_varTx_Freq_Stop) || !usable(st.F_varTx_Step_Size, true) ||
        !usable(st.UC_Step_Size, true) || !usable(st.DC_Step_Size, true))
        return false;
    int n = 0;
    if (!BandCount(st, n)) return false;  // the plan has four bands at most
    for (int b = 1; b <= n; ++b) {
        if (!usable(st.F_varRx_Freq_Start[b]) || !usable(st.F_varRx_Freq_Stop[b]) ||
            !usable(st.F_varRx_Step_Size[b], true) || !usable(st.RxFreq_ForChannlZero[b]) ||
            !usable(st.Rx_Comm_Dem[b]))
            return false;
        // The backup is written band by band, so a false result does not mean it is unchanged: if
        // band 3 fails, bands 1 and 2 have already been replaced. Bands above the count keep their
        // older backup.
        st.F_varRx_Freq_Start_Default[b] = st.F_varRx_Freq_Start[b];
        st.F_varRx_Freq_Stop_Default[b] = st.F_varRx_Freq_Stop[b];
        st.F_varRx_Step_Size_Default[b] = st.F_varRx_Step_Size[b];
        st.RxFreq_ForChannlZero_Default[b] = st.RxFreq_ForChannlZero[b];
        st.Rx_Comm_Dem_Default[b] = st.Rx_Comm_Dem[b];
    }
    return true;
}

}  // namespace vmc
