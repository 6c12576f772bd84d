// The device information panels: what the program knows of the connected unit, shown by
// family. The decoders write most rows; opening a panel recomputes the captions it owns.

#include "config/frmConfigure.h"

#include "core/Context.h"
#include "core/MainState.h"
#include "core/text.h"
#include "core/variant.h"
#include "core/widgets/fittext.h"
#include "models/devicetypes.h"
#include "models/familycaps.h"
#include "panels/UnitScreenPanel.h"
#include "platform/Platform.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <optional>

namespace vmc {

namespace {

// The reason ShowDeviceInfo's box gives in brackets when a setting does not read as a number.
const QString kTypeMismatch = QStringLiteral("Type mismatch");

// A missing list gives an empty result, so the callers' size checks treat "no unit screen" and
// "too few entries" alike.
QStringList Entries(const QComboBox* list) {
    QStringList out;
    if (list)
        for (int i = 0; i < list->count(); ++i) out << list->itemText(i);
    return out;
}

// isHidden looks at the widget's own hide state, so a control counts as shown even while the
// screen around it is not on display; isVisible would say no then.
bool Shown(const QWidget* w) { return w && !w->isHidden(); }

// The pointers are used unchecked, so the panel's widgets must exist before this is called.
void SetVisible(std::initializer_list<QWidget*> widgets, bool visible) {
    for (QWidget* w : widgets) w->setVisible(visible);
}

}  // namespace

// The texts are fitted last because fitting needs the final captions. The result of fillDeviceInfo
// is not looked at: after a failure the rows already filled are still fitted.
void frmConfigure::ShowDeviceInfo() {
    ShowPanel(2);
    fillDeviceInfo();
    FitTexts(this);
}

// False after the error box when a value cannot be read; what was filled before stays.
bool frmConfigure::fillDeviceInfo() {
    if (!ctx_.st) return false;
    const MainState& st = *ctx_.st;
    const QString& type = st.mstrDeviceProtocolType;
    const FamilyCaps& caps = Caps(type);
    const bool none = type == DeviceType::None;
    const bool rcu = st.mbRCUScreenShown, txOnly = st.F_blnAsymmetric_TxOnly;
    const bool modelValid = st.gKukwfModelValid;
    // Returns false itself, so a failing step can report and leave in one statement.
    auto fail = [this](const QString& why) {
        box(QStringLiteral("Error in frmAbout.[") + why + QStringLiteral("]"), MsgButtons::OK, MsgIcon::None,
            QString());
        return false;
    };

    labFirmware->setText(QStringLiteral("Driver Firmware Ver: ") + VarText(st.F_varFirmVer));
    // Without a booster the caption keeps its earlier text, which does no harm because the next
    // line hides the label.
    if (st.F_blnBoosterWithMC) lblBstrFirmware->setText(QStringLiteral("Booster Firmware Ver: ") + st.F_strBstrFirmVer);
    lblBstrFirmware->setVisible(st.F_blnBoosterWithMC);

    const QStringList tx = Entries(ctx_.unit ? ctx_.unit->cmbTxFreqSet : nullptr);
    // The range is read off the ends of the list on the unit screen, so that list must be in
    // frequency order. Entries "5850", "5851" and "5852" give a start of 5850 and a stop of 5852
    // MHz. A single entry is no range, and the labels are hidden.
    if (tx.size() >= 2) {
        const bool vTx = caps.listsTxRange && !rcu;
        SetVisible({labStartTxFreq, labStopTxFreq, labTxFqStp}, vTx);
        labStartTxFreq->setText(QStringLiteral("Start TxFreq  :  ") + tx.first());
        labStopTxFreq->setText(QStringLiteral("- Stop :  ") + tx.last() + QStringLiteral(" MHz"));
        labTxFqStp->setText(QStringLiteral("Tx FreqStep: ") + VarText(st.F_varTx_Step_Size) + QStringLiteral(" MHz"));
    } else {
        SetVisible({labStartTxFreq, labStopTxFreq, labTxFqStp}, false);
    }

    // Worked out ahead of the range block because the Rx step row further down uses it too.
    const bool vRx = caps.hasRxFreqSetting && !txOnly && !rcu;
    const QStringList rx = Entries(ctx_.unit ? ctx_.unit->cmbRxFreqSet : nullptr);
    if (rx.size() >= 2) {
        SetVisible({labStartRxFreq, labStopRxFreq}, vRx);
        labStartRxFreq->setText(QStringLiteral("Start RxFreq  :  ") + rx.first());
        labStopRxFreq->setText(QStringLiteral("- Stop :  ") + rx.last() + QStringLiteral(" MHz"));
    } else {
        SetVisible({labStartRxFreq, labStopRxFreq}, false);
    }

    labPower->setText(st.F_intODUPowerRating);
    // The first of two conversions that can stop the fill. Leaving here keeps the serial number,
    // the model captions and the visibility rules at the bottom as the previous call left them.
    const std::optional<double> attn = CDbl(st.F_strTotalAttn);
    if (!attn) return fail(kTypeMismatch);
    // Narrowed to single precision before formatting, so digits that only a double carries do not
    // reach the caption.
    labTotalAttn->setText(QStringLiteral("Total Attn : ") + SngText(static_cast<float>(*attn)) + QStringLiteral("dB"));
    labserial->setText(st.F_strSerialNum);

    // The step needs a second and a third entry; with fewer the row has nothing to show.
    if (rx.size() >= 3) {
        // The step is the gap between the second and third entries, not between the first two:
        // "3625", "3626", "3628" gives 2. An unreadable entry ends the fill before the model
        // captions are written.
        const std::optional<double> second = CDbl(rx[1]), third = CDbl(rx[2]);
        if (!second || !third) return fail(kTypeMismatch);
        labRxFqStp->setVisible(vRx);
        labRxFqStp->setText(QStringLiteral("Rx FreqStep: ") + SngText(static_cast<float>(*third - *second)) +
                            QStringLiteral(" MHz"));
    } else {
        labRxFqStp->hide();
    }

    labTxAttnStp->setText(QStringLiteral("Tx Attn Step:") + VarText(st.UC_Step_Size) + QStringLiteral(" dB"));
    labRxAttnStp->setText(QStringLiteral("Rx Attn Step:") + VarText(st.DC_Step_Size) + QStringLiteral(" dB"));

    // A redundancy system has two units, so both captions change meaning: the type row carries the
    // description and the description row points to the units' own screens.
    if (rcu) {
        lblModelType->setText(QStringLiteral("Model Desc :") + st.F_strConfig_DeviceModel_Desc +
                              QStringLiteral(" Redundancy System."));
        lblModelDesc->setText(QStringLiteral("Unit A/B information at its setup screen"));
    } else {
        lblModelType->setText(QStringLiteral("Model Type :") + VarText(st.F_strConfig_DeviceModel_Type));
        lblModelDesc->setText(QStringLiteral("Model Desc :") + st.F_strConfig_DeviceModel_Desc);
    }

    // From here on only visibility is decided. A valid model shows its type, rating and serial
    // number even where the family's flags would not. Type None still hides rating and serial
    // number, but not the model type.
    lblModelType->setVisible(modelValid || caps.infoShowsModel || rcu);
    labFirmware->setVisible(caps.infoShowsFirmware && !rcu);
    labPower->setVisible((modelValid || caps.infoShowsRating) && !none);
    labTotalAttn->setVisible(caps.infoShowsTotalAttn);
    labserial->setVisible((modelValid || caps.infoShowsSerial) && !none);
    const UnitScreenPanel* u = ctx_.unit;
    // The Tx attenuation step follows the unit screen rather than the family flags: it shows when
    // either the gain box or its set button is not hidden there, and never without a unit screen.
    labTxAttnStp->setVisible(u && (Shown(u->txtbxUCGain) || Shown(u->cmdUCGainSet)));
    labRxAttnStp->setVisible(caps.hasRxAttnSetting && !txOnly);
    labTxFqStp->setVisible(caps.hasTxFreqSetting);
    return true;
}

// Copies the attenuation as stored text, without the number conversion fillDeviceInfo makes, so an
// unreadable value cannot fail here. The readings themselves are not written; only the visibility
// of the LO rows is set.
void frmConfigure::ShowTxInfo() {
    ShowPanel(3);
    if (!ctx_.st) return;
    txtbxUCattn->setText(ctx_.st->F_strTotalAttn);
    const QString& type = ctx_.st->mstrDeviceProtocolType;
    const bool shown = Caps(type).hasLoReadings;
    SetVisible({txtbxADC_TXFLO_V, lblTXFLO_Label, lblTXFLO_UnitLabel, txtbxADC_TXALO_V, lblTXALO_Label,
                lblTXALO_UnitLabel},
               shown);
}

// Sets the captions and the visibility of the Rx rows for the current family; the readings in the
// boxes are left alone.
void frmConfigure::ShowRxInfo() {
    ShowPanel(4);
    if (!ctx_.st) return;
    const QString& type = ctx_.st->mstrDeviceProtocolType;
    // The default caption and unit are restored first because the labels keep what an earlier
    // family gave them. JUV then replaces both, while ECKWF replaces only the caption and relies
    // on the "V" set here.
    lblADC_12V_Label->setText(QStringLiteral("+12 V Power"));
    lblADC_12V_UnitLabel->setText(QStringLiteral("V"));
    if (type == DeviceType::JUV) {
        lblADC_12V_Label->setText(QStringLiteral("Current Det"));
        lblADC_12V_UnitLabel->setText(QStringLiteral("mA"));
    } else if (type == DeviceType::ECKWF) {
        lblADC_12V_Label->setText(QStringLiteral("+10 V Power"));
    }
    // One family flag governs the RF input, the attenuation and both LO rows together.
    const bool shown = Caps(type).hasLoReadings;
    SetVisible({txtbxADC_RFIN_V, lblRxRFIn_Label, lblRxRFIn_UnitLabel, txtbxDCattn, lblDCattn_Label,
                lblDCattn_UnitLabel, txtbxADC_RXFLO_V, lblRXFLO_Label, lblRXFLO_UnitLabel, txtbxADC_RXALO_V,
                lblRXALO_Label, lblRXALO_UnitLabel},
               shown);
}

}  // namespace vmc
