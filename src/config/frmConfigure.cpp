#include "config/frmConfigure.h"

#include "core/Context.h"
#include "core/MainState.h"
#include "core/access.h"
#include "models/catalogue.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>

namespace vmc {

namespace {

QComboBox* dropDown(QWidget* parent, const char* name) {
    auto* c = new QComboBox(parent);
    c->setObjectName(QLatin1String(name));
    c->setEditable(false);
    return c;
}

// The last entry equal to the value; a value not in the list leaves it without a selection.
void selectLast(QComboBox* c, const QString& value) {
    int at = -1;
    for (int i = 0; i < c->count(); ++i)
        if (c->itemText(i) == value) at = i;
    c->setCurrentIndex(at);
}

}  // namespace

frmConfigure::frmConfigure(Context& ctx, QWidget* parent) : QWidget(parent), ctx_(ctx) {
    setObjectName(QStringLiteral("frmConfigure"));
    setWindowTitle(QStringLiteral("Configuration"));
    form = this;

    cmbDeviceModel = dropDown(this, "cmbDeviceModel");
    cmbBoostrModel = dropDown(this, "cmbBoostrModel");
    cmbLNBModel = dropDown(this, "cmbLNBModel");
    cmbCommPort = dropDown(this, "cmbCommPort");
    cmbBaudRate = dropDown(this, "cmbBaudRate");
    txtDeviceType = new QLineEdit(this);
    txtDeviceType->setObjectName(QStringLiteral("txtDeviceType"));
    txtDeviceType->setReadOnly(true);
    chkAsymmetricSystem = new QCheckBox(QStringLiteral("Asymmetric"), this);
    chkAsymmetricSystem->setObjectName(QStringLiteral("chkAsymmetricSystem"));
    chkRedundancySystem = new QCheckBox(QStringLiteral("Redundancy System"), this);
    chkRedundancySystem->setObjectName(QStringLiteral("chkRedundancySystem"));
    labPower = new QLabel(QStringLiteral("Power:"), this);
    labPower->setObjectName(QStringLiteral("labPower"));
    labFirmware = new QLabel(this);
    labFirmware->setObjectName(QStringLiteral("labFirmware"));
    lblLNBModel = new QLabel(QStringLiteral("LNB Model:"), this);
    // What a unit reports about itself: shown as it came, never read as markup.
    auto info = [this](const char* name, const char* caption) {
        auto* l = new QLabel(QLatin1String(caption), this);
        l->setObjectName(QLatin1String(name));
        l->setTextFormat(Qt::PlainText);
        return l;
    };
    lblModelType = info("lblModelType", "Model type:");
    labserial = info("labserial", "Serial:");
    lblModelDesc = info("lblModelDesc", "Model Desc :");
    labStartTxFreq = info("labStartTxFreq", "Tx Freq - Start : ");
    labStopTxFreq = info("labStopTxFreq", "- Stop : ");
    labStartRxFreq = info("labStartRxFreq", "Rx Freq - Start : ");
    labStopRxFreq = info("labStopRxFreq", "- Stop : ");
    auto rtsBox = [this](const char* name, const char* caption, const char* tip, void (frmConfigure::*click)()) {
        auto* c = new QCheckBox(QLatin1String(caption), this);
        c->setObjectName(QLatin1String(name));
        c->setToolTip(QLatin1String(tip));
        c->setChecked(true);
        c->hide();  // the maintenance level shows them
        connect(c, &QCheckBox::clicked, this, click);
        return c;
    };
    chkUseRTS = rtsBox("chkUseRTS", "KWF Use RTS",
                       "Set RTS before transmit data. Normally is Set, except under some circumstances",
                       &frmConfigure::chkUseRTS_Click);
    chkInvertRTSBetwKwfRcu = rtsBox("chkInvertRTSBetwKwfRcu", "Inv RTS for KWF/RCU",
                                    "Set RTSEnabling for KWF and RCU to be totally opposite",
                                    &frmConfigure::chkInvertRTSBetwKwfRcu_Click);
    chkToggleRTSEnBetwnTxRx = rtsBox("chkToggleRTSEnBetwnTxRx", "Toggle RTSEn between Tx & Rx",
                                     "Toggle RTSEnable between Tx and Rx operation",
                                     &frmConfigure::chkToggleRTSEnBetwnTxRx_Click);

    auto* form = new QFormLayout(this);
    form->addRow(QStringLiteral("Driver Model:"), cmbDeviceModel);
    form->addRow(QStringLiteral("Device Type:"), txtDeviceType);
    form->addRow(QStringLiteral("Booster Model:"), cmbBoostrModel);
    form->addRow(lblLNBModel, cmbLNBModel);
    form->addRow(chkRedundancySystem, chkAsymmetricSystem);
    form->addRow(QStringLiteral("COM Port:"), cmbCommPort);
    form->addRow(QStringLiteral("Baud Rate:"), cmbBaudRate);
    form->addRow(labPower, labFirmware);
    form->addRow(lblModelType, labserial);
    form->addRow(lblModelDesc);
    form->addRow(labStartTxFreq, labStopTxFreq);
    form->addRow(labStartRxFreq, labStopRxFreq);
    form->addRow(chkUseRTS);
    form->addRow(chkInvertRTSBetwKwfRcu);
    form->addRow(chkToggleRTSEnBetwnTxRx);

    // The LNB list shows only for an HXT driver model in a redundant system.
    cmbLNBModel->setVisible(false);
    lblLNBModel->setVisible(false);

    ctx_.configure = this;
}

frmConfigure::~frmConfigure() {
    if (ctx_.configure == this) ctx_.configure = nullptr;
}

void frmConfigure::Form_Load() {
    FillSelectionLists(ctx_);
    if (const MainState* st = ctx_.st) {
        selectLast(cmbDeviceModel, st->mstrDriverModel);
        selectLast(cmbBoostrModel, st->mstrBoosterModel);
        selectLast(cmbLNBModel, st->mstrLNBModel);
        selectLast(cmbCommPort, QString::number(st->mnCommPort));
        selectLast(cmbBaudRate, st->mstrBaudRate);
    }
    showRtsSettings();
    hide();
}

void frmConfigure::ShowConfig() {
    showRtsSettings();
    show();
    raise();
}

void frmConfigure::ShowDeviceInfo() {
    show();
    raise();
}

void frmConfigure::hideEvent(QHideEvent* e) {
    QWidget::hideEvent(e);
    // Closing the dialog lets the poll ticks run again and returns to the main window.
    ctx_.st->F_blnTempDisregardTimer = false;
    if (ctx_.showMainInFront) ctx_.showMainInFront();
}

void frmConfigure::showRtsSettings() {
    const MainState* st = ctx_.st;
    if (!st) return;
    chkUseRTS->setChecked(st->F_blnKWF_UseRTS);
    chkInvertRTSBetwKwfRcu->setChecked(st->F_blnInvertRTSBetwKwfRcu);
    chkToggleRTSEnBetwnTxRx->setChecked(st->F_blnToggleRTSEnBetwnTxRx);
}

void frmConfigure::writeAtOnce(QCheckBox* box, bool& setting) {
    if (RequireAccess(ctx_, AccessLevel::Maintenance))
        setting = box->isChecked();
    else
        box->setChecked(setting);
}

void frmConfigure::chkUseRTS_Click() {
    if (ctx_.st) writeAtOnce(chkUseRTS, ctx_.st->F_blnKWF_UseRTS);
}

void frmConfigure::chkInvertRTSBetwKwfRcu_Click() {
    if (ctx_.st) writeAtOnce(chkInvertRTSBetwKwfRcu, ctx_.st->F_blnInvertRTSBetwKwfRcu);
}

void frmConfigure::chkToggleRTSEnBetwnTxRx_Click() {
    if (ctx_.st) writeAtOnce(chkToggleRTSEnBetwnTxRx, ctx_.st->F_blnToggleRTSEnBetwnTxRx);
}

}  // namespace vmc
