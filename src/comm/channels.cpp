/*
 * Converts frequencies, channel numbers and addresses into the forms used on the line, and some of
 * them back. The frequency functions pick a formula by device family and sub-type and leave the
 * arithmetic to channelCode. The address functions map a unit to its booster, whose address starts
 * with "8"; for CKWF they also shift one character by 16. Input that cannot be converted gives
 * empty text, no value or false, except in TranslateDriverID_2_EqvBstrID, which falls back to the
 * address. Only TranslateBetween_ChNum_ChByte writes to the shared state, and there only the
 * procedure name.
 */
#include "comm/channels.h"

#include "core/MainState.h"
#include "core/text.h"
#include "core/variant.h"
#include "models/familycaps.h"

#include <cmath>

namespace vmc {

namespace {

bool is(const QString& s, const char* t) { return s == QLatin1String(t); }

// q = (a - b + offset) / step, rounded halves to even, as hex text. A zero step, a value that is
// not a number or a negative channel gives no code.
QString channelCode(const QVariant& a, const QVariant& b, double offset, const QVariant& step) {
    const auto x = VarNumber(a), y = VarNumber(b), s = VarNumber(step);
    if (!x || !y || !s || *s == 0) return {};
    // With a = 110, b = 100, offset 0 and step 0.4 the quotient is 25, which gives "19". Rounding
    // also absorbs the small error that decimal steps have as binary fractions.
    const double q = RoundHalfEven((*x - *y + offset) / *s);
    // The range is tested before the cast, because converting a double that does not fit the
    // integer type is undefined.
    if (!std::isfinite(q) || q < 0 || q > 2147483647.0) return {};
    return Hex(static_cast<int64_t>(q));
}

bool allDigits(const QString& s) {
    // Without this test an empty text would pass the loop and count as digits.
    if (s.isEmpty()) return false;
    for (QChar c : s)
        if (c < QLatin1Char('0') || c > QLatin1Char('9')) return false;
    return true;
}

// The character `delta` codes away from c, when that is still a byte.
std::optional<QString> shifted(QChar c, int delta) {
    const int code = c.unicode() + delta;
    // 'A' is 65, so a delta of -16 gives '1' (49), and +16 leads back to 'A'.
    if (code < 0 || code > 255) return std::nullopt;
    return QString(QChar(code));
}

// A text that holds a number as a whole (the decimal byte values of the CKWF status decoder).
std::optional<double> numberIn(const QByteArray& s) {
    bool ok = false;
    const double d = s.trimmed().toDouble(&ok);
    if (!ok || !std::isfinite(d)) return std::nullopt;
    return d;
}

}  // namespace

QString TranslateTxFreq_2_ChCode(const MainState& st, const QVariant& freq) {
    const QString& sub = st.F_subDeviceProtocolType;
    switch (Caps(st.mstrDeviceProtocolType).txChannel) {
    case FreqRule::FromZero: return channelCode(freq, st.TxFreq_ForChannlZero, 0, st.Tx_Comm_Dem);
    case FreqRule::FromStart: return channelCode(freq, st.F_varTx_Freq_Start, 0, st.F_varTx_Step_Size);
    case FreqRule::BySubType:
        // The 100 is added to the difference before the division: at the start frequency itself, a
        // step of 0.5 gives 200, so "C8".
        if (is(sub, "XKWF")) return channelCode(freq, st.F_varTx_Freq_Start, 100, st.F_varTx_Step_Size);
        if (is(sub, "ECJUV")) return channelCode(freq, st.F_varTx_Freq_Start, 0, st.F_varTx_Step_Size);
        return channelCode(st.TxFreq_ForChannlZero, freq, 0, st.F_varTx_Step_Size);  // counts downwards
    case FreqRule::FromTop:
    case FreqRule::FollowsTx:
    case FreqRule::Nothing: break;
    }
    return {};
}

QString TranslateRxFreq_2_ChCode(const MainState& st, const QVariant& freq, const QVariant& band) {
    const auto bn = VarNumber(band);
    const auto b16 = bn ? CInt(*bn) : std::nullopt;
    // The band is used directly as an array index below, so anything outside 1 to 4 must leave
    // here.
    if (!b16 || *b16 < 1 || *b16 > 4) return {};
    const auto b = static_cast<size_t>(*b16);
    const QString& sub = st.F_subDeviceProtocolType;
    switch (Caps(st.mstrDeviceProtocolType).rxChannel) {
    case FreqRule::FromZero: return channelCode(freq, st.RxFreq_ForChannlZero[b], 0, st.Rx_Comm_Dem[b]);
    case FreqRule::FromStart: return channelCode(freq, st.F_varRx_Freq_Start[b], 0, st.F_varRx_Step_Size[b]);
    case FreqRule::BySubType:
        // Receive adds 50 where transmit adds 100; the two offsets are not interchangeable.
        if (is(sub, "XKWF")) return channelCode(freq, st.F_varRx_Freq_Start[b], 50, st.F_varRx_Step_Size[b]);
        if (is(sub, "ECJUV")) return channelCode(freq, st.F_varRx_Freq_Start[b], 0, st.F_varRx_Step_Size[b]);
        return channelCode(st.RxFreq_ForChannlZero[b], freq, 0, st.F_varRx_Step_Size[b]);  // downwards
    // Code 0 is the stop frequency and codes grow as the frequency falls; a frequency above the
    // stop gives empty text.
    case FreqRule::FromTop: return channelCode(st.F_varRx_Freq_Stop[b], freq, 0, st.F_varRx_Step_Size[b]);
    case FreqRule::FollowsTx:
    case FreqRule::Nothing: break;
    }
    return {};
}

bool TranslateBetween_ChNum_ChByte(MainState& st, bool L_blnChNum_To_ChByteConvert, int16_t& L_intChNum,
                                   QByteArray& L_strChByte1, QByteArray& L_strChByte2) {
    // Recorded first, while the arguments still hold what the caller passed in.
    st.C_blnPresent_ProcName = QStringLiteral("TranslateBetween_ChNum_ChByte: ") +
                               (L_blnChNum_To_ChByteConvert ? QStringLiteral("True") : QStringLiteral("False")) +
                               QString::number(L_intChNum) + FromWire(L_strChByte1) + FromWire(L_strChByte2);
    bool ok = true;
    // The channel-code base: tens and units of its whole value.
    int32_t hi = 0, lo = 0;
    const auto base = VarNumber(st.TxFreq_ForChannlZero);
    const auto whole = base ? CLng(*base) : std::nullopt;
    if (whole) {
        // A base of 12 gives hi 1 and lo 2. Channel 37 then becomes the bytes 4 and 9, and the
        // texts "4" and "9" lead back to (4 - 1) * 10 + (9 - 2) = 37.
        hi = *whole / 10;
        lo = *whole % 10;
    } else {
        // The conversion still runs with a base of zero, so the outputs may change although the
        // result is false.
        ok = false;
    }

    if (L_blnChNum_To_ChByteConvert) {
        const int32_t c1 = L_intChNum / 10 + hi;
        const int32_t c2 = L_intChNum % 10 + lo;
        // Each character is checked on its own: one may be written while the other keeps its old
        // value.
        if (c1 >= 0 && c1 <= 255) L_strChByte1 = QByteArray(1, static_cast<char>(c1));
        else ok = false;
        if (c2 >= 0 && c2 <= 255) L_strChByte2 = QByteArray(1, static_cast<char>(c2));
        else ok = false;
    } else {
        const auto v1 = numberIn(L_strChByte1), v2 = numberIn(L_strChByte2);
        const auto n = v1 && v2 ? CInt((*v1 - hi) * 10 + (*v2 - lo)) : std::nullopt;
        if (n) L_intChNum = *n;
        else ok = false;
    }
    return ok;
}

QString TranslateDriverID_2_EqvBstrID(const MainState& st, const QString& L_strODUID,
                                      bool L_blnDrv_2_Bstr_Not_Bstr_2_Drv) {
    // The pass-through returns the text untrimmed, unlike the paths below.
    if (!is(st.mstrDeviceProtocolType, "None") && !st.F_blnRCUOper_Enabled && !st.F_blnBoosterWithMC)
        return L_strODUID;
    const QString id = TrimBlanks(L_strODUID);
    if (L_blnDrv_2_Bstr_Not_Bstr_2_Drv) {
        // The broadcast address addresses everyone and has no booster form.
        if (id == QLatin1String("000")) return id;
        // Short addresses are filled up to two digits: "5" gives "805" and "12" gives "812". A
        // letter is not padded, so "A" gives "8A".
        if (id.size() < 3) return QLatin1Char('8') + (allDigits(id) ? id.rightJustified(2, QLatin1Char('0')) : id);
        return QLatin1Char('8') + Right(id, 2);
    }
    // The length is tested again after trimming, because "8" followed by two blanks has three
    // characters but no id[2].
    if (!L_strODUID.startsWith(QLatin1Char('8')) || L_strODUID.size() <= 2 || id.size() < 3) return id;
    // "801" becomes "A"; for other families "812" becomes "012".
    if (is(st.mstrDeviceProtocolType, "CKWF")) return shifted(id[2], 16).value_or(id);
    return QLatin1Char('0') + Mid(id, 2, 2);
}

bool TranslateDeviceID(const QString& address, bool toBooster, const QString& deviceType, QString& result) {
    // Set before any test, so the caller gets the address itself back even when the result is
    // false.
    result = address;
    if (is(deviceType, "RCU")) return true;
    if (address.size() != 3 && address.size() != 1) return false;
    const bool ckwf = is(deviceType, "CKWF");
    const bool booster = address.startsWith(QLatin1Char('8'));
    // An address already in the wanted form matches neither branch and passes unchanged with true,
    // so a repeated call does no harm.
    if (toBooster && !booster) {
        if (ckwf && address.size() == 1) {
            const auto c = shifted(address[0], -16);
            if (!c) return false;
            // The reverse of the branch below: "A" gives "801" and "801" gives "A".
            result = QStringLiteral("80") + *c;
        } else if (!ckwf && address.size() == 3) {
            result = QLatin1Char('8') + Mid(address, 2, 2);
        }
    } else if (!toBooster && booster && address.size() == 3) {
        if (ckwf) {
            const auto c = shifted(address[2], 16);
            if (!c) return false;
            result = *c;
        } else {
            result = QLatin1Char('0') + Mid(address, 2, 2);
        }
    }
    return true;
}

std::optional<int> Bin_to_Dec(const QString& bina) {
    if (bina.size() < 8) return std::nullopt;
    int value = 0;
    for (int i = 0; i < 8; ++i) {
        const QChar c = bina[i];
        if (c < QLatin1Char('0') || c > QLatin1Char('9')) return std::nullopt;
        // Each step doubles what came before, so "00000101" gives 5. Characters after the eighth
        // are not read.
        value = value * 2 + (c.unicode() - '0');
    }
    return value;
}

bool BoosterUnitAddress(const QString& address, QString& unit) {
    const QString a = address.trimmed();
    if (a.size() == 3) {
        unit = a;
        return true;
    }
    // Only upper-case letters count; "Z" gives "026". On false, unit keeps its old value.
    if (a.size() == 1 && a[0] >= QLatin1Char('A') && a[0] <= QLatin1Char('Z')) {
        unit = QStringLiteral("%1").arg(a[0].unicode() - 'A' + 1, 3, 10, QLatin1Char('0'));
        return true;
    }
    return false;
}

}  // namespace vmc
