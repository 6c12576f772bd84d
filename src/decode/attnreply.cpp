/*
 * Turns the hex text of an attenuation reply into attenuations, temperatures and levels on the
 * main and configuration windows. Decode_AttnBytes gathers the target controls in a Displays, then
 * hands the payload to one of four layout helpers, which read fields at fixed one-based character
 * positions. Not every value comes from the payload: some temperatures are taken from MainState,
 * so those must have been stored by then. Decode_BstAttnBytes stands apart and writes only the
 * gain controls.
 */
#include "decode/attnreply.h"

#include "core/Context.h"
#include "core/MainState.h"
#include "core/eventlog.h"
#include "core/text.h"
#include "core/variant.h"
#include "decode/adcreply.h"
#include "decode/shown.h"
#include "models/devicetypes.h"
#include "models/familycaps.h"
#include "panels/ConfigurePanel.h"
#include "panels/UnitScreenPanel.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

#include <algorithm>
#include <cfloat>
#include <optional>

namespace vmc {

namespace {

// The controls of both windows this reply writes; null where they do not exist.
struct Displays {
    // Built afresh for each reply, so the pointers follow whatever windows ctx holds at that
    // moment and must not be kept beyond it.
    explicit Displays(const Context& ctx) {
        if (const UnitScreenPanel* u = ctx.unit) {
            lblSSPATemp = u->lblSSPATemp;
            lblUCDCTemp = u->lblUCDCTemp;
            lblDrvIFIn = u->lblDrvIFIn;
            lblDrvRFOut = u->lblDrvRFOut;
            lblBstrRFOut = u->lblBstrRFOut;
        }
        if (const ConfigurePanel* c = ctx.configure) {
            txtbxDCattn = c->txtbxDCattn;
            txtbxUCattn = c->txtbxUCattn;
            labTotalAttn = c->labTotalAttn;
            txtbxAdv_UCDCTemp = c->txtbxAdv_UCDCTemp;
            txtbxUCDCTemp1 = c->txtbxUCDCTemp1;
            txtbxAdv_SSPATemp = c->txtbxAdv_SSPATemp;
        }
    }
    QLabel* lblSSPATemp = nullptr;
    QLabel* lblUCDCTemp = nullptr;
    QLabel* lblDrvIFIn = nullptr;
    QLabel* lblDrvRFOut = nullptr;
    QLabel* lblBstrRFOut = nullptr;
    QLineEdit* txtbxDCattn = nullptr;
    QLineEdit* txtbxUCattn = nullptr;
    QLabel* labTotalAttn = nullptr;
    QLineEdit* txtbxAdv_UCDCTemp = nullptr;
    QLineEdit* txtbxUCDCTemp1 = nullptr;
    QLineEdit* txtbxAdv_SSPATemp = nullptr;
};

// Empty, not 0 degrees, when the two hex characters cannot be read, so callers can leave the old
// reading standing.
std::optional<int16_t> Degrees(const QString& payload, qsizetype at) {
    const auto n = HexByteAt(payload, at);
    return n ? std::optional<int16_t>(DegreesOfCount(*n)) : std::nullopt;
}

// Logged once the link is established, when the temperature moved by more than 2 degrees
// from what the label shows (a label that is no number counts as moved).
void LogTemperature(Context& ctx, const QLabel* shown, int16_t t, const QString& label, const char* item) {
    // The label must still hold the previous reading, so callers log first and show afterwards;
    // the other way round the difference would be zero. With 40 shown, 42 goes unlogged and 43 is
    // logged. As the label follows every reading, a slow drift of a degree per reply is not
    // logged.
    if (ctx.st->EstablishingLinkDone != 1 || !shown || !DiffersFromShown(t, shown->text(), 2)) return;
    Log1(ctx, StatusLine(ctx, StatusVerb::Update, label, QLatin1String(item) + QString::number(t) + QStringLiteral(" 'C")));
}

void ShowModuleTemperature(const Displays& d, int16_t t) {
    const QString text = QString::number(t);
    Show(d.lblUCDCTemp, text);
    Show(d.txtbxAdv_UCDCTemp, text);
    Show(d.txtbxUCDCTemp1, text);
}

void ShowSSPATemperature(const Displays& d, int16_t t) {
    Show(d.lblSSPATemp, QString::number(t));
    Show(d.txtbxAdv_SSPATemp, QString::number(t));
}

void Booster(Context& ctx, const Displays& d, const QString& payload) {
    MainState& st = *ctx.st;
    // The higher of the unit's and the booster's, the booster's alone without a unit.
    const int16_t t = st.mstrDeviceProtocolType != DeviceType::None && st.mnLastUnitTempDegC > st.mnBstrTempDegC
                          ? st.mnLastUnitTempDegC
                          : st.mnBstrTempDegC;
    LogTemperature(ctx, d.lblSSPATemp, t, QStringLiteral("Booster"), " :  SSPA Temperature = ");
    ShowSSPATemperature(d, t);
    st.mstrBstrRAData = Left(payload, 10);
}

void KukwfGroup(Context& ctx, const Displays& d, const QString& payload, const QString& label) {
    MainState& st = *ctx.st;
    // The byte counts quarter decibels: 2A is 42, giving 10.5 dB.
    if (const auto n = HexByteAt(payload, 1)) Show(d.txtbxDCattn, NumText(*n / 4.0));
    // The total needs both stages, so a reply cut short leaves the stored total and its box alone.
    // Bytes 28 and 12 give 10 + 4.5 = 14.5 dB.
    const auto first = HexByteAt(payload, 3), second = HexByteAt(payload, 5);
    if (first && second) {
        st.F_strTotalAttn = NumText(*first / 4.0 + *second / 4.0);
        Show(d.txtbxUCattn, st.F_strTotalAttn);
    }
    // For ECJUV both temperatures come from mnUnitTempDegC instead of the payload's bytes at 7 and
    // 9.
    const bool ecjuv = label == DeviceSubType::ECJUV;
    const auto module = ecjuv ? std::optional<int16_t>(st.mnUnitTempDegC) : Degrees(payload, 7);
    // The module temperature has to be shown before the SSPA part below, which reads it back from
    // the label as its lower limit. If this byte is unreadable, the label's earlier text serves as
    // that limit.
    if (module) {
        LogTemperature(ctx, d.lblUCDCTemp, *module, label, " :  L-Band Module Temperature = ");
        ShowModuleTemperature(d, *module);
    }
    if (st.F_blnBoosterWithMC) return;
    auto sspa = ecjuv ? std::optional<int16_t>(st.mnUnitTempDegC) : Degrees(payload, 9);
    if (!sspa) return;
    // Never shown below the module temperature now shown.
    if (const auto shown = WholeOfText(ShownText(d.lblUCDCTemp)); shown && *shown > *sspa) sspa = shown;
    LogTemperature(ctx, d.lblSSPATemp, *sspa, label, " :  SSPA Temperature = ");
    ShowSSPATemperature(d, *sspa);
}

void Juv(Context& ctx, const Displays& d, const QString& payload) {
    MainState& st = *ctx.st;
    if (const auto n = HexByteAt(payload, 1)) {
        // Clamped because converting a double beyond float's range is undefined; a version that is
        // no number counts as 0 and so takes the sixteenths scale.
        const double version = std::clamp(VarNumber(st.F_varFirmVer).value_or(0), -double(FLT_MAX), double(FLT_MAX));
        // The comparison is in single precision so that version 0.2 itself falls on the eighths
        // side; as a double it would lie just below 0.2f. A byte of 50 (80) means 5 dB under 0.2
        // and 10 dB from there on.
        st.F_strTotalAttn = NumText(static_cast<float>(version) < 0.2f ? *n / 16.0 : *n / 8.0);
        Show(d.labTotalAttn, QStringLiteral("Total Attn : ") + st.F_strTotalAttn + QStringLiteral("dB"));
    }
    const int16_t t = st.mnUnitTempDegC;
    // Kept for Booster, which shows this value when it exceeds the booster's own temperature.
    st.mnLastUnitTempDegC = st.mnUnitTempDegC;
    if (!st.F_blnBoosterWithMC) ShowSSPATemperature(d, t);
    ShowModuleTemperature(d, t);
}

void Buc(Context& ctx, const Displays& d, const QString& payload) {
    if (const auto n = HexByteAt(payload, 5)) Show(d.lblDrvIFIn, QString::number(*n));
    // With the booster model "None" the output level goes to the booster's label, otherwise to the
    // driver's.
    if (const auto n = HexByteAt(payload, 7))
        Show(ctx.st->mstrBoosterModel == QLatin1String("None") ? d.lblBstrRFOut : d.lblDrvRFOut, QString::number(*n));
}

}  // namespace

void Decode_AttnBytes(Context& ctx, const QString& AttnBytes) {
    if (!ctx.st) return;
    MainState& st = *ctx.st;
    st.C_blnPresent_ProcName = QStringLiteral("Decode_AttnBytes");
    const QString label = UnitLogLabel(ctx);
    const Displays d(ctx);
    const QString& type = st.mstrDeviceProtocolType;
    // Booster mode is tested before the device type, so it wins even when a unit type is set. A
    // type whose layout matches none of the branches changes no display.
    if (st.mbSSPAProtocolMode)
        Booster(ctx, d, AttnBytes);
    else if (Caps(type).attn == ReplyLayout::KukwfGroup)
        KukwfGroup(ctx, d, AttnBytes, label);
    else if (Caps(type).attn == ReplyLayout::Juv)
        Juv(ctx, d, AttnBytes);
    else if (Caps(type).attn == ReplyLayout::Buc)
        Buc(ctx, d, AttnBytes);
}

void Decode_BstAttnBytes(Context& ctx, const QString& AttnBytes) {
    if (!ctx.st) return;
    ctx.st->C_blnPresent_ProcName = QStringLiteral("Decode_BstAttnBytes");
    // Beside a unit the gain box is the unit's up-converter attenuation; the SSPA's gain stays
    // in its own model and window. Without a unit the box is the SSPA's.
    if (ctx.st->mstrDeviceProtocolType != DeviceType::None) return;
    // A signed 16-bit count of tenths: 0253 is 595, or 59.5 dB.
    const auto n = HexInt16At(AttnBytes, 5);
    UnitScreenPanel* u = ctx.unit;
    if (!n || !u) return;
    const QString gain = FormatTenths(*n / 10.0);
    Show(u->txtbxUCGain, gain);
    // The text is read back from the gain box when there is one, so the two controls agree.
    if (u->cmbUCAttn) u->cmbUCAttn->setEditText(u->txtbxUCGain ? u->txtbxUCGain->text() : gain);
}

}  // namespace vmc
