#include "decode/freqreply.h"

#include "core/Context.h"
#include "core/MainState.h"
#include "core/eventlog.h"
#include "core/text.h"
#include "core/variant.h"
#include "decode/exchanges.h"
#include "decode/planvalues.h"
#include "models/devicetypes.h"
#include "models/familycaps.h"
#include "models/listbuild.h"
#include "panels/UnitScreenPanel.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <optional>

namespace vmc {

namespace {

// A channel field: four hex digits as a signed 16-bit value. A field the payload cuts short is
// read from the digits it has; one that is missing or holds anything but hex digits is 0.
int16_t channelAt(const QString& payload, qsizetype start) {
    const QString field = Mid(payload, start, 4);
    if (field.isEmpty()) return 0;
    return HexInt16At(QString(4 - field.size(), QLatin1Char('0')) + field, 1).value_or(0);
}

// a + b * ch, or a - b * ch; empty when either plan value is no number.
std::optional<double> linear(std::optional<double> a, std::optional<double> b, double ch, bool down = false) {
    if (!a || !b) return std::nullopt;
    return down ? *a - *b * ch : *a + *b * ch;
}

std::optional<double> transmitFrequency(const MainState& st, int16_t ch) {
    const QString& type = st.mstrDeviceProtocolType;
    const auto zero = VarNumber(st.TxFreq_ForChannlZero);
    const auto start = VarNumber(st.F_varTx_Freq_Start);
    const auto step = VarNumber(st.F_varTx_Step_Size);
    const FreqRule rule = Caps(type).txReading;
    if (rule == FreqRule::FromZero) return linear(zero, VarNumber(st.Tx_Comm_Dem), ch);
    if (rule == FreqRule::FromStart) return linear(start, step, ch);
    if (rule == FreqRule::BySubType) {
        const QString& sub = st.F_subDeviceProtocolType;
        if (sub == DeviceSubType::XKWF) {
            const auto t = linear(start, step, ch);
            return t ? std::optional<double>(*t - 100) : std::nullopt;
        }
        if (sub == DeviceSubType::ECJUV) return linear(start, step, ch);
        return linear(zero, step, ch, true);
    }
    return std::nullopt;  // no family without a transmit rule polls "AF"
}

void logFrequency(Context& ctx, const char* which, const QString& text) {
    if (!ctx.platform) return;
    Log1(ctx, StatusLine(ctx, StatusVerb::Update, UnitLogLabel(ctx),
                         QStringLiteral(" :  ") + QLatin1String(which) + QStringLiteral(" Frequency = ") + text +
                             QStringLiteral(" MHz")));
}

QLineEdit* box(const Context& ctx, QLineEdit* UnitScreenPanel::*member) { return ctx.unit ? ctx.unit->*member : nullptr; }

// The receive rule of "KUKWF", "FCKWF" and "GOF": channel zero and spacing of the band, logged
// on a change. A "GOF" unit's band 1 is left alone while the operator types into its box.
void channelledReceive(Context& ctx, int16_t r) {
    const MainState& st = *ctx.st;
    const int k = BandIndex(st.RxFreqBand);
    if (k == 0) return;
    const auto rx = linear(BandNumber(st.RxFreq_ForChannlZero, k), BandNumber(st.Rx_Comm_Dem, k), r);
    QLineEdit* rxBox = box(ctx, &UnitScreenPanel::txtbxRxFreq);
    if (!rx || !rxBox) return;
    const QString text = NumText(*rx);
    const bool changed = text != rxBox->text();
    if (st.mstrDeviceProtocolType == DeviceType::GOF && k == 1) {
        const QPushButton* set = ctx.unit->cmdRxFreq;
        if (!changed || (set && set->text() == QLatin1String("Set"))) return;
    }
    if (changed) logFrequency(ctx, "Receive", text);
    rxBox->setText(text);
}

// The JUV receive frequency follows the transmit one; an L-band model shows its IF output.
void juvReceive(Context& ctx, const QString& txText) {
    const MainState& st = *ctx.st;
    QLineEdit* rxBox = box(ctx, &UnitScreenPanel::txtbxRxFreq);
    if (!rxBox) return;
    const auto tx = CDbl(txText);
    const auto rxStart = BandNumber(st.F_varRx_Freq_Start, BandSlot(st.RxFreqBand));
    const auto txStart = VarNumber(st.F_varTx_Freq_Start);
    if (tx && rxStart && txStart) rxBox->setText(NumText(*tx + *rxStart - *txStart));
    if (!st.F_blnLBandJUVSelected || !ctx.unit->lblIFOut) return;
    if (const auto rx = CDbl(rxBox->text()))
        ctx.unit->lblIFOut->setText(SngText(5950.0f - static_cast<float>(*rx)) + QStringLiteral("MHz"));
}

// ECKWF: band 1's step with band k's start or channel-zero frequency; nothing is logged.
void eckwfReceive(Context& ctx, int16_t r) {
    const MainState& st = *ctx.st;
    QLineEdit* rxBox = box(ctx, &UnitScreenPanel::txtbxRxFreq);
    if (!rxBox) return;
    const auto k = BandSlot(st.RxFreqBand);
    const auto step = BandNumber(st.F_varRx_Step_Size, 1);
    const QString& sub = st.F_subDeviceProtocolType;
    const auto rx = sub == DeviceSubType::XKWF || sub == DeviceSubType::ECJUV
                        ? linear(BandNumber(st.F_varRx_Freq_Start, k), step, r)
                        : linear(BandNumber(st.RxFreq_ForChannlZero, k), step, r, true);
    if (rx) rxBox->setText(NumText(*rx));
}

void decode(Context& ctx, const QString& payload) {
    const MainState& st = *ctx.st;
    const QString& type = st.mstrDeviceProtocolType;
    const bool gof = type == DeviceType::GOF;
    // A GOF unit reports no transmit channel; its receive channel leads the payload unless
    // the long form brings it in the usual place.
    const int16_t tx = gof ? 0 : channelAt(payload, 1);
    int16_t rx = gof ? channelAt(payload, 1) : 0;
    if (payload.size() >= 12) rx = channelAt(payload, 9);

    QString txText;
    if (const auto t = transmitFrequency(st, tx)) {
        txText = NumText(*t);
        if (QLineEdit* txBox = box(ctx, &UnitScreenPanel::txtbxTxFreq)) {
            if (!gof && txText != txBox->text()) logFrequency(ctx, "Transmit", txText);
            txBox->setText(txText);
        }
    }

    const FreqRule rule = Caps(type).rxReading;
    if (rule == FreqRule::FromZero)
        channelledReceive(ctx, rx);
    else if (rule == FreqRule::FollowsTx)
        juvReceive(ctx, txText);
    else if (rule == FreqRule::BySubType)
        eckwfReceive(ctx, rx);
}

}  // namespace

void Decode_FreqBytes(Context& ctx, const QString& FreqBytes) {
    if (!ctx.st) return;
    ctx.st->C_blnPresent_ProcName = QStringLiteral("Decode_FreqBytes: ") + FreqBytes;
    Guarded([&] { decode(ctx, FreqBytes); });
}

}  // namespace vmc
