/*
 * Adjusts receive bands, gain controls, range labels and the power caption to the firmware version
 * or model number a unit reports. Each ReConfig entry point branches on the device type already
 * stored in MainState, so that type must be set before the call. For KUKWF units the band arrays
 * are rewritten from their defaults first and the receive display and list are rebuilt from them
 * afterwards. The Buc functions are plain table lookups that leave all state alone.
 */
#include "models/reconfig.h"

#include "core/Context.h"
#include "core/MainState.h"
#include "core/text.h"
#include "models/devicetypes.h"
#include "models/setpointlists.h"
#include "panels/ConfigurePanel.h"
#include "panels/UnitScreenPanel.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace vmc {

namespace {

struct RangeRow {
    const char* model;
    const char* in;
    const char* out;
};

// Every L-band input range is in MHz.
constexpr RangeRow kRanges[] = {
    {"HXT7954", "950~1450MHz", "14.00~14.50GHz"}, {"HXT7957", "950~1450MHz", "13.75~14.25GHz"},
    {"HXT7959", "950~1700MHz", "13.75~14.50GHz"}, {"HXT7951", "2.5~3.0GHz", "14.00~14.50GHz"},
    {"HXT7956", "2.5~2.75GHz", "13.75~14.00GHz"}, {"HXT7950", "2.5~3.25GHz", "13.75~14.50GHz"},
    {"HXT7958", "950~1450MHz", "14.00~14.50GHz"}, {"HXT7952", "950~1200MHz", "13.75~14.00GHz"},
    {"HXT7955", "950~1700MHz", "13.75~14.50GHz"}, {"HXT7544", "950~1525MHz", "5.850~6.425GHz"},
    {"HXT7547", "975~1275MHz", "6.725~7.025GHz"}, {"HXT7549", "1150~1450MHz", "6.425~6.725GHz"},
    {"HXT7541", "1140~1400MHz", "6.225~6.485GHz"}, {"HXT7546", "975~1525MHz", "5.725~6.275GHz"},
};

// The rating texts of one power code for the two BUC lines; a caption picks one column.
struct RatingRow {
    const char* code;
    const char* ku;  // first six characters "HXT795"
    const char* c;   // first six characters "HXT754"
};

// Codes are compared with letter case, so B and b are separate rows.
constexpr RatingRow kRatings[] = {
    {"0", "1m", "1m"}, {"B", "25", "1m"}, {"b", "", "0.5"}, {"mA", "100m", ""}, {"mE", "0.5", ""},
    {"1", "1", "1"},   {"2", "2", "2"},   {"4", "4", ""},    {"5", "", "5"},     {"8", "8", ""},
    {"A", "16", "10"}, {"D", "40", ""},   {"H", "80", ""},
};

// The control's own visibility, whatever its containers show.
bool shown(const QWidget* w) { return w && (w->parentWidget() ? w->isVisibleTo(w->parentWidget()) : w->isVisible()); }

// Accepts a null widget, so callers need not test each control.
void setShown(QWidget* w, bool on) {
    if (w) w->setVisible(on);
}

void showJuvAttnControls(Context& ctx) {
    UnitScreenPanel* u = ctx.unit;
    // lblUCGainSet_dB doubles as the marker that the switch was done: the last call below shows
    // it, and later reports return here.
    if (!u || shown(u->lblUCGainSet_dB)) return;  // only the first report changes the screen
    // The gain button follows the frequency button's own visibility, so it appears only where that
    // one is offered.
    setShown(u->cmdUCGainSet, shown(u->cmdTxFreq));
    setShown(u->lblUCGainSet, true);
    setShown(u->txtbxUCGain, true);
    setShown(u->cmbUCAttn, false);
    setShown(u->lblUCGainSet_dB, true);
}

// Versions up to 2 restore all four bands and versions from 3 merge the first two. A version
// between them, such as 2.5, changes nothing.
void kukwfBands(MainState& st, float v) {
    if (v <= 2) {
        st.NumOf_RxFreqband = 4;
        for (int b = 1; b <= 4; ++b) {
            st.F_varRx_Freq_Start[b] = st.F_varRx_Freq_Start_Default[b];
            st.F_varRx_Freq_Stop[b] = st.F_varRx_Freq_Stop_Default[b];
            st.F_varRx_Step_Size[b] = st.F_varRx_Step_Size_Default[b];
            st.RxFreq_ForChannlZero[b] = st.RxFreq_ForChannlZero_Default[b];
            st.Rx_Comm_Dem[b] = st.Rx_Comm_Dem_Default[b];
        }
    } else if (v >= 3) {
        // Later firmware tunes bands 1 and 2 as one band.
        st.F_varRx_Freq_Start[1] = st.F_varRx_Freq_Start_Default[1];
        // The merged band runs from band 1's default start to band 2's default stop; step and the
        // other values stay those of band 1. Entries 2 to 4 are not written here.
        st.F_varRx_Freq_Stop[1] = st.F_varRx_Freq_Stop_Default[2];
        st.F_varRx_Step_Size[1] = st.F_varRx_Step_Size_Default[1];
        st.RxFreq_ForChannlZero[1] = st.RxFreq_ForChannlZero_Default[1];
        st.Rx_Comm_Dem[1] = st.Rx_Comm_Dem_Default[1];
    }
}

}  // namespace

