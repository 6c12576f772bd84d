// The C-band lines: the CKWF unit's seven binary status bytes, with its channel shown as the
// transmit and receive frequency, and the FCKWF unit's hex status payload.
#include "comm/channels.h"
#include "core/Context.h"
#include "core/MainState.h"
#include "core/text.h"
#include "core/variant.h"
#include "panels/UnitScreenPanel.h"
#include "status/statbytes.h"

#include <QLineEdit>

namespace vmc {

namespace {

// The index before the "-" of "first-address"; 0 when there is none.
int64_t FirstIndex(const QString& arg) {
    const qsizetype dash = InStr(arg, QStringLiteral("-"));
    if (dash == 0) return 0;
    const auto v = CDbl(Left(arg, dash - 1));
    const auto n = v ? CLng(*v) : std::nullopt;
    return n.value_or(0);
}

// A byte outside the buffer reads 0 (the step checks its seven bytes first).
uint8_t ByteAt(const QByteArray& bytes, int64_t i) {
    return i >= 0 && i < bytes.size() ? static_cast<uint8_t>(bytes[static_cast<qsizetype>(i)]) : 0;
}

// a + b * c of plan values; nothing when one of them is not a number.
std::optional<double> Linear(const QVariant& a, const QVariant& b, double c) {
    const auto x = VarNumber(a), y = VarNumber(b);
    if (!x || !y) return std::nullopt;
    return *x + *y * c;
}

StatValue GainStopLess(const QVariant& stop, uint8_t code) {
    const auto s = VarNumber(stop);
    if (!s) return {};
    return StatValue::Text(NumText(*s - code).trimmed());
}

void ShowTxFreq(Context& ctx, const StatusRecord& r, const QString& text) {
    MainState& st = *ctx.st;
    QLineEdit* box = ctx.unit ? ctx.unit->txtbxTxFreq : nullptr;
    const QString line = QStringLiteral(" :  Transmit Frequency = ") + text + QStringLiteral(" MHz");
    if (st.mbRCUScreenShown) {
        // The two units share the box: each is compared with what was last logged for it.
        float& last = ReplyIsUnitA(ctx) ? st.msngLastTxFreq_A : st.msngLastTxFreq_B;
        if (const auto v = CDbl(text)) {
            const auto value = static_cast<float>(*v);
            if (value != last) LogUnitStatus(ctx, r, line);
            last = value;
        }
    } else if (box && text != box->text()) {
        LogUnitStatus(ctx, r, line);
    }
    if (box) box->setText(text);
}

}  // namespace

bool CkwfStatus(Context& ctx, StatusRecord& r) {
    MainState& st = *ctx.st;
    const int64_t f = FirstIndex(r.StatBytes);
    // Seven bytes from the first index, all in the buffer.
    if (f < 0 || f > int64_t(st.mabRxBytes.size()) - 7) return false;
    std::array<uint8_t, 8> b{};  // status bytes 1 to 7
    for (int i = 1; i <= 7; ++i) b[i] = ByteAt(st.mabRxBytes, f + i - 1);

    const StatusBits& s1 = r.aintBits3 = SplitBits(ctx, b[1]);
    r.blnSSPAOn = s1[6];
    r.blnDetectorAlarm = s1[5] == 0 ? 1 : 0;
    r.blnDCOK = s1[4];
    r.blnUCSynOK = s1[3];
    r.blnDCSynOK = s1[3];
    r.blnUCOK = s1[2];
    r.blnSSPAOK = s1[1];
    r.intLocalCtrl = s1[0];

    int v = b[4];
    for (int i = 0; i <= 1; ++i) {
        r.aintBits11[i] = static_cast<int16_t>(v % 2);
        v /= 2;
    }
    r.intFanNotFitted = r.aintBits11[0];
    r.intFanOK = r.aintBits11[1];

    int16_t ch = 0;
    QByteArray code1 = QByteArray::number(b[2]), code2 = QByteArray::number(b[3]);
    TranslateBetween_ChNum_ChByte(st, false, ch, code1, code2);

    const auto tx = Linear(st.F_varTx_Freq_Start, st.F_varTx_Step_Size, ch);
    ShowTxFreq(ctx, r, tx ? NumText(*tx) : QString());

    const auto band = VarNumber(st.RxFreqBand);
    const auto k = band ? CInt(*band) : std::nullopt;
    if (k && *k >= 1 && *k <= 4) {
        const auto i = static_cast<size_t>(*k);
        const auto rx = Linear(st.F_varRx_Freq_Start[i], st.F_varRx_Step_Size[i], ch);
        if (rx && ctx.unit && ctx.unit->txtbxRxFreq) ctx.unit->txtbxRxFreq->setText(NumText(*rx));
    }

    r.varUCAttn = GainStopLess(st.UC_Gain_Stop, b[6]);
    r.varDCAttn = GainStopLess(st.DC_Gain_Stop, b[5]);
    return true;
}

bool FckwfStatus(Context& ctx, StatusRecord& r) {
    const QString& p = r.StatBytes;
    if (!StatusFieldsReadable(p, {3, 7, 11, 13, 15, 17})) return false;
    const StatusBits& w = r.aintBits10 = SplitBits(ctx, StatusField(p, 3) | StatusField(p, 7));
    const StatusBits& b11 = r.aintBits12 = SplitBits(ctx, StatusField(p, 11));
    const StatusBits& b13 = r.aintBits7 = SplitBits(ctx, StatusField(p, 13));
    r.varUCAttn = QuarterDb(StatusField(p, 15));
    r.varDCAttn = QuarterDb(StatusField(p, 17));

    r.blnBUCOK = 1;
    r.blnLNBAlarm = w[2];
    r.blnLNAAlarm = w[3];
    r.blnTxLevelMasked = w[4];
    r.blnTxLevelAlarm = w[5];
    r.blnDetectorAlarm = w[6];
    r.blnUCAgileSynOK = b11[3];
    r.blnSSPAOK = b11[4];
    r.blnDCAgileSynOK = b11[5];
    r.blnFixedSynOK = VbBool(b11[6] && b11[7]);
    r.blnSSPAOn = b13[7];
    r.blnDCSynOK = VbBool(r.blnDCAgileSynOK && r.blnFixedSynOK);
    r.blnUCSynOK = VbBool(r.blnUCAgileSynOK && r.blnFixedSynOK);
    return true;
}

}  // namespace vmc
