/*
 * Turns a reply's hex bytes into voltages, a temperature and signal levels, and shows them.
 * Decode_ADCBytes() fills an array of readings from the family's field table, logs the changes
 * against the texts still in the boxes, and then overwrites those boxes. The levels follow in a
 * chain, input, output, then booster, each looked up in a table or worked out from the level
 * before it. An unreadable field leaves its box, and a level that rests on it, as they were.
 * Decode_IndoorSSPAADCValues() is a separate path for a single temperature byte.
 */
#include "decode/adcreply.h"

#include "core/Context.h"
#include "core/MainState.h"
#include "core/eventlog.h"
#include "core/text.h"
#include "core/utility.h"
#include "decode/shown.h"
#include "models/devicetypes.h"
#include "models/familycaps.h"
#include "panels/ConfigurePanel.h"
#include "panels/UnitScreenPanel.h"

#include <QLabel>
#include <QLineEdit>

#include <algorithm>
#include <array>
#include <cmath>

namespace vmc {

// A count of 255 stands for 5 V; 1.375 V is zero degrees and each degree adds 22.5 mV. Count 102
// is 2.0 V, about 27.8 before rounding. The results run from about -61 to 161, well inside the
// return type.
int16_t DegreesOfCount(uint8_t count) {
    return static_cast<int16_t>(RoundHalfEven((count / 51.0 - 1.375) / 0.0225));
}

namespace {

// The point count is kept apart from the table, so it is clamped to the rows that exist; a
// negative count gives 0 and the lookups then report no level.
int UsableRows(const std::vector<LookupRow>& table, int points) {
    return static_cast<int>(std::clamp<qsizetype>(points, 0, qsizetype(table.size())));
}

}  // namespace

// Needs rows in rising volts. A reading between two rows takes the lower one: with 1.0 V = -30 and
// 2.0 V = -20, 1.5 V gives -30 and 2.0 V gives -20. At or below the first row the result is "<"
// with that row's level, above the last it is ">" with the last row's.
std::optional<DetectorLevel> IFInLevel(const std::vector<LookupRow>& table, int points, float volts) {
    const int n = UsableRows(table, points);
    if (n == 0) return std::nullopt;
    int i = 0;
    while (i < n && table[size_t(i)].volts < volts) ++i;
    if (i == 0) return DetectorLevel{QStringLiteral("<"), table[0].dBm};
    if (i == n) return DetectorLevel{QStringLiteral(">"), table[size_t(n - 1)].dBm};
    const LookupRow& at = table[size_t(i)];
    return DetectorLevel{QString(), at.volts == volts ? at.dBm : table[size_t(i - 1)].dBm};
}

// Searches down from the top and, unlike IFInLevel(), takes the row above the match, capped at the
// last: with 1.0 V = 30, 2.0 V = 35 and 3.0 V = 40, 1.5 V gives 35 and 3.5 V gives 40. Below the
// first row it gives "<" and 30.
std::optional<DetectorLevel> RFOutLevel(const std::vector<LookupRow>& table, int points, float volts) {
    const int n = UsableRows(table, points);
    if (n == 0) return std::nullopt;
    int k = n - 1;
    while (k >= 0 && !(table[size_t(k)].volts <= volts)) --k;
    const int taken = k < 0 ? 0 : std::min(k + 1, n - 1);
    // Where rows share the chosen voltage, the last of them supplies the level; "<" then appears
    // only if that is still row 0.
    int last = taken;
    for (int j = taken; j < n; ++j)
        if (table[size_t(j)].volts == table[size_t(taken)].volts) last = j;
    return DetectorLevel{last == 0 ? QStringLiteral("<") : QString(), table[size_t(last)].dBm};
}

DetectorLevel EckwfRFOutEstimate(const DetectorLevel& ifIn, bool gainBoxBlank, const QString& totalAttn) {
    // A blank gain box, or attenuation text that yields no whole number, counts as 0 dB.
    const int32_t attn = gainBoxBlank ? 0 : WholeOfText(totalAttn).value_or(0);
    int32_t r = attn <= 30 ? ifIn.dBm + 35 - attn : 0;
    // The estimate never exceeds 0 dBm: an input of -40 with 10 dB gives -15, while -20 with 0 dB
    // would give 15 and is cut to 0.
    if (r > 0) r = 0;
    return {ifIn.prefix, r};
}

// An output of -10 with gain 60 and offset 2 gives 52, or 50 when maxdBm is 50. The prefix is
// carried over even when the cap applies.
DetectorLevel BoosterEstimate(const DetectorLevel& rfOut, int32_t gain, int32_t gainOffset, int32_t maxdBm) {
    return {rfOut.prefix, std::min(rfOut.dBm + gain + gainOffset, maxdBm)};
}

namespace {

// These index the readings array, and kValueCount sizes it, so it has to stay last.
enum Value { RfIn, IfOut, IfIn, SspaOut, Supply, CurrentDet, RxAgile, TxFixed, TxAgile, RxFixed, kValueCount };

// A value of the reply: "3.0" until a field of the family's layout gives it. A field of the
// layout that the payload lacks, or that is no hex, is no reading: its box keeps its text.
struct Reading {
    double value = 3.0;
    QString text = QStringLiteral("3.0");
    bool unreadable = false;
};

enum class Conv { Volts, Supply };
struct Field {
    Value value;
    qsizetype at;
    Conv conv;
    bool synthesizer;  // read only with the maintenance login
};

// Position 3 is absent because Decode_ADCBytes() reads the temperature there itself, for both
// layouts.
const Field kKukwfGroup[] = {
    {RfIn, 5, Conv::Volts, false},     {IfOut, 7, Conv::Volts, false},   {IfIn, 9, Conv::Volts, false},
    {SspaOut, 11, Conv::Volts, false}, {Supply, 13, Conv::Supply, false}, {RxAgile, 15, Conv::Volts, true},
    {TxFixed, 17, Conv::Volts, true},  {TxAgile, 19, Conv::Volts, true},  {RxFixed, 21, Conv::Volts, true},
};
// RfIn has no field here, so it keeps the default 3.0, which is still compared and written to its
// box.
const Field kJuv[] = {
    {SspaOut, 1, Conv::Volts, false},
    {IfIn, 5, Conv::Volts, false},
    {IfOut, 7, Conv::Volts, false},
    {CurrentDet, 9, Conv::Volts, false},
};

using CP = ConfigurePanel;

// The change lines, in the order they are written. `single`: the values are compared as
// single-precision numbers; otherwise as whole numbers.
enum class Only { Always, KukwfGroup, Juv, Maintenance };
struct LogRow {
    Value value;
    // A pointer to member lets the table be constant while the panel, which may be null, is
    // supplied at run time.
    QLineEdit* CP::*box;
    bool single;
    double threshold;
    const char* item;
    const char* unit;
    Only only;
    StatusVerb verb = StatusVerb::Update;
};

// Supply and CurrentDet share one box; the last condition of each row lets through just the one
// that belongs to the family.
const LogRow kLogRows[] = {
    {RfIn, &CP::txtbxADC_RFIN_V, true, 2.0, " :  DownConverter RF Input  = ", "", Only::Always},
    {IfOut, &CP::txtbxADC_IFOP_V, true, 2.0, " :  DownConverter RF Output  = ", "", Only::Always},
    {IfIn, &CP::txtbxADC_IFIP_V, false, 2, " :  UpConverter IF Input  = ", "", Only::Always},
    {SspaOut, &CP::txtbxADC_SSPAOP_V, false, 2, " :  SSPA RF Output  = ", "", Only::Always},
    {Supply, &CP::txtbxADC_12V_V, false, 0.3, " :  12V Supply  = ", " V", Only::KukwfGroup},
    {CurrentDet, &CP::txtbxADC_12V_V, false, 0.3, " :  CurrentDet  = ", " mA", Only::Juv},
    {RxAgile, &CP::txtbxADC_RXALO_V, false, 0.3, " :  Downconverter Agile Synthesizer Voltage = ", " V",
     Only::Maintenance},
    {TxFixed, &CP::txtbxADC_TXFLO_V, false, 2, " :  Upconverter Fixed Synthesizer Voltage = ", " V", Only::Maintenance},
    {TxAgile, &CP::txtbxADC_TXALO_V, false, 2, " :  Upconverter Agile Synthesizer Voltage = ", " V", Only::Maintenance,
     StatusVerb::UpdateLower},
    {RxFixed, &CP::txtbxADC_RXFLO_V, false, 0.3, " :  Downconverter Fixed Synthesizer Voltage = ", " V",
     Only::Maintenance},
};

bool Changed(const LogRow& row, const Reading& r, const QString& shown) {
    if (row.single) {
        const auto old = SingleOfText(shown);
        return !old || std::abs(static_cast<float>(r.value) - *old) > static_cast<float>(row.threshold);
    }
    const auto now = CInt(r.value);
    return !now || DiffersFromShown(*now, shown, row.threshold);
}

template <size_t N>
void ReadLayout(std::array<Reading, kValueCount>& r, const Field (&fields)[N], const QString& payload, bool maintenance) {
    for (const Field& f : fields) {
        // A skipped field keeps 3.0 and is not marked unreadable, so the callers must test the
        // login again before using it.
        if (f.synthesizer && !maintenance) continue;
        Reading& x = r[f.value];
        const auto h = HexByteAt(payload, f.at);
        if (!h) {
            x.unreadable = true;
            continue;
        }
        // Byte 153 gives 3.0 V here; in the supply branch byte 128 gives 12.25.
        if (f.conv == Conv::Volts) {
            const float v = static_cast<float>(*h) / 51.0f;
            x = {v, SngText(v)};
        } else {
            const double v = *h * 24.5 / 256;
            x = {v, NumText(v)};
        }
    }
}

void Write(QLineEdit* box, const Reading& r) {
    if (!r.unreadable) Show(box, r.text);
}

// What a level label ends up with: a level, no level (an empty table), or its old text (the
// reading behind it was unreadable). NotRun: the step was not taken.
enum class Derived { NotRun, Level, NoLevel, NoReading };
struct Outcome {
    Derived kind = Derived::NotRun;
    DetectorLevel level;
};

// NotRun leaves the label alone just as NoReading does; only NoLevel clears it.
void ShowOutcome(QLabel* label, const Outcome& o) {
    if (o.kind == Derived::Level) Show(label, o.level.text());
    else if (o.kind == Derived::NoLevel) Show(label, QString());
}

Outcome Looked(const std::optional<DetectorLevel>& level) {
    return level ? Outcome{Derived::Level, *level} : Outcome{Derived::NoLevel, {}};
}

}  // namespace

void Decode_ADCBytes(Context& ctx, const QString& ADCBytes) {
    if (!ctx.st) return;
    MainState& st = *ctx.st;
    st.C_blnPresent_ProcName = QStringLiteral("Decode_ADCBytes");
    const QString& type = st.mstrDeviceProtocolType;
    const bool group = Caps(type).adc == ReplyLayout::KukwfGroup;
    const bool juv = Caps(type).adc == ReplyLayout::Juv;
    const bool maintenance = st.F_blnMaintenanceLoginOK;

    // A booster's telemetry carries only its temperature: the unit's readings, boxes and
    // levels are the unit's own reply's.
    if (st.mbSSPAProtocolMode) {
        // The return below is taken even when this condition fails, so a booster reply never
        // reaches the unit's readings.
        if (st.F_blnBoosterWithMC)
            if (const auto h = HexByteAt(ADCBytes, 1)) st.mnBstrTempDegC = DegreesOfCount(*h);
        return;
    }
    const QString label = UnitLogLabel(ctx);

    // A family with neither layout keeps 3.0 in each reading, and the steps below still run on
    // those defaults.
    std::array<Reading, kValueCount> r{};
    if (group) ReadLayout(r, kKukwfGroup, ADCBytes, maintenance);
    if (juv) ReadLayout(r, kJuv, ADCBytes, maintenance);
    if (group || juv) {
        // An unreadable byte keeps the previous temperature in both fields.
        if (const auto h = HexByteAt(ADCBytes, 3)) {
            st.mnUnitTempDegC = DegreesOfCount(*h);
            st.mnLastUnitTempDegC = st.mnUnitTempDegC;
        }
    }

    ConfigurePanel* cfg = ctx.configure;
    auto box = [cfg](QLineEdit* CP::*member) { return cfg ? cfg->*member : nullptr; };
    // This must come before the writes below: the boxes still hold the previous reply's texts, and
    // comparing after writing would find no changes.
    if (st.EstablishingLinkDone == 1) {
        for (const LogRow& row : kLogRows) {
            if ((row.only == Only::KukwfGroup && !group) || (row.only == Only::Juv && !juv) ||
                (row.only == Only::Maintenance && !maintenance))
                continue;
            const Reading& x = r[row.value];
            QLineEdit* b = box(row.box);
            if (x.unreadable || !b || !Changed(row, x, b->text())) continue;
            Log1(ctx, StatusLine(ctx, row.verb, label, QLatin1String(row.item) + x.text + QLatin1String(row.unit)));
        }
    }

    Write(box(&CP::txtbxADC_RFIN_V), r[RfIn]);
    Write(box(&CP::txtbxADC_IFOP_V), r[IfOut]);
    Write(box(&CP::txtbxADC_IFIP_V), r[IfIn]);
    // The calibration asks again for a point that brought no reading.
    st.mstrLastIFInVolt = r[IfIn].unreadable ? QString() : r[IfIn].text;

    UnitScreenPanel* u = ctx.unit;
    QLabel* lblDrvIFIn = u ? u->lblDrvIFIn : nullptr;
    QLabel* lblDrvRFOut = u ? u->lblDrvRFOut : nullptr;
    // For a BUC both outcomes stay NotRun and the three level labels are not written.
    const bool levels = type != DeviceType::BUC;
    Outcome ifIn;
    if (levels && SetVisibleOn(lblDrvIFIn)) {
        ifIn = r[IfIn].unreadable ? Outcome{Derived::NoReading, {}}
                                  : Looked(IFInLevel(st.mvarIFInTbl, st.mnIFInTblPoints, float(r[IfIn].value)));
        ShowOutcome(lblDrvIFIn, ifIn);
    }

    Write(box(&CP::txtbxADC_SSPAOP_V), r[SspaOut]);
    st.mstrLastRFOutVolt = r[SspaOut].unreadable ? QString() : r[SspaOut].text;

    Outcome rfOut;
    if (levels && SetVisibleOn(lblDrvRFOut)) {
        if (type == DeviceType::ECKWF && st.mbECKWFRFOutAttnComp) {
            // A NotRun input counts as a level, so the estimate starts from a default
            // DetectorLevel. NoLevel and NoReading pass through, so this label clears or keeps its
            // text as the input's would.
            rfOut.kind = ifIn.kind == Derived::NotRun ? Derived::Level : ifIn.kind;
            if (rfOut.kind == Derived::Level) {
                const bool blank = !u->txtbxUCGain || u->txtbxUCGain->text().trimmed().isEmpty();
                rfOut.level = EckwfRFOutEstimate(ifIn.level, blank, st.F_strTotalAttn);
            }
        } else {
            rfOut = r[SspaOut].unreadable
                        ? Outcome{Derived::NoReading, {}}
                        : Looked(RFOutLevel(st.mvarRFOutTbl, st.mnRFOutTblPoints, float(r[SspaOut].value)));
        }
        ShowOutcome(lblDrvRFOut, rfOut);
    }
    if (levels && !st.F_blnBoosterWithMC && u) {
        // NotRun clears the booster label as NoLevel does; only an unreadable reading keeps the
        // old text.
        if (rfOut.kind == Derived::Level)
            Show(u->lblBstrRFOut, BoosterEstimate(rfOut.level, st.F_intBoostrModel_Gain, st.F_intBoostrModel_GainOfst,
                                                  st.F_intBoostrModel_MaxdBm)
                                      .text());
        else if (rfOut.kind != Derived::NoReading)
            Show(u->lblBstrRFOut, QString());
    }

    // Without the login these four readings are still the default 3.0, which would overwrite the
    // boxes.
    if (maintenance) {
        Write(box(&CP::txtbxADC_RXALO_V), r[RxAgile]);
        Write(box(&CP::txtbxADC_TXFLO_V), r[TxFixed]);
        Write(box(&CP::txtbxADC_TXALO_V), r[TxAgile]);
        Write(box(&CP::txtbxADC_RXFLO_V), r[RxFixed]);
    }
    if (group) Write(box(&CP::txtbxADC_12V_V), r[Supply]);
    if (juv) Write(box(&CP::txtbxADC_12V_V), r[CurrentDet]);
}

// Shows the temperature without storing it in the state. An unreadable byte or a missing unit
// panel leaves the label as it was.
void Decode_IndoorSSPAADCValues(Context& ctx, const QString& payload) {
    if (!ctx.st) return;
    ctx.st->C_blnPresent_ProcName = QStringLiteral("Decode_IndoorSSPAADCValues");
    const auto h = HexByteAt(payload, 1);
    if (h && ctx.unit) Show(ctx.unit->lblSSPATemp, FormatTwoDigits(AdcToCelsius(*h)));
}

}  // namespace vmc