void ReConfig_DependFirmVer(Context& ctx, const QString& New_Firmware, const QString& /*Old_FirmVer*/) {
    if (!ctx.st) return;
    MainState& st = *ctx.st;
    st.C_blnPresent_ProcName = QStringLiteral("ReConfig_DependFirmVer");
    // A version that is not a number counts as 0.
    const auto parsed = CDbl(New_Firmware);
    const float v = parsed ? static_cast<float>(*parsed) : 0.0f;
    if (st.mstrDeviceProtocolType == DeviceType::JUV) {
        showJuvAttnControls(ctx);
    } else if (st.mstrDeviceProtocolType == DeviceType::KUKWF) {
        kukwfBands(st, v);
        // Must follow kukwfBands, because the display and the rebuilt list read the band arrays it
        // has just written. Transmit-only systems skip it.
        if (!st.F_blnAsymmetric_TxOnly) Update_RxFreqRangeDisplay(ctx, st.RxFreqBand, true);
    }
}

// Only the first seven characters count, so models differing later in the text share their ranges.
std::optional<std::pair<QString, QString>> BucFreqRanges(const QString& model) {
    const QString key = Left(model, 7);
    for (const RangeRow& r : kRanges)
        if (key == QLatin1String(r.model)) return std::pair{QString::fromLatin1(r.in), QString::fromLatin1(r.out)};
    return std::nullopt;
}

// Mid counts from 1: HXT7954001 has ten characters and gives 1, HXT795400mE has eleven and gives
// mE.
QString BucPowerCode(const QString& model) { return Mid(model, 10, model.size() <= 10 ? 1 : 2); }

QString BucPowerCaption(const QString& model) {
    const QString line = Left(model, 6);
    QString rating = QStringLiteral("0");
    if (line == QLatin1String("HXT795") || line == QLatin1String("HXT754")) {
        const bool ku = line == QLatin1String("HXT795");
        const QString code = BucPowerCode(model);
        // For the two listed lines the default 0 is dropped, so an unknown code leaves the rating
        // blank. HXT795400mE gives "Power : 0.5W".
        rating.clear();
        // Each code occurs once in the table, so running on after a match cannot replace the
        // rating.
        for (const RatingRow& r : kRatings)
            if (code == QLatin1String(r.code)) rating = QString::fromLatin1(ku ? r.ku : r.c);
    }
    return QStringLiteral("Power : ") + rating + QStringLiteral("W");
}

void ReConfig_DependODUModel(Context& ctx, const QString& New_Model, const QString& /*Old_ODUModel*/) {
    if (!ctx.st) return;
    MainState& st = *ctx.st;
    st.C_blnPresent_ProcName = QStringLiteral("ReConfig_DependODUModel");
    if (st.mstrDeviceProtocolType == DeviceType::BUC && ctx.unit) {
        QLabel* in = ctx.unit->lblIFIn_FreqRange;
        QLabel* out = ctx.unit->lblRFOut_FreqRange;
        const auto ranges = BucFreqRanges(New_Model);
        // Both labels are hidden for an unlisted model, so the ranges of an earlier model do not
        // stay on screen.
        setShown(in, ranges.has_value());
        setShown(out, ranges.has_value());
        if (ranges) {
            if (in) in->setText(ranges->first);
            if (out) out->setText(ranges->second);
        }
    }
    // Set for every device type, not just BUC; a non-BUC model normally gets the 0 rating.
    st.F_intODUPowerRating = BucPowerCaption(New_Model);
    if (ctx.configure && ctx.configure->labPower) ctx.configure->labPower->setText(st.F_intODUPowerRating);
}

}  // namespace vmc
