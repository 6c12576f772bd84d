/*
 * Maps driver, booster and LNB model texts to the device type, booster rating and related state,
 * mostly by comparing leading or trailing characters with fixed tables. ApplyModelSelection writes
 * the results into MainState and, when the dialog exists, into two of its members; it rates the
 * booster through UpdateBooster_GainAndMaxPwr_dB, which also refreshes the gain label.
 * DeviceTypeForModel only returns a text and switches the dialog's check boxes.
 * ValidateModelSelection reads the dialog's own combo boxes and stores nothing.
 */
#include "models/modelrules.h"

#include "core/Context.h"
#include "core/MainState.h"
#include "core/text.h"
#include "models/devicetypes.h"
#include "panels/ConfigurePanel.h"
#include "platform/Platform.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>

#include <cmath>

namespace vmc {

namespace {

// One model prefix with its type text; the two flags say which check boxes the model disables.
struct TypeTextRow {
    const char* six;
    const char* text;
    bool asymmetricOff;
    bool redundancyOff;
};

// First six characters of the driver model; first match wins.
const TypeTextRow kTypeTexts[] = {
    {"QTW895", "KUKWF", false, false}, {"QTW854", "ECKWF", false, false},
    {"QTW571", "CKWF", false, false},  {"QTW576", "FCKWF", false, false},
    {"QTW354", "JUV", false, false},   {"QTW324", "XJUV", false, false},
    {"None", "None", true, false},     {"GOF954", "GOF", true, true},
    {"HXT795", "KU-BUC", true, false}, {"HXT754", "C-BUC", true, false},
    {"VEK95x", "VEK95x", false, false}, {"VEK154", "VEK15", false, false},
    {"VEK854", "VEK85", false, false}, {"VEK859", "VEK85", false, false},
    {"VEK851", "VEK85", false, false}, {"QTW824", "XKWF", false, false},
    {"RUX95x", "RUX", true, true},
};

// A row matches in one of two ways, chosen by whether model is null.
struct BoosterRow {
    const char* model;  // whole model, or null for a match on the last three characters
    const char* last3;
    int16_t gain;
    double watts;  // 0: take the watts from the last three characters
};

const BoosterRow kBoosters[] = {
    {"QZV7138447", nullptr, 44, 20}, {"QZV7150447", nullptr, 50, 50}, {"QZV7240447", nullptr, 40, 40},
    {nullptr, "025", 16, 0},          {nullptr, "040", 16, 0},
};

// 20 W gives 10 * log10(20 / 0.001) = 43.01, stored as 43 dBm. A result that CInt cannot convert
// counts as 0.
int16_t dBmOfWatts(double watts) {
    return CInt(10.0 * std::log10(watts / 0.001)).value_or(0);
}

}  // namespace

QString DeviceTypeForModel(Context& ctx, const QString& driverModel) {
    ConfigurePanel* d = ctx.configure;
    // Both boxes are enabled first, so a box disabled for an earlier model does not stay that way.
    if (d) {
        d->chkAsymmetricSystem->setEnabled(true);
        d->chkRedundancySystem->setEnabled(true);
    }
    const QString six = Left(driverModel, 6);
    for (const TypeTextRow& r : kTypeTexts) {
        if (six != QLatin1String(r.six)) continue;
        if (d) {
            if (r.asymmetricOff) d->chkAsymmetricSystem->setEnabled(false);
            if (r.redundancyOff) d->chkRedundancySystem->setEnabled(false);
        }
        // This prefix needs eight characters to decide: QTW35473 and QTW35443 are ECJUV, other
        // QTW354 models keep the table's JUV.
        if (six == QLatin1String("QTW354")) {
            const QString eight = Left(driverModel, 8);
            if (eight == QLatin1String("QTW35473") || eight == QLatin1String("QTW35443"))
                return QStringLiteral("ECJUV");
        }
        return QLatin1String(r.text);
    }
    // An unlisted model counts as KUKWF, with both boxes left enabled.
    return QStringLiteral("KUKWF");
}

BoosterRating BoosterRatingForModel(const QString& boosterModel) {
    const QString last3 = Right(boosterModel, 3);
    for (const BoosterRow& r : kBoosters) {
        const bool match = r.model ? boosterModel == QLatin1String(r.model)
                                   : boosterModel.size() >= 3 && last3 == QLatin1String(r.last3);
        if (!match) continue;
        // A model ending in 025 has no watts in its row, so its ending is read as 25 W, which
        // gives 44 dBm.
        const double watts = r.watts > 0 ? r.watts : Val(last3);
        return {r.gain, dBmOfWatts(watts)};
    }
    // No match gives gain 0 and maximum 0.
    return {};
}

void UpdateBooster_GainAndMaxPwr_dB(Context& ctx, QString BoosterModel) {
    if (!ctx.st) return;
    MainState& st = *ctx.st;
    const BoosterRating r = BoosterRatingForModel(BoosterModel);
    st.F_intBoostrModel_Gain = r.gain;
    st.F_intBoostrModel_MaxdBm = r.maxdBm;
    // The label shows the sum with the operator's offset, so a caller that resets the offset must
    // do it before this call.
    if (ctx.lblBstrGainSet_PresentGain)
        ctx.lblBstrGainSet_PresentGain->setText(
            QString::number(int(st.F_intBoostrModel_Gain) + int(st.F_intBoostrModel_GainOfst)));
}

void ApplyModelSelection(Context& ctx, const QString& driverModel, const QString& boosterModel,
                         const QString& lnbModel) {
    if (!ctx.st) return;
    MainState& st = *ctx.st;
    ConfigurePanel* d = ctx.configure;

    // Family
    const ModelFamily f = FamilyForDriverModel(driverModel);
    // The optional members are written only when the family lookup supplies them; otherwise the
    // earlier value stays.
    if (d && f.kukwfNotVek95) d->mbIsKukwfNotVek95 = *f.kukwfNotVek95;
    if (f.lBandJUV) st.F_blnLBandJUVSelected = *f.lBandJUV;
    if (d && f.vek1585Kind) d->menVEK1585 = *f.vek1585Kind;

    st.mstrDeviceProtocolType = f.type;
    // The dialog's member was updated just above, so copying it keeps both in step, also when the
    // lookup gave no kind.
    if (d)
        st.menVEK1585 = d->menVEK1585;
    else if (f.vek1585Kind)
        st.menVEK1585 = *f.vek1585Kind;
    st.F_subDeviceProtocolType = f.subType;
    st.mstrDriverModel = driverModel;

    // Booster: a new model drops the operator's gain offset.
    if (boosterModel != st.mstrBoosterModel) st.F_intBoostrModel_GainOfst = 0;
    // Stored only after the comparison above, which needs the previous model to notice a change.
    st.mstrBoosterModel = boosterModel;
    st.menBoosterModel = BoosterKindForModel(boosterModel);
    QString base = boosterModel;
    const qsizetype dash = InStr(boosterModel, QLatin1Char('-'));
    // InStr counts from 1 and returns 0 when there is no dash. For QZV7138447-SM the dash is at
    // 11, the extension is SM and the base is QZV7138447.
    if (dash == 0) {
        st.mstrBoosterModelExt.clear();
        st.F_blnBoosterWithMC = false;
    } else {
        st.mstrBoosterModelExt = Mid(boosterModel, dash + 1);
        const QString& ext = st.mstrBoosterModelExt;
        st.F_blnBoosterWithMC =
            ext == QLatin1String("M") || ext == QLatin1String("SM") || ext == QLatin1String("RM");
        base = Left(boosterModel, dash - 1);
    }
    // Rated by the base, because the whole-model rows of kBoosters carry no extension.
    UpdateBooster_GainAndMaxPwr_dB(ctx, base);

    // LNB: only while the dialog offers its list.
    if (d && !d->cmbLNBModel->isHidden()) {
        // isHidden looks at the list's own flag, so a closed dialog does not count as hiding it.
        // The M&C flag comes from the parameter and the name from the combo box, so callers should
        // pass the box's current text.
        st.F_blnLNBWithMC = Right(lnbModel, 1) == QLatin1String("M");
        st.mstrLNBModel = d->cmbLNBModel->currentText();
    } else {
        st.F_blnLNBWithMC = false;
        st.mstrLNBModel = QStringLiteral("None");
    }
}

bool ValidateModelSelection(Context& ctx) {
    ConfigurePanel* d = ctx.configure;
    if (!d) return true;
    const QString driver = d->cmbDeviceModel->currentText();
    const QString booster = d->cmbBoostrModel->currentText();
    const QString c9 = Mid(driver, 9, 1);
    const bool bucWithoutMC =
        Left(driver, 3) == QLatin1String("HXT") && (c9 == QLatin1String("0") || c9 == QLatin1String("1"));
    const bool driverNone = driver == QLatin1String("None");
    // A booster other than None is enough to go on, whatever the driver is.
    if (booster != QLatin1String("None") || !(driverNone || bucWithoutMC)) return true;
    const QString text = driverNone ? QStringLiteral("Please choose correct driver model or booster model")
                                    : QStringLiteral("Error: No M&C for driver model ") + driver;
    // Without a platform no message appears, but the selection is still rejected.
    if (ctx.platform) ctx.platform->msgBox(text, MsgButtons::OK, MsgIcon::None, QStringLiteral("Change Device"));
    return false;
}

}  // namespace vmc
