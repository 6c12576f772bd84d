/*
 * Decodes what the amplifier reports of its RF power and part number and writes it to the main
 * window's labels. The two power decoders read different formats: the indoor one takes a range
 * flag and a value in tenths, the plain booster's one byte each for input and output. For the
 * latter, BoosterFirmwareReportsRFIn decides how the bytes are signed, so the firmware text should
 * be known first.
 */
#include "decode/boosterpower.h"

#include "core/Context.h"
#include "core/MainState.h"
#include "core/text.h"
#include "decode/exchanges.h"
#include "panels/UnitScreenPanel.h"

#include <QLabel>

namespace vmc {

namespace {

void SetCaption(QLabel* label, const QString& text) {
    if (label) label->setText(text);
}

}  // namespace

bool BoosterFirmwareReportsRFIn(const MainState& st) {
    const QString& fw = st.F_strBstrFirmVer;
    // The length test comes first, which keeps fw[0] from reading an empty text.
    if (fw.size() < 5 || fw[0] < QLatin1Char('0') || fw[0] > QLatin1Char('9')) return false;
    return fw[0] != QLatin1Char('0') || st.mstrBoosterModelExt == QLatin1String("SM");
}

QString FormatPowerWithRangeFlag(int16_t flag, int16_t value) {
    // The value is in whole units here, not tenths: flag 254 with 43 gives ">43.0".
    const QString t = FormatTenths(value);
    switch (flag) {
    case 254: return QLatin1Char('>') + t;
    case 255: return QLatin1Char('<') + t;
    case 0: return t;
    default: return QStringLiteral("unknown");
    }
}

void DecodeBoosterPowerReply(Context& ctx, const QString& payload) {
    if (!ctx.st) return;
    Guarded([&] {
        ctx.st->C_blnPresent_ProcName = QStringLiteral("DecodeBoosterPowerReply");
        const auto flag = HexByteAt(payload, 5);
        const auto w = HexInt16At(payload, 7);
        const auto hi = HexByteAt(payload, 7), lo = HexByteAt(payload, 9);
        // The bytes at 11 and 13 are not used, but must be readable, so a truncated reply leaves
        // the label unchanged.
        if (!flag || !w || !hi || !lo || !HexByteAt(payload, 11) || !HexByteAt(payload, 13)) return;
        // A reading below 256 tenths has lost its high byte: it stands for 29.6 to 55.1 dBm.
        const int tenths = *hi != 0 ? *w : *lo + (*lo >= 40 ? 256 : 512);
        // Example: high byte 0 and low byte C8 (200) make 456 tenths, 45.6 dBm, shown as 46.0.
        const auto dBm = static_cast<int16_t>(RoundHalfEven(tenths / 10.0));
        if (ctx.unit) SetCaption(ctx.unit->lblBstrRFOut, FormatPowerWithRangeFlag(*flag, dBm));
    });
}

void Decode_BstrRFPower(Context& ctx, const QString& L_strBstrRFPower) {
    if (!ctx.st) return;
    Guarded([&] {
        MainState& st = *ctx.st;
        st.C_blnPresent_ProcName = QStringLiteral("Decode_BstrRFPower");
        int in = HexByteAt(L_strBstrRFPower, 1).value_or(0);
        int out = HexByteAt(L_strBstrRFPower, 3).value_or(0);
        UnitScreenPanel* u = ctx.unit;
        if (in == 127) {
            // This booster has no RF-in reading; only a new load of the window asks again.
            st.mbShowBstrRFIn = false;
            if (u)
                for (QLabel* l : {u->lblBstrRFIn, u->lblBstrRFIn_unit})
                    if (l) l->hide();
        }
        // Newer firmware sends two's complement, so F6 (246) becomes -10. Older firmware sends 0A
        // for an input of -10, and its output byte is taken as it stands.
        if (BoosterFirmwareReportsRFIn(st)) {
            if (in > 127) in -= 256;
            if (out > 127) out -= 256;
        } else {
            in = -in;  // old firmware sends the magnitude of a level below 0 dBm
        }
        // Checked only now, so that mbShowBstrRFIn is cleared even while no window exists.
        if (!u) return;
        SetCaption(u->lblBstrRFIn, QString::number(in));
        SetCaption(u->lblBstrRFOut, QString::number(out));
    });
}

void Decode_IndoorSSPAPN(Context& ctx, const QString& payload) {
    if (!ctx.st) return;
    Guarded([&] {
        ctx.st->C_blnPresent_ProcName = QStringLiteral("Decode_IndoorSSPAPN");
        QString power;
        // Each hex pair is one character code: 31 35 30 spells "150", the 50W row. An unreadable
        // pair leaves the title as it was.
        for (qsizetype at : {9, 11, 13}) {
            const auto c = HexByteAt(payload, at);
            if (!c) return;
            power += QChar(*c);
        }
        struct Row {
            const char* power;
            const char* title;
        };
        static const Row kClasses[] = {{"150", "C-BD 50W Indoor SSPA"},
                                       {"1A0", "C-BD 100W Indoor SSPA"},
                                       {"1B0", "C-BD 200W Indoor SSPA"},
                                       {"1C0", "C-BD 300W Indoor SSPA"}};
        for (const Row& r : kClasses)
            if (power == QLatin1String(r.power) && ctx.unit) SetCaption(ctx.unit->TITLE, QLatin1String(r.title));
    });
}

}  // namespace vmc
