// The "Device" tab and the opening of the configuration panel: the models, the address to talk
// to and the kind of installation, applied on the main window by "&OK".

#include "config/frmConfigure.h"

#include "config/generateid.h"
#include "control/sspadelay.h"
#include "core/Context.h"
#include "core/MainState.h"
#include "core/access.h"
#include "core/text.h"
#include "core/variant.h"
#include "models/devicetypes.h"
#include "models/driverfiles.h"
#include "models/modelrules.h"
#include "platform/Platform.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

namespace vmc {

namespace {

const QString kNone = QStringLiteral("None");
const QString kCkwfLine = QStringLiteral("QTW571");

void Select(QComboBox* list, const QString& value) { list->setCurrentIndex(FindComboIndex(list, value)); }

QStringList AddressRange(int first, int last) {
    QStringList ids;
    for (int n = first; n <= last; ++n) ids << QStringLiteral("%1").arg(n, 3, 10, QLatin1Char('0'));
    return ids;
}

// The device type the tab shows for the main window's selection.
QString ShownDeviceType(const Context& ctx, const QString& fromModel) {
    const MainState& st = *ctx.st;
    const QString& type = st.mstrDeviceProtocolType;
    if (type == DeviceType::KUKWF) return fromModel;
    QString shown = type;
    if (IsKUBandBUCDisplayed(ctx)) {
        shown = QStringLiteral("KU-BUC");
    } else if (IsCBandBUCDisplayed(ctx)) {
        shown = QStringLiteral("C-BUC");
    } else if (type == DeviceType::None) {
        const QString six = Left(st.mstrDriverModel, 6);
        if (six == QLatin1String("HXT754")) shown = QStringLiteral("C-BUC");
        if (six == QLatin1String("HXT795")) shown = QStringLiteral("KU-BUC");
    }
    const QString& sub = st.F_subDeviceProtocolType;
    if (type == DeviceType::ECKWF && (sub == DeviceSubType::XKWF || sub == DeviceSubType::ECJUV)) shown = sub;
    if (type == DeviceType::JUV && sub == DeviceSubType::XJUV) shown = sub;
    return shown;
}

}  // namespace

void frmConfigure::ShowConfig() {
    // The menu item is hidden without a login; the check holds for any other caller.
    if (!RequireAccess(ctx_, AccessLevel::User, Refusal::Tell)) {
        if (ctx_.st) ctx_.st->F_blnTempDisregardTimer = false;
        return;
    }
    ShowPanel(1);
    if (!ctx_.st) return;
    const MainState& st = *ctx_.st;
    Select(cmbDeviceModel, st.mstrDriverModel);
    Select(cmbBoostrModel, st.mstrBoosterModel);
    UpdateLNBModelVisibility();
    Select(cmbLNBModel, cmbLNBModel->isHidden() ? kNone : st.mstrLNBModel);
    loadCommTab();
    FillDeviceIDList();
    showRtsSettings();
    const QString fromModel = DeviceTypeForModel(ctx_, cmbDeviceModel->currentText());
    txtDeviceType->setText(fromModel);
    UpdateLNBModelVisibility();
    mbIsKukwfNotVek95 = st.mbIsKukwfNotVek95;
    txtDeviceType->setText(ShownDeviceType(ctx_, fromModel));
    chkNeedUsrConfirmation->setChecked(st.F_blnNeedUserConfirm_B4_ChangeConfig);
    chkRedundancySystem->setChecked(st.F_blnRCUOper_Enabled);
    chkAsymmetricSystem->setChecked(st.F_blnAsymmetric_TxOnly);
}

void frmConfigure::cmbDeviceModel_Click() {
    txtDeviceType->setText(DeviceTypeForModel(ctx_, cmbDeviceModel->currentText()));
    FillDeviceIDList();
    UpdateDeviceIDLabel();
    UpdateLNBModelVisibility();
}

void frmConfigure::cmbBoostrModel_click() { FillDeviceIDList(); }

void frmConfigure::chkRedundancySystem_Click() {
    UpdateDeviceIDLabel();
    UpdateLNBModelVisibility();
    cmbDeviceID->setVisible(!chkRedundancySystem->isChecked());
}

void frmConfigure::FillDeviceIDList() {
    const QString driver = cmbDeviceModel->currentText();
    const bool ckwfLine = driver.startsWith(kCkwfLine);
    QStringList ids;
    if (driver == kNone && cmbBoostrModel->currentText() != kNone)
        ids = QStringList{QStringLiteral("000")} + AddressRange(801, 825);
    else if (ckwfLine)
        ids = {QStringLiteral("A"), QStringLiteral("B")};
    else
        ids = AddressRange(0, 25);
    cmbDeviceID->clear();
    cmbDeviceID->addItems(ids);
    int at = ctx_.st ? FindComboIndex(cmbDeviceID, VarText(ctx_.st->Dest_Address_ID)) : -1;
    if (at < 0) at = FindComboIndex(cmbDeviceID, ckwfLine ? QStringLiteral("A") : QStringLiteral("000"));
    cmbDeviceID->setCurrentIndex(at);
}

void frmConfigure::UpdateDeviceIDLabel() {
    QLabel* l = lblDeviceID_Label;
    QPalette pal = l->palette();
    if (!chkRedundancySystem->isChecked()) {
        l->setText(QStringLiteral("Device ID"));
        l->setGeometry(l->x(), l->y(), lblDeviceModel->width(), l->height());
        pal.setColor(QPalette::WindowText, lblDeviceModel->palette().color(QPalette::WindowText));
        l->setPalette(pal);
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        l->setFrameStyle(QFrame::NoFrame);
        return;
    }
    const QString type = txtDeviceType->text();
    QString caption = QStringLiteral("Unit ID: UnitA=001, UnitB=002");
    if (type == DeviceType::CKWF)
        caption = QStringLiteral("Unit ID: UnitA=A, UnitB=B");
    else if (type == DeviceType::None)
        caption = cmbBoostrModel->currentText() == QLatin1String("QZVxxxxxxx-RM")
                      ? QStringLiteral("SSPA ID: UnitA=801, UnitB=802")
                      : QStringLiteral("Booster ID: UnitA=801, UnitB=802");
    l->setText(caption);
    l->setGeometry(l->x(), l->y(), lblDeviceModel->width() + cmbDeviceModel->width(), l->height());
    pal.setColor(QPalette::WindowText, QColor(0x80, 0x00, 0x80));
    l->setPalette(pal);
    l->setAlignment(Qt::AlignCenter);
    l->setFrameStyle(QFrame::Box | QFrame::Plain);
}

void frmConfigure::UpdateLNBModelVisibility() {
    const bool shown = Left(cmbDeviceModel->currentText(), 3) == QLatin1String("HXT") && chkRedundancySystem->isChecked();
    cmbLNBModel->setVisible(shown);
    lblLNBModel->setVisible(shown);
}

bool frmConfigure::ApplyDeviceSelection() {
    if (!ctx_.st) return false;
    MainState& st = *ctx_.st;
    const bool redundancy = chkRedundancySystem->isChecked();
    if (!chkAsymmetricSystem->isEnabled()) chkAsymmetricSystem->setChecked(false);
    const bool asymmetric = chkAsymmetricSystem->isChecked();
    const QString id = cmbDeviceID->currentText();
    const QString driver = cmbDeviceModel->currentText();
    const QString booster = cmbBoostrModel->currentText();

    const bool changed = id != VarText(st.Dest_Address_ID) || driver != st.mstrDriverModel ||
                         booster != st.mstrBoosterModel || cmbLNBModel->currentText() != st.mstrLNBModel ||
                         redundancy != st.F_blnRCUOper_Enabled || asymmetric != st.F_blnAsymmetric_TxOnly;
    if (changed) {
        if (!ValidateModelSelection(ctx_)) return false;
        const QString question = st.F_blnSSPA_DelayOn_CountDown_InProgress
                                     ? QStringLiteral("This will stop all Delay On SSPA process.\r\nContinue?")
                                     : QStringLiteral("Change to new Device Selection?");
        if (box(question, MsgButtons::OKCancel, MsgIcon::None, QStringLiteral("New Device Selection")) != MsgResult::OK)
            return true;

        StopAllDelaySSPAON_Oper(ctx_);
        st.Dest_Address_ID = id;
        st.Default_DestID = id;
        st.F_blnLBandJUVSelected = false;
        ApplyModelSelection(ctx_, driver, booster, cmbLNBModel->currentText());
        st.mbIsKukwfNotVek95 = mbIsKukwfNotVek95;
        if (!(driver.startsWith(QLatin1String("HXT")) && redundancy)) Select(cmbLNBModel, kNone);
        if (txtDeviceType->text() == DeviceType::CKWF) st.F_strLastSelectedModel_CKWF = driver;
        if (txtDeviceType->text() == DeviceType::JUV) st.F_strLastSelectedModel_JUV = driver;
        labFirmware->setText(QStringLiteral("Driver Firmware Ver: 00.0"));
        InitValues_RCU_ODUDrivers(ctx_, redundancy);
        st.F_blnAsymmetric_TxOnly = asymmetric;
        Load_ODUConfigDriver(ctx_);
        if (ctx_.Config_DeviceScreen) ctx_.Config_DeviceScreen(st.mstrDeviceProtocolType, st.mbRCUScreenShown);
    }
    GenerateID(ctx_, cmbDeviceID);
    return true;
}

}  // namespace vmc
