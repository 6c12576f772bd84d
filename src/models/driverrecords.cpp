/*
 * Turns the text of a driver file into values of the plan held in MainState. ReadRecords drives
 * the work: DriverRecordReader cuts one line at a time into typed fields, RecordLayout lists the
 * plan members in field order, and each field is stored in the member at its position. The reader
 * keeps its place in the text between calls, so records come strictly in file order. KeyField and
 * RecordLayout describe the same record and have to change together.
 */
#include "models/driverrecords.h"

#include "core/MainState.h"
#include "core/text.h"

#include <QLocale>

#include <cmath>

namespace vmc {

std::optional<double> PlanNumber(const QVariant& v) {
    if (!v.isValid() || v.isNull()) return std::nullopt;
    double d = 0;
    bool ok = false;
    switch (v.typeId()) {
    case QMetaType::Double:
    case QMetaType::Float:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
        d = v.toDouble(&ok);
        break;
    case QMetaType::QString:
        // The C locale keeps the decimal sign a point whatever the regional settings, so "2.5"
        // reads as 2.5 on every system.
        d = QLocale::c().toDouble(v.toString().trimmed(), &ok);
        break;
    // Types outside the list, such as a bool, count as no number instead of turning into 0 or 1.
    default:
        return std::nullopt;
    }
    if (!ok || !std::isfinite(d)) return std::nullopt;
    return d;
}

// Texts are tested first because PlanNumber would also accept a numeric text: a quoted "007" stays
// 007, while an unquoted 007 was read as the number 7 and goes through NumText. An empty field
// gives an empty text.
QString FieldText(const QVariant& v) {
    if (v.typeId() == QMetaType::QString) return v.toString();
    if (const auto d = PlanNumber(v)) return NumText(*d);
    return v.toString();
}

bool DriverRecordReader::lineEndAt(qsizetype i) const {
    return i < text_.size() && (text_[i] == QLatin1Char('\r') || text_[i] == QLatin1Char('\n'));
}

bool DriverRecordReader::atEnd() {
    // Blank lines hold no record: step over them.
    const qsizetype n = text_.size();
    qsizetype i = pos_;
    while (i < n) {
        const QChar c = text_[i];
        if (c == QLatin1Char(' ') || c == QLatin1Char('\t')) {
            ++i;
        } else if (lineEndAt(i)) {
            // The position moves only past a finished blank line. Blanks in front of a field are
            // left for next() to skip, so calling atEnd() repeatedly loses nothing. The LF of a CR
            // LF pair simply counts as one more blank line.
            pos_ = ++i;
        } else {
            return false;
        }
    }
    pos_ = n;
    return true;
}

std::vector<QVariant> DriverRecordReader::next() {
    std::vector<QVariant> fields;
    if (atEnd()) return fields;
    const qsizetype n = text_.size();
    for (;;) {
        while (pos_ < n && (text_[pos_] == QLatin1Char(' ') || text_[pos_] == QLatin1Char('\t'))) ++pos_;
        QVariant field;
        if (pos_ < n && text_[pos_] == QLatin1Char('"')) {
            const qsizetype from = ++pos_;
            while (pos_ < n && text_[pos_] != QLatin1Char('"') && !lineEndAt(pos_)) ++pos_;
            field = text_.mid(from, pos_ - from);
            // An open quote leaves the position on the line end, so the closing quote is stepped
            // over only if it is there. A doubled quote is no escape: the text ends at the first
            // one, and the rest up to the comma is dropped.
            if (pos_ < n && text_[pos_] == QLatin1Char('"')) ++pos_;
            while (pos_ < n && text_[pos_] != QLatin1Char(',') && !lineEndAt(pos_)) ++pos_;  // after the quote
        } else {
            const qsizetype from = pos_;
            while (pos_ < n && text_[pos_] != QLatin1Char(',') && !lineEndAt(pos_)) ++pos_;
            const QString raw = text_.mid(from, pos_ - from).trimmed();
            // An empty place leaves the variant invalid, unlike a quoted empty field, which is a
            // valid empty text.
            if (!raw.isEmpty()) {
                bool ok = false;
                const double d = QLocale::c().toDouble(raw, &ok);
                field = ok && std::isfinite(d) ? QVariant(d) : QVariant(raw);
            }
        }
        fields.push_back(field);
        if (pos_ < n && text_[pos_] == QLatin1Char(',')) {
            ++pos_;
            continue;
        }
        // The line ends the record.
        if (pos_ < n && text_[pos_] == QLatin1Char('\r')) ++pos_;
        if (pos_ < n && text_[pos_] == QLatin1Char('\n')) ++pos_;
        return fields;
    }
}

namespace {

// An empty field is stored as well: it clears the variant member or empties the text member. Only
// a field missing from the end of a record leaves its member alone.
void put(const FieldTarget& t, const QVariant& v) {
    if (t.var) *t.var = v;
    if (t.text) *t.text = FieldText(v);
}

FieldTarget V(QVariant& v) { return {&v, nullptr}; }
FieldTarget T(QString& s) { return {nullptr, &s}; }

// Fields 1 to 33 of the FCKWF and KUKWF records.
void fourBandLayout(MainState& st, std::vector<FieldTarget>& f) {
    f = {V(st.F_varTx_Freq_Start), V(st.F_varTx_Freq_Stop), V(st.F_varTx_Step_Size)};
    for (int b = 1; b <= 4; ++b) {
        f.push_back(V(st.F_varRx_Freq_Start[b]));
        f.push_back(V(st.F_varRx_Freq_Stop[b]));
        f.push_back(V(st.F_varRx_Step_Size[b]));
    }
    for (QVariant* v : {&st.UC_Gain_Start, &st.UC_Gain_Stop, &st.UC_Step_Size, &st.DC_Gain_Start,
                        &st.DC_Gain_Stop, &st.DC_Step_Size, &st.TxFreq_ForChannlZero, &st.Tx_Comm_Dem})
        f.push_back(V(*v));
    for (int b = 1; b <= 4; ++b) {
        f.push_back(V(st.RxFreq_ForChannlZero[b]));
        f.push_back(V(st.Rx_Comm_Dem[b]));
    }
    f.push_back(V(st.doe));
    f.push_back(V(st.NumOf_RxFreqband));
}

}  // namespace

// The targets point into `st`, so the list is good only as long as that object lives.
std::vector<FieldTarget> RecordLayout(MainState& st, RecordKind kind) {
    std::vector<FieldTarget> f;
    switch (kind) {
    case RecordKind::CKWF:
        f = {V(st.TxFreq_ForChannlZero), V(st.F_varConfig_Tx_TotalCH), V(st.Tx_Comm_Dem),
             V(st.F_varTx_Freq_Start),   V(st.F_varRx_Freq_Start[1]),  V(st.F_strConfig_DeviceModel_Type),
             T(st.F_strConfig_DeviceModel_Desc)};
        break;
    case RecordKind::ECKWF:
        f = {V(st.F_varTx_Freq_Start),   V(st.F_varTx_Freq_Stop),      V(st.F_varTx_Step_Size),
             V(st.F_varRx_Freq_Start[1]), V(st.F_varRx_Freq_Stop[1]),  V(st.F_varRx_Step_Size[1]),
             V(st.UC_Gain_Start),        V(st.UC_Gain_Stop),           V(st.UC_Step_Size),
             V(st.DC_Gain_Start),        V(st.DC_Gain_Stop),           V(st.DC_Step_Size),
             V(st.TxFreq_ForChannlZero), V(st.Tx_Comm_Dem),            V(st.RxFreq_ForChannlZero[1]),
             V(st.Rx_Comm_Dem[1]),       V(st.NumOf_RxFreqband),       V(st.F_strConfig_DeviceModel_Type),
             T(st.F_strConfig_DeviceModel_Desc)};
        break;
    case RecordKind::FCKWF:
        fourBandLayout(st, f);
        break;
    case RecordKind::KUKWF:
        fourBandLayout(st, f);
        f.push_back(V(st.F_strConfig_DeviceModel_Type));
        f.push_back(T(st.F_strConfig_DeviceModel_Desc));
        break;
    case RecordKind::VEK1585:
        f = {V(st.F_strConfig_DeviceModel_Type), V(st.UC_Gain_Start),     V(st.UC_Gain_Stop),
             V(st.UC_Step_Size),                 V(st.DC_Gain_Start),     V(st.DC_Gain_Stop),
             V(st.DC_Step_Size),                 T(st.mstrConvUpInRange), T(st.mstrConvUpOutRange),
             T(st.mstrConvDownInRange),          T(st.mstrConvDownOutRange), T(st.F_strConfig_DeviceModel_Desc)};
        break;
    }
    return f;
}

// The number is the place of F_strConfig_DeviceModel_Type in the layout of the same kind; in KUKWF
// it follows the 33 shared fields and is therefore 34.
int KeyField(RecordKind kind) {
    switch (kind) {
    case RecordKind::CKWF: return 6;
    case RecordKind::ECKWF: return 18;
    case RecordKind::FCKWF: return 0;
    case RecordKind::KUKWF: return 34;
    case RecordKind::VEK1585: return 1;
    }
    return 0;
}

RecordSearch ReadRecords(MainState& st, RecordKind kind, DriverRecordReader& in, const QString& key) {
    const std::vector<FieldTarget> layout = RecordLayout(st, kind);
    const size_t keyField = static_cast<size_t>(KeyField(kind));
    RecordSearch r;
    while (!in.atEnd()) {
        const std::vector<QVariant> fields = in.next();
        ++r.records;
        // The record goes into the plan before its key is compared. Without a match, the plan
        // therefore ends up holding the values of the records read, the last one on top, and the
        // caller has to look at `matched`.
        for (size_t i = 0; i < layout.size() && i < fields.size(); ++i) put(layout[i], fields[i]);
        // A kind without a key ends here with `records` at 1 and `matched` still false, so false
        // does not mean failure for it.
        if (keyField == 0) break;
        // The size test keeps a short record from being read past its end; such a record cannot
        // match.
        if (fields.size() >= keyField && FieldText(fields[keyField - 1]) == key) {
            r.matched = true;
            break;
        }
    }
    return r;
}

}  // namespace vmc
