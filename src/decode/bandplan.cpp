#include "decode/bandplan.h"

#include "core/Context.h"
#include "core/MainState.h"
#include "core/text.h"
#include "core/variant.h"
#include "decode/captions.h"
#include "decode/exchanges.h"
#include "decode/planvalues.h"
#include "models/devicetypes.h"
#include "models/setpointlists.h"
#include "panels/ConfigurePanel.h"
#include "panels/UnitScreenPanel.h"

#include <QComboBox>
#include <QLabel>

#include <array>
#include <optional>

namespace vmc {

namespace {

void buildTx(Context& ctx, const FreqListBuilders& lists) {
    if (lists.tx)
        lists.tx(ctx);
    else
        Generate_TxFreq(ctx);
}

void buildRx(Context& ctx, const FreqListBuilders& lists) {
    if (lists.rx)
        lists.rx(ctx);
    else
        Generate_RxFreqs(ctx);
}

QLabel* info(const Context& ctx, QLabel* ConfigurePanel::*member) { return ctx.configure ? ctx.configure->*member : nullptr; }

QLabel* title(const Context& ctx) {
    if (ctx.TITLE) return ctx.TITLE;
    return ctx.unit ? ctx.unit->TITLE : nullptr;
}

// --- The band read -------------------------------------------------------------------------

struct TxBand {
    double start, stop, channelZero;
    const char* suffix;  // what the description says of the band
    const char* other;   // the other band's
};
constexpr TxBand kExtended{13750, 14000, 13700, "(Ext)", "(Std)"};
constexpr TxBand kStandard{14000, 14500, 13950, "(Std)", "(Ext)"};

bool holds(const QVariant& v, double x) { return VarNumber(v) == x; }

// The description names the band reported, and that one only.
void nameBand(QString& desc, const TxBand& band) {
    const QString other = QLatin1String(band.other);
    desc.remove(QLatin1Char(' ') + other, Qt::CaseInsensitive);
    desc.remove(other, Qt::CaseInsensitive);
    if (!desc.contains(QLatin1String(band.suffix), Qt::CaseInsensitive))
        desc += QLatin1Char(' ') + QLatin1String(band.suffix);
}

void showDescription(Context& ctx, bool modelDesc) {
    const QString& desc = ctx.st->F_strConfig_DeviceModel_Desc;
    if (QLabel* t = title(ctx)) t->setText(desc);
    if (modelDesc) ShowPlainCaption(info(ctx, &ConfigurePanel::lblModelDesc), QStringLiteral("Model Desc :") + desc);
}

void bandRead(Context& ctx, const QString& payload, const FreqListBuilders& lists) {
    MainState& st = *ctx.st;
    const uint8_t b = HexByteAt(payload, 3).value_or(0);  // unreadable: the standard band
    if (st.mstrDeviceProtocolType == DeviceType::KUKWF) {
        if (!st.mbIsKukwfNotVek95) {
            // The VEK95 converter has one plan whatever it reports.
            showDescription(ctx, true);
        } else {
            const bool extended = b & 1;
            const TxBand& band = extended ? kExtended : kStandard;
            if (!holds(st.F_varTx_Freq_Start, band.start) || !holds(st.F_varTx_Freq_Stop, band.stop) ||
                !holds(st.TxFreq_ForChannlZero, band.channelZero)) {
                st.F_varTx_Freq_Start = band.start;
                st.F_varTx_Freq_Stop = band.stop;
                st.TxFreq_ForChannlZero = band.channelZero;
                st.mbFreqListsValid = false;
            }
            nameBand(st.F_strConfig_DeviceModel_Desc, band);
            showDescription(ctx, !extended);
        }
    }
    if (!st.mbFreqListsValid) buildTx(ctx, lists);
}

// --- The fixed parameters ------------------------------------------------------------------

bool isBlank(QChar c) { return c == QLatin1Char(' ') || c == QLatin1Char('\t') || c == QLatin1Char('\n'); }

// A field of four characters read as a number, blanks ignored. Empty when the payload lacks
// any of its characters, holds anything but digits and blanks ("5X50" is no 5), or reads 0.
std::optional<int> frequencyField(const QString& payload, qsizetype start) {
    if (payload.size() < start + 3) return std::nullopt;
    int v = 0;
    bool digits = false;
    for (const QChar c : Mid(payload, start, 4)) {
        if (isBlank(c)) continue;
        if (c < QLatin1Char('0') || c > QLatin1Char('9')) return std::nullopt;
        v = v * 10 + (c.unicode() - '0');
        digits = true;
    }
    if (!digits || v == 0) return std::nullopt;
    return v;
}

// The step of a pick list: its second entry minus its first, in single precision. Empty for a
// list of fewer than two entries or entries that are no numbers.
std::optional<float> listStep(const QComboBox* list) {
    if (!list || list->count() < 2) return std::nullopt;
    const auto first = CDbl(list->itemText(0));
    const auto second = CDbl(list->itemText(1));
    if (!first || !second) return std::nullopt;
    return static_cast<float>(*second) - static_cast<float>(*first);
}

bool sameStep(std::optional<float> list, std::optional<double> plan) {
    return list && plan && static_cast<double>(*list) == *plan;
}

void fixedParameters(Context& ctx, const QString& payload, const FreqListBuilders& lists) {
    MainState& st = *ctx.st;
    const auto t1 = frequencyField(payload, 1);
    const auto t2 = frequencyField(payload, 5);
    const auto r1 = frequencyField(payload, 9);
    const auto r2 = frequencyField(payload, 13);
    // A garbled reply would make every range 0-0 and the channels and limits follow it.
    if (!t1 || !t2 || !r1 || !r2) return;

    const auto k = BandSlot(st.RxFreqBand);
    const bool rxStepSame = sameStep(listStep(ctx.unit ? ctx.unit->cmbRxFreqSet : nullptr), BandNumber(st.F_varRx_Step_Size, k));
    const bool txSame = VarNumber(st.F_varTx_Freq_Start) == double(*t1) && VarNumber(st.F_varTx_Freq_Stop) == double(*t2) &&
                        sameStep(listStep(ctx.unit ? ctx.unit->cmbTxFreqSet : nullptr), VarNumber(st.F_varTx_Step_Size)) &&
                        rxStepSame;
    if (!txSame) {
        st.F_varTx_Freq_Start = *t1;
        st.F_varTx_Freq_Stop = *t2;
        st.mbFreqListsValid = false;
    }
    const bool rxSame = rxStepSame && BandNumber(st.F_varRx_Freq_Stop, 1) == double(*r2) &&
                        BandNumber(st.F_varRx_Freq_Start, 1) == double(*r1);

    // Four equal bands; their steps and spacings stay.
    st.NumOf_RxFreqband = 4;
    for (size_t b = 1; b <= 4; ++b) {
        st.F_varRx_Freq_Start[b] = *r1;
        st.RxFreq_ForChannlZero[b] = *r1;
        st.F_varRx_Freq_Start_Default[b] = *r1;
        st.RxFreq_ForChannlZero_Default[b] = *r1;
        st.F_varRx_Freq_Stop[b] = *r2;
        st.F_varRx_Freq_Stop_Default[b] = *r2;
    }

    ShowPlainCaption(info(ctx, &ConfigurePanel::labStartTxFreq), QStringLiteral("Tx Freq - Start : ") + VarText(st.F_varTx_Freq_Start));
    ShowPlainCaption(info(ctx, &ConfigurePanel::labStopTxFreq), QStringLiteral("- Stop : ") + VarText(st.F_varTx_Freq_Stop));
    if (k) {
        const size_t band = size_t(*k);
        ShowPlainCaption(info(ctx, &ConfigurePanel::labStartRxFreq),
                         QStringLiteral("Rx Freq - Start : ") + VarText(st.F_varRx_Freq_Start[band]));
        ShowPlainCaption(info(ctx, &ConfigurePanel::labStopRxFreq), QStringLiteral("- Stop : ") + VarText(st.F_varRx_Freq_Stop[band]));
    }

    // Each list at most once; a transmit-only installation's receive list is not rebuilt for a
    // transmit change.
    bool rxBuilt = false;
    if (!st.mbFreqListsValid) {
        if (!st.F_blnAsymmetric_TxOnly) {
            buildRx(ctx, lists);
            rxBuilt = true;
        }
        buildTx(ctx, lists);
    }
    if (!rxSame && !rxBuilt) buildRx(ctx, lists);
}

}  // namespace

void Decode_ExtKuBandBytes(Context& ctx, const QString& BandBytes, const FreqListBuilders& lists) {
    if (!ctx.st) return;
    ctx.st->C_blnPresent_ProcName = QStringLiteral("Decode_ExtKuBandBytes");
    Guarded([&] { bandRead(ctx, BandBytes, lists); });
}

void Decode_FixedParameters(Context& ctx, const QString& FixedPrmtrs, const FreqListBuilders& lists) {
    if (!ctx.st) return;
    ctx.st->C_blnPresent_ProcName = QStringLiteral("Decode_FixedParameters");
    Guarded([&] { fixedParameters(ctx, FixedPrmtrs, lists); });
}

}  // namespace vmc
