/*
 * Decodes the replies that identify a unit, turning hex pairs into model and serial texts that go
 * to the configuration dialog's labels and to MainState. Each entry point returns early without a
 * state and runs its work guarded, so a failure ends that reply only. The "KUKWF" reads depend on
 * order: the model read sets gKukwfModelValid, and the serial read shows nothing until it is true.
 * For a "BUC" the combined reply also starts a model reconfiguration.
 */
#include "decode/identity.h"

#include "core/Context.h"
#include "core/MainState.h"
#include "core/text.h"
#include "core/variant.h"
#include "decode/captions.h"
#include "decode/exchanges.h"
#include "models/devicetypes.h"
#include "models/reconfig.h"
#include "panels/ConfigurePanel.h"

#include <QLabel>

namespace vmc {

namespace {

// Null without a dialog; the callers hand it unchecked to SetShown and ShowPlainCaption.
QLabel* info(const Context& ctx, QLabel* ConfigurePanel::*member) { return ctx.configure ? ctx.configure->*member : nullptr; }

// The byte becomes the character of the same code: 0x41 gives 'A'.
QChar byteChar(uint8_t b) { return QChar(char16_t(b)); }

// "MN", "SN" and the memory reads: 14 characters, two hex digits each; a pair that is missing
// or no hex adds nothing.
QString fourteenCharacters(const QString& payload) {
    // Pairs start at characters 1, 3 and so on up to 27. A skipped pair moves the later characters
    // one place left, which matters to kukwfModel, where positions carry meaning.
    QString out;
    for (int i = 0; i < 14; ++i)
        if (const auto b = HexByteAt(payload, 2 * i + 1)) out += byteChar(*b);
    return TrimBlanks(out);
}

// "MS": `count` bytes from byte `first` on, decoded two at a time; a pair with a byte that does
// not read leaves out both.
QString pairedBytes(const QString& payload, int first, int count) {
    // `count` has to be even, since each round also reads the byte after i. "4142ZZ43" with four
    // bytes gives "AB": the unreadable third byte takes the fourth with it.
    QString out;
    for (int i = first; i < first + count; i += 2) {
        const auto a = HexByteAt(payload, 2 * i - 1);
        const auto b = HexByteAt(payload, 2 * i + 1);
        if (a && b) {
            out += byteChar(*a);
            out += byteChar(*b);
        }
    }
    return out;
}

// A model character a BUC's "MS" reply may add: "1" to "9" or a letter; "0" is not one.
bool modelCharacter(std::optional<uint8_t> b) {
    return b && ((*b >= '1' && *b <= '9') || (*b >= 'A' && *b <= 'Z') || (*b >= 'a' && *b <= 'z'));
}

// The 10th character gives the watts: '4' yields "Power:4W". Any other character, or a model too
// short to have one, yields 1mW.
QString kukwfPowerCaption(const QString& model) {
    const QString code = Mid(model, 10, 1);
    for (const char* watts : {"1", "2", "4", "8"})
        if (code == QLatin1String(watts)) return QStringLiteral("Power:") + code + QStringLiteral("W");
    return QStringLiteral("Power:1mW");
}

// The state keeps the caption with its prefix, not the bare number.
void showSerial(Context& ctx, const QString& caption) {
    QLabel* l = info(ctx, &ConfigurePanel::labserial);
    SetShown(l, true);
    ShowPlainCaption(l, caption);
    ctx.st->F_strSerialNum = caption;
}

void kukwfModel(Context& ctx, const QString& payload) {
    MainState& st = *ctx.st;
    // Cleared first and set again only at the end, so a wrong model or a failure part-way keeps
    // the serial hidden.
    st.gKukwfModelValid = false;
    const QString model = fourteenCharacters(payload);
    QLabel* type = info(ctx, &ConfigurePanel::lblModelType);
    QLabel* power = info(ctx, &ConfigurePanel::labPower);
    if (!model.contains(QLatin1String("QTW895"))) {
        // Only the labels are hidden; the stored model type and power rating keep their earlier
        // values.
        SetShown(type, false);
        SetShown(power, false);
        return;
    }
    // A model whose 12th character names its variant is shown whole.
    const QString variant = Mid(model, 12, 1);
    // A model shorter than 12 characters has an empty variant and is cut to its first 10 like the
    // rest.
    const bool whole = variant == QLatin1String("A") || variant == QLatin1String("R") || variant == QLatin1String("L");
    const QString shown = whole ? model : Left(model, 10);
    SetShown(type, true);
    ShowPlainCaption(type, QStringLiteral("Model type:") + shown);
    st.F_strConfig_DeviceModel_Type = shown;
    SetShown(power, true);
    st.F_intODUPowerRating = kukwfPowerCaption(model);
    ShowPlainCaption(power, st.F_intODUPowerRating);
    st.gKukwfModelValid = true;
}

void modelSerial(Context& ctx, const QString& payload, const ModelReconfig& reconfig) {
    MainState& st = *ctx.st;
    // Bytes 1 to 6 are the model and 7 to 12 the serial. Families other than the two below use
    // only the serial.
    const QString model = pairedBytes(payload, 1, 6);
    const QString serial = pairedBytes(payload, 7, 6);
    if (st.mstrDeviceProtocolType == DeviceType::JUV) {
        st.F_strConfig_DeviceModel_Type = QStringLiteral("QTW354") + model;
    } else if (st.mstrDeviceProtocolType == DeviceType::BUC) {
        // Taken before the new model overwrites it, as the reconfiguration needs both.
        QString old = VarText(st.F_strConfig_DeviceModel_Type);
        QString bucModel = Left(st.mstrDriverModel, 6) + Left(model, 4);
        // Bytes 5 and 6 name the variant; a byte that is no hex adds nothing.
        if (const auto b5 = HexByteAt(payload, 9); modelCharacter(b5)) bucModel += byteChar(*b5);
        // Model bytes "1234A2" add "1234", then "A", then "-2" to the driver model's first six
        // characters; with "123400" both variant bytes are left out.
        if (const auto b6 = HexByteAt(payload, 11); modelCharacter(b6)) bucModel += QLatin1Char('-') + byteChar(*b6);
        st.F_strConfig_DeviceModel_Type = bucModel;
        if (TrimBlanks(old).isEmpty()) old = QStringLiteral("Prev Model Num Not Avail.");
        // Called for each "BUC" reply, even when the model is unchanged: no comparison is made
        // here. An empty `reconfig` selects the standard function.
        if (reconfig)
            reconfig(ctx, bucModel, old);
        else
            ReConfig_DependODUModel(ctx, bucModel, old);
    }
    // Reached only if the reconfiguration did not throw; otherwise the earlier serial stays.
    st.F_strSerialNum = QStringLiteral("Serial : ") + serial;
    ShowPlainCaption(info(ctx, &ConfigurePanel::labserial), st.F_strSerialNum);
}

}  // namespace

void Decode_Model(Context& ctx, const QString& ModelBytes) {
    if (!ctx.st) return;
    ctx.st->C_blnPresent_ProcName = QStringLiteral("Decode_Model");
    Guarded([&] {
        // With no readable pair the model is empty, and that empty text replaces the stored one.
        const QString model = fourteenCharacters(ModelBytes);
        QLabel* l = info(ctx, &ConfigurePanel::lblModelType);
        SetShown(l, true);
        ShowPlainCaption(l, QStringLiteral("Model type:") + model);
        ctx.st->F_strConfig_DeviceModel_Type = model;
    });
}

void Decode_Serial(Context& ctx, const QString& SerialBytes) {
    if (!ctx.st) return;
    ctx.st->C_blnPresent_ProcName = QStringLiteral("Decode_Serial");
    Guarded([&] { showSerial(ctx, QStringLiteral("Serial:") + fourteenCharacters(SerialBytes)); });
}

void Decode_KUKWFModelNumber(Context& ctx, const QString& ModelBytes) {
    if (!ctx.st) return;
    ctx.st->C_blnPresent_ProcName = QStringLiteral("Decode_KUKWFModelNumber");
    Guarded([&] { kukwfModel(ctx, ModelBytes); });
}

void Decode_KUKWFSerialNumber(Context& ctx, const QString& SerialBytes) {
    if (!ctx.st) return;
    ctx.st->C_blnPresent_ProcName = QStringLiteral("Decode_KUKWFSerialNumber");
    Guarded([&] {
        // Only the serial of a unit whose model read named a transceiver is shown.
        if (!ctx.st->gKukwfModelValid) {
            // Hides the label but leaves F_strSerialNum as it was.
            SetShown(info(ctx, &ConfigurePanel::labserial), false);
            return;
        }
        showSerial(ctx, QStringLiteral("Serial:") + fourteenCharacters(SerialBytes));
    });
}

void Decode_ModelSerial(Context& ctx, const QString& L_strModelSerial, const ModelReconfig& reconfig) {
    if (!ctx.st) return;
    ctx.st->C_blnPresent_ProcName = QStringLiteral("Decode_ModelSerial");
    Guarded([&] { modelSerial(ctx, L_strModelSerial, reconfig); });
}

}  // namespace vmc
