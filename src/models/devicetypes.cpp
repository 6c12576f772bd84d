/*
 * Turns driver and booster model texts into the family, sub-type and flags that the rest of the
 * program branches on, and derives table file names and log labels from them. FamilyForDriverModel
 * only returns its findings; storing them in the state record is left to its caller. UnitLogLabel
 * and the title checks work the other way, reading a state that was set earlier.
 */
#include "models/devicetypes.h"

#include "core/Context.h"
#include "core/MainState.h"
#include "core/text.h"
#include "models/familycaps.h"
#include "panels/ConfigurePanel.h"

#include <QLabel>

namespace vmc {

int32_t DeviceIndexForType(const QString& type) { return Caps(type).deviceIndex; }

QString IFInTableFileName(const QString& type) { return type + QStringLiteral(" IFInTable.txt"); }
QString RFOutTableFileName(const QString& type) { return type + QStringLiteral(" RFOutTable.txt"); }

// Type "CKWF" gives "CKWF IFInTable.txt" and "Default CKWF IFInTable.txt". It has to run again
// whenever the type changes, since the names are stored and not derived on use.
void SetLookupTableFiles(MainState& st, const QString& type) {
    st.mstrIFInTableFile = IFInTableFileName(type);
    st.mstrIFInTableDefaultFile = QStringLiteral("Default ") + st.mstrIFInTableFile;
    st.mstrRFOutTableFile = RFOutTableFileName(type);
    st.mstrRFOutTableDefaultFile = QStringLiteral("Default ") + st.mstrRFOutTableFile;
}

int32_t BoosterKindForModel(const QString& boosterModel) {
    const QString trimmed = boosterModel.trimmed();
    // An empty or blank text counts as no booster, the same as "None".
    if (trimmed.isEmpty() || trimmed == QLatin1String("None")) return BoosterNone;
    // The whole text is compared, so "QZVxxxxxxx-SM" and "QZVxxxxxxx-S" match neither special kind
    // and end as BoosterPlain.
    if (boosterModel == QLatin1String("QZVxxxxxxx-RM")) return BoosterIndoorRackSSPA;
    if (boosterModel == QLatin1String("QZVxxxxxxx-M")) return BoosterOutdoorSSPA;
    return BoosterPlain;
}

ModelFamily FamilyForDriverModel(const QString& m) {
    ModelFamily f;
    const QString six = Left(m, 6);
    const QString eight = Left(m, 8);
    // "None" and an empty text end here, as does any other name too short to carry a family
    // prefix.
    if (m.size() < 7) {
        f.type = DeviceType::None;
    } else if (six == QLatin1String("QTW895")) {
        f.type = DeviceType::KUKWF;
        f.kukwfNotVek95 = true;
    } else if (six == QLatin1String("QTW571")) {
        f.type = DeviceType::CKWF;
    } else if (six == QLatin1String("QTW576")) {
        f.type = DeviceType::FCKWF;
    } else if (six == QLatin1String("QTW854")) {
        f.type = DeviceType::ECKWF;
        f.subType = DeviceSubType::ECKWF;
    } else if (six == QLatin1String("QTW824")) {
        f.type = DeviceType::ECKWF;
        f.subType = DeviceSubType::XKWF;
    } else if (six == QLatin1String("QTW324")) {
        f.type = DeviceType::JUV;
        f.subType = DeviceSubType::XJUV;
    } else if (six == QLatin1String("QTW354")) {
        // Eight characters are needed to split this prefix: "QTW35443xx" becomes an ECKWF unit of
        // sub-type ECJUV, while "QTW354x4xx" stays JUV with no sub-type.
        if (eight == QLatin1String("QTW35443") || eight == QLatin1String("QTW35473")) {
            f.type = DeviceType::ECKWF;
            f.subType = DeviceSubType::ECJUV;
        } else {
            f.type = DeviceType::JUV;
            // Set to false as well as true, so that a change from an L-band model to another JUV
            // model clears the flag.
            f.lBandJUV = m == QLatin1String("QTW3547449-C") || m == QLatin1String("QTW3547440-C");
        }
    } else if (six == QLatin1String("GOF954")) {
        f.type = DeviceType::GOF;
    } else if (six == QLatin1String("RUX95x")) {
        // The "x" is compared as a letter, as it stands in the catalogue text "RUX95xx".
        f.type = DeviceType::RUX;
    } else if (six == QLatin1String("HXT795") || six == QLatin1String("HXT754")) {
        // Character 9 "0" or "1" marks a BUC without M&C: nothing of it is monitored.
        const QString c9 = Mid(m, 9, 1);
        f.type = c9 == QLatin1String("2") || c9 == QLatin1String("3") ? DeviceType::BUC : DeviceType::None;
    } else if (six == QLatin1String("VEK95x")) {
        f.type = DeviceType::KUKWF;
        f.kukwfNotVek95 = false;
    } else if (six == QLatin1String("VEK154")) {
        f.type = DeviceType::VEK1585;
        f.vek1585Kind = 0;
    } else if (six == QLatin1String("VEK854")) {
        f.type = DeviceType::VEK1585;
        f.vek1585Kind = 1;
    } else if (six == QLatin1String("VEK859")) {
        f.type = DeviceType::VEK1585;
        f.vek1585Kind = 2;
    } else if (six == QLatin1String("VEK851")) {
        f.type = DeviceType::VEK1585;
        f.vek1585Kind = 3;
    } else {
        // An unlisted name of seven or more characters is taken as KUKWF, but kukwfNotVek95 stays
        // empty, so the flag in force before decides the variant.
        f.type = DeviceType::KUKWF;
    }
    return f;
}

// The result is true for every type other than KUKWF as well, so it says "VEK95" only when the
// caller already knows the type is KUKWF.
bool SelectedVEK95_Not_KUKWF(const Context& ctx, bool L_blnCheckFrmMain, const QString& L_strFormSelectedDeviceType) {
    if (L_strFormSelectedDeviceType != DeviceType::KUKWF) return true;
    bool transceiver = false;
    // Without a dialog the main flag is used even when the dialog's was asked for; with no state
    // either, the unit counts as not a transceiver.
    if (L_blnCheckFrmMain || !ctx.configure) {
        if (ctx.st) transceiver = ctx.st->mbIsKukwfNotVek95;
    } else {
        transceiver = ctx.configure->mbIsKukwfNotVek95;
    }
    return !transceiver;
}

// Needs ctx.st to be set: it is used without a test.
QString UnitLogLabel(const Context& ctx) {
    const MainState& st = *ctx.st;
    const QString& type = st.mstrDeviceProtocolType;
    switch (Caps(type).label) {
    case LabelRule::Family: break;
    case LabelRule::Vek95:
        if (SelectedVEK95_Not_KUKWF(ctx, true, type)) return QStringLiteral("VEK95");
        break;
    case LabelRule::Vek1585Kind: {
        static const char* const kKinds[] = {"VEK15", "VEK854", "VEK859", "VEK851"};
        // The array order follows the vek1585Kind numbers 0 to 3; a kind outside that range falls
        // through to the plain type name.
        if (st.menVEK1585 >= 0 && st.menVEK1585 <= 3) return QLatin1String(kKinds[st.menVEK1585]);
        break;
    }
    case LabelRule::SubType:
        if (st.F_subDeviceProtocolType == DeviceSubType::XKWF || st.F_subDeviceProtocolType == DeviceSubType::ECJUV)
            return st.F_subDeviceProtocolType;
        break;
    }
    return type;
}

namespace {

// A missing state or title label gives false, so both band checks can be called before the window
// is built.
bool buCTitleShows(const Context& ctx, const char* words) {
    if (!ctx.st || ctx.st->mstrDeviceProtocolType != DeviceType::BUC || !ctx.TITLE) return false;
    return ctx.TITLE->text().contains(QLatin1String(words), Qt::CaseSensitive);
}

}  // namespace

bool IsKUBandBUCDisplayed(const Context& ctx) { return buCTitleShows(ctx, "KU-Band BUC"); }
bool IsCBandBUCDisplayed(const Context& ctx) { return buCTitleShows(ctx, "C-Band BUC"); }

}  // namespace vmc
