/*
 * Keeps the settings as one line of comma-separated fields and moves them between that line and
 * MainState. Reading splits the line, classifies each field as text, number, truth value or date,
 * and hands it to the reader at the same position; writing lists the members in that same order.
 * Read_ConfigFile ties the two together: when the file cannot be read or leaves required members
 * blank, it writes a record with defaults and reads that back. Parsing fills the members directly,
 * so a failed read leaves a mix of new and earlier values.
 */
#include "core/settingsfile.h"

#include "core/Context.h"
#include "core/MainState.h"
#include "core/files.h"
#include "core/text.h"
#include "core/variant.h"
#include "platform/Platform.h"

#include <QStringList>

#include <array>
#include <functional>

namespace vmc {

namespace {

// ConfigRecord's list and the readers in ParseConfigRecord must both keep this count and the same
// order. std::array rejects too many readers but accepts too few, and the empty functions left
// over would throw when called.
constexpr int kFieldCount = 29;
// The record is a few hundred bytes; anything past this is not part of it.
constexpr qint64 kRecordLimit = 64 * 1024;

// Fields 1 and 2 hold text that the rest of the program replaces or only needs present: any
// non-empty value keeps the read-rewrite cycle from repeating.
const QString kDefaultDriverFile = QStringLiteral("KUKWF_VEK95.txt");
const QString kDefaultSourceAddress = QStringLiteral("999");

// ---- writing ----

// The format has no escape: a quote or a line end inside a text would cut the record, so a
// text is written without them.
QString writable(QString s) {
    s.remove(QLatin1Char('"'));
    s.remove(QLatin1Char('\r'));
    s.remove(QLatin1Char('\n'));
    return s;
}

// Changes only variants that hold a string, so numbers and dates keep their type.
void keepWritable(QVariant& v) {
    if (v.typeId() == QMetaType::QString) v = writable(v.toString());
}

QString quoted(const QString& s) { return QLatin1Char('"') + writable(s) + QLatin1Char('"'); }

QString truth(bool b) { return b ? QStringLiteral("#TRUE#") : QStringLiteral("#FALSE#"); }

// The form written preserves the type: the text 999 goes out in quotes and returns as text, while
// the number 999 goes out bare and returns as a number. An unset variant becomes an empty field,
// which reads back as unset.
QString variantField(const QVariant& v) {
    if (!v.isValid() || v.isNull()) return {};
    if (v.typeId() == QMetaType::Bool) return truth(v.toBool());
    if (auto d = VarDate(v)) {
        // dateToken accepts exactly four year digits, so a date outside that range is written as
        // an empty field.
        if (d->year() < 1 || d->year() > 9999) return {};
        return QLatin1Char('#') + d->toString(QStringLiteral("yyyy-MM-dd")) + QLatin1Char('#');
    }
    if (v.typeId() == QMetaType::QString) return quoted(v.toString());
    if (auto n = VarNumber(v)) return NumText(*n);
    return quoted(v.toString());
}

bool blank(const QString& s) { return s.trimmed().isEmpty(); }
bool blank(const QVariant& v) { return blank(VarText(v)); }
// Counts characters untrimmed, unlike blank(); an empty model is too short as well.
bool driverModelTooShort(const MainState& st) { return st.mstrDriverModel.size() < 4; }

// A reset is partial: the booster thresholds, the gain offset, the poll interval and a few
// switches keep their values. The members are changed before the write, so they stay changed even
// when the write fails.
bool writeConfigFile(Context& ctx, bool reset) {
    MainState& st = *ctx.st;
    if (reset) {
        st.Default_DestID = QStringLiteral("000");
        st.mnCommPort = 1;
        st.mbDeviceUseRS485 = false;
        st.mstrBaudRate = QStringLiteral("9600");
        st.mvarLogRetainDays = 999;
        st.mvarLogDayCount = 0;
        st.mvarLogLastDate = ctx.platform->now().date();
        st.RxFreqBand = 1;
        // Read_ConfigFile fills the default model names before it asks for a reset. A blank
        // default would be stored as it is and make the next read count as damaged.
        st.F_strLastSelectedModel_CKWF = st.C_strLastSelectedModel_CKWF_Default;
        st.F_blnAsymmetric_TxOnly = false;
        st.F_blnKWF_UseRTS = true;
        st.F_blnInvertRTSBetwKwfRcu = true;
        st.F_blnToggleRTSEnBetwnTxRx = false;
        st.F_blnNeedUserConfirm_B4_ChangeConfig = true;
        st.F_strLastSelectedModel_JUV = st.C_strLastSelectedModel_JUV_Default;
        st.mbIsKukwfNotVek95 = false;
        // The kept fields the check needs: a rewritten file must always pass it, so they are
        // checked as they will read back.
        keepWritable(st.config);
        keepWritable(st.Source_Address_ID);
        // A model of four characters that include two quotes reads back as two characters, below
        // the minimum of four. Stripping it first lets the length check below see the two.
        st.mstrDriverModel = writable(st.mstrDriverModel);
        st.mstrBoosterModel = writable(st.mstrBoosterModel);
        st.mstrLNBModel = writable(st.mstrLNBModel);
        // A newly constructed object serves as the source of the initial model names.
        const SettingsMembers presets;
        if (blank(st.config)) st.config = kDefaultDriverFile;
        if (blank(st.Source_Address_ID)) st.Source_Address_ID = kDefaultSourceAddress;
        if (driverModelTooShort(st)) st.mstrDriverModel = presets.mstrDriverModel;
        if (blank(st.mstrBoosterModel)) st.mstrBoosterModel = presets.mstrBoosterModel;
        if (blank(st.mstrLNBModel)) st.mstrLNBModel = presets.mstrLNBModel;
    }
    // Applies to ordinary saves as well as resets, and changes the state, not just the record. It
    // keeps the family field from being written empty while a controlled device type is known.
    if (st.mstrDeviceProtocolType.isEmpty() || st.mstrDeviceProtocolType == QLatin1String("RCU_Status"))
        st.mstrDeviceProtocolType = st.F_strRCUControlled_DeviceType;
    return WriteWholeFile(st.F_strMainConfigFile, ConfigRecord(st));
}

// ---- reading ----

struct Value {
    // The kind tells which of the members below carries the value.
    enum Kind { Empty, Text, Number, Truth, Date } kind = Empty;
    bool quoted = false;
    QString text;  // a text's characters; for the other kinds the field as it stands
    double number = 0;
    bool truth = false;
    QDate date;
};

std::optional<QDate> dateToken(const QString& t) {
    // #yyyy-mm-dd#
    if (t.size() != 12 || t[0] != QLatin1Char('#') || t[11] != QLatin1Char('#') || t[5] != QLatin1Char('-') ||
        t[8] != QLatin1Char('-'))
        return std::nullopt;
    // These are the digit positions: year 1 to 4, month 6 and 7, day 9 and 10. The upper bound
    // excludes digits of other scripts, which isDigit accepts.
    for (int i : {1, 2, 3, 4, 6, 7, 9, 10})
        if (!t[i].isDigit() || t[i].unicode() > '9') return std::nullopt;
    const QDate d(t.mid(1, 4).toInt(), t.mid(6, 2).toInt(), t.mid(9, 2).toInt());
    // Rejects well-formed but impossible dates, such as month 13; interpret then goes on to try
    // the field as a number and finally takes it as text.
    if (!d.isValid()) return std::nullopt;
    return d;
}

// The order decides the kind. A leading quote makes a field text whatever it contains, so a quoted
// 5 is not a number here. A bare field is tried as truth value, date and number in turn, and is
// otherwise text, so classification itself never fails.
Value interpret(const QString& field) {
    Value v;
    if (field.startsWith(QLatin1Char('"'))) {
        // A quote left open runs to the end of the line.
        const qsizetype close = field.indexOf(QLatin1Char('"'), 1);
        v.kind = Value::Text;
        v.quoted = true;
        // For a quoted ab the closing quote is at index 3, and two characters are taken from index
        // 1. Characters after the closing quote are ignored.
        v.text = close < 0 ? field.mid(1) : field.mid(1, close - 1);
        return v;
    }
    v.text = field;
    if (field.isEmpty()) return v;
    if (field.compare(QLatin1String("#TRUE#"), Qt::CaseInsensitive) == 0 ||
        field.compare(QLatin1String("#FALSE#"), Qt::CaseInsensitive) == 0) {
        v.kind = Value::Truth;
        // Only the two words reach this line, and the length separates them: six characters for
        // true, seven for false.
        v.truth = field.size() == 6;
    } else if (auto d = dateToken(field)) {
        v.kind = Value::Date;
        v.date = *d;
    } else if (auto n = CDbl(field)) {
        v.kind = Value::Number;
        v.number = *n;
    } else {
        v.kind = Value::Text;
    }
    return v;
}

// A number, or a text that holds one.
std::optional<double> numberOf(const Value& v) {
    if (v.kind == Value::Number) return v.number;
    if (v.kind == Value::Text) return CDbl(v.text);
    return std::nullopt;
}

// Accepts any kind, so these fields never stop the parse. An empty field clears the member, which
// ConfigDamaged can then notice.
bool readVariant(const Value& v, QVariant& m) {
    switch (v.kind) {
    case Value::Empty: m = QVariant(); break;
    case Value::Text: m = v.text; break;
    case Value::Number: m = NumberVariant(v.number); break;
    case Value::Truth: m = v.truth; break;
    case Value::Date: m = v.date; break;
    }
    return true;
}

// Takes the characters whatever the kind, so a bare 9600 is as good a baud rate as a quoted one.
bool readText(const Value& v, QString& m) {
    m = v.text;
    return true;
}

// An empty field, a text without a number or a value the 16-bit conversion rejects returns false,
// leaves the member alone and ends the parse.
bool readInt16(const Value& v, int16_t& m) {
    const auto n = numberOf(v);
    if (!n) return false;
    const auto i = CInt(*n);
    if (!i) return false;
    m = *i;
    return true;
}

// Numbers are accepted too: 0 is false and any other value, such as 1 or -1, is true.
bool readTruth(const Value& v, bool& m) {
    if (v.kind == Value::Truth) {
        m = v.truth;
        return true;
    }
    const auto n = numberOf(v);
    if (!n) return false;
    m = *n != 0;
    return true;
}

// The fields of the first line: split at each comma outside double quotes, blanks dropped.
QStringList splitRecord(const QString& text) {
    qsizetype end = 0;
    while (end < text.size() && text[end] != QLatin1Char('\r') && text[end] != QLatin1Char('\n')) ++end;
    QStringList fields;
    // Without this an empty line would yield one empty field, and the first reader would clear
    // st.config.
    if (end == 0) return fields;
    qsizetype pos = 0;
    // Fields past the limit are dropped, which also keeps the reader index in ParseConfigRecord
    // within its array.
    while (fields.size() < kFieldCount) {
        bool inQuotes = false;
        qsizetype j = pos;
        for (; j < end; ++j) {
            if (text[j] == QLatin1Char('"')) inQuotes = !inQuotes;
            else if (text[j] == QLatin1Char(',') && !inQuotes) break;
        }
        // The quotes are still in place, so only blanks outside them are trimmed.
        fields << text.mid(pos, j - pos).trimmed();
        // A comma at the very end still yields a last empty field: the next pass starts at `end`,
        // adds it and stops here.
        if (j >= end) break;
        pos = j + 1;
    }
    return fields;
}

}  // namespace

// The result is dropped, so a caller does not learn of a failed write.
void Save_ConfigFile(Context& ctx, bool reset) { writeConfigFile(ctx, reset); }

// The poll switch is written from the boolean F_blnStatusPoll_Auto, but ParseConfigRecord reads
// that field into the text F_strStatusPoll_Auto. Reading a record therefore does not change the
// boolean.
QByteArray ConfigRecord(const MainState& st) {
    const QStringList fields{
        variantField(st.config),
        variantField(st.Source_Address_ID),
        variantField(st.Default_DestID),
        QString::number(st.mnCommPort),
        truth(st.mbDeviceUseRS485),
        quoted(st.mstrBaudRate),
        variantField(st.mvarLogRetainDays),
        variantField(st.mvarLogDayCount),
        variantField(st.mvarLogLastDate),
        variantField(st.RxFreqBand),
        quoted(st.F_strLastSelectedModel_CKWF),
        quoted(st.F_blnStatusPoll_Auto ? QStringLiteral("1") : QStringLiteral("0")),
        truth(st.F_blnRCUOper_Enabled),
        quoted(st.mstrDeviceProtocolType),
        truth(st.F_blnForce_RxBand_4Options),
        truth(st.F_blnAsymmetric_TxOnly),
        truth(st.F_blnKWF_UseRTS),
        truth(st.F_blnInvertRTSBetwKwfRcu),
        truth(st.F_blnToggleRTSEnBetwnTxRx),
        truth(st.F_blnNeedUserConfirm_B4_ChangeConfig),
        quoted(st.F_strLastSelectedModel_JUV),
        quoted(st.mstrDriverModel),
        quoted(st.mstrBoosterModel),
        QString::number(st.mnBstrMinRFInThreshold),
        QString::number(st.mnBstrMinRFOutThreshold),
        QString::number(st.mnStatusPollInterval),
        QString::number(st.F_intBoostrModel_GainOfst),
        quoted(st.mstrLNBModel),
        truth(st.mbIsKukwfNotVek95),
    };
    return (fields.join(QLatin1Char(',')) + QStringLiteral("\r\n")).toLatin1();
}

// Returns how many fields were taken. A short record is no error here: members without a field
// keep their earlier values.
int ParseConfigRecord(const QByteArray& bytes, MainState& st) {
    using Reader = std::function<bool(const Value&)>;
    const std::array<Reader, kFieldCount> readers{
        [&](const Value& v) { return readVariant(v, st.config); },
        [&](const Value& v) { return readVariant(v, st.Source_Address_ID); },
        [&](const Value& v) { return readVariant(v, st.Default_DestID); },
        [&](const Value& v) { return readInt16(v, st.mnCommPort); },
        [&](const Value& v) { return readTruth(v, st.mbDeviceUseRS485); },
        [&](const Value& v) { return readText(v, st.mstrBaudRate); },
        [&](const Value& v) { return readVariant(v, st.mvarLogRetainDays); },
        [&](const Value& v) { return readVariant(v, st.mvarLogDayCount); },
        [&](const Value& v) { return readVariant(v, st.mvarLogLastDate); },
        [&](const Value& v) { return readVariant(v, st.RxFreqBand); },
        [&](const Value& v) { return readText(v, st.F_strLastSelectedModel_CKWF); },
        [&](const Value& v) { return readText(v, st.F_strStatusPoll_Auto); },
        [&](const Value& v) { return readTruth(v, st.F_blnRCUOper_Enabled); },
        [&](const Value& v) { return readText(v, st.mstrDeviceProtocolType); },
        [&](const Value& v) { return readTruth(v, st.F_blnForce_RxBand_4Options); },
        [&](const Value& v) { return readTruth(v, st.F_blnAsymmetric_TxOnly); },
        [&](const Value& v) { return readTruth(v, st.F_blnKWF_UseRTS); },
        [&](const Value& v) { return readTruth(v, st.F_blnInvertRTSBetwKwfRcu); },
        [&](const Value& v) { return readTruth(v, st.F_blnToggleRTSEnBetwnTxRx); },
        [&](const Value& v) { return readTruth(v, st.F_blnNeedUserConfirm_B4_ChangeConfig); },
        [&](const Value& v) { return readText(v, st.F_strLastSelectedModel_JUV); },
        [&](const Value& v) { return readText(v, st.mstrDriverModel); },
        [&](const Value& v) { return readText(v, st.mstrBoosterModel); },
        [&](const Value& v) { return readInt16(v, st.mnBstrMinRFInThreshold); },
        [&](const Value& v) { return readInt16(v, st.mnBstrMinRFOutThreshold); },
        [&](const Value& v) { return readInt16(v, st.mnStatusPollInterval); },
        [&](const Value& v) { return readInt16(v, st.F_intBoostrModel_GainOfst); },
        [&](const Value& v) { return readText(v, st.mstrLNBModel); },
        [&](const Value& v) { return readTruth(v, st.mbIsKukwfNotVek95); },
    };
    const QStringList fields = splitRecord(QString::fromLatin1(bytes));
    int taken = 0;
    for (const QString& f : fields) {
        // The first refused field ends the parse. If the fourth, the port, is not a number, the
        // result is 3 and that member and all later ones stay as they were.
        if (!readers[taken](interpret(f))) break;
        ++taken;
    }
    return taken;
}

// Judges the members, not the number of fields read, so a value held before the read also
// satisfies it. Numeric and boolean members are not examined, as they have no blank state.
bool ConfigDamaged(const MainState& st) {
    return blank(st.config) || blank(st.Source_Address_ID) || blank(st.Default_DestID) || blank(st.mstrBaudRate) ||
           blank(st.mvarLogRetainDays) || blank(st.mvarLogDayCount) || blank(st.mvarLogLastDate) ||
           blank(st.RxFreqBand) || blank(st.F_strLastSelectedModel_CKWF) || blank(st.F_strStatusPoll_Auto) ||
           blank(st.mstrDeviceProtocolType) || blank(st.F_strLastSelectedModel_JUV) || blank(st.mstrBoosterModel) ||
           blank(st.mstrLNBModel) || driverModelTooShort(st);
}

void Read_ConfigFile(Context& ctx) {
    MainState& st = *ctx.st;
    // Preset from the boolean so that a record ending before this field does not count as damaged
    // on its account.
    st.F_strStatusPoll_Auto = st.F_blnStatusPoll_Auto ? QStringLiteral("1") : QStringLiteral("0");
    // At most: one read, one rewrite with defaults, one more read.
    bool damaged = false;
    bool rewritten = false;
    for (;;) {
        std::optional<QByteArray> bytes;
        // After a damaged read `bytes` stays empty, which sends this pass into the same rewrite
        // branch as a file that cannot be opened.
        if (!damaged) bytes = ReadFileHead(st.F_strMainConfigFile, kRecordLimit);
        if (!bytes) {
            if (rewritten) break;
            // These must be set before the write below: the reset copies the two default models
            // into the record, and a family is needed for the file to pass the check.
            st.mstrDeviceProtocolType = QStringLiteral("KUKWF");
            st.C_strLastSelectedModel_CKWF_Default = QStringLiteral("QTW5718004");
            st.C_strLastSelectedModel_JUV_Default = QStringLiteral("QTW354x4xx");
            st.F_blnRCUOper_Enabled = false;
            if (!writeConfigFile(ctx, true)) break;
            rewritten = true;
            // Makes the next pass read the new file; left true, it would skip the read and end at
            // the message.
            damaged = false;
            continue;
        }
        ParseConfigRecord(*bytes, st);
        if (!ConfigDamaged(st)) return;
        damaged = true;
    }
    // Reached when the rewrite fails, or when the rewritten file cannot be read or is still
    // damaged. The function then returns normally, with the values in memory in use.
    ctx.platform->msgBox(QStringLiteral("config.txt cannot be written"), MsgButtons::OK, MsgIcon::Critical,
                         QStringLiteral("Error"));
}

// `target` ends equal to `value`, whose truth does not change. The same variable may be passed for
// both, as the calls below do.
void NormaliseConfigBoolean(bool& value, bool& target) {
    if (!value) {
        value = false;
        target = false;
    } else {
        value = true;
    }
    target = value;
}

void NormaliseConfigBooleans(MainState& st) {
    NormaliseConfigBoolean(st.F_blnRCUOper_Enabled, st.F_blnRCUOper_Enabled);
    NormaliseConfigBoolean(st.F_blnAsymmetric_TxOnly, st.F_blnAsymmetric_TxOnly);
    NormaliseConfigBoolean(st.F_blnKWF_UseRTS, st.F_blnKWF_UseRTS);
    NormaliseConfigBoolean(st.F_blnInvertRTSBetwKwfRcu, st.F_blnInvertRTSBetwKwfRcu);
    NormaliseConfigBoolean(st.F_blnToggleRTSEnBetwnTxRx, st.F_blnToggleRTSEnBetwnTxRx);
    NormaliseConfigBoolean(st.F_blnNeedUserConfirm_B4_ChangeConfig, st.F_blnNeedUserConfirm_B4_ChangeConfig);
}

}  // namespace vmc
