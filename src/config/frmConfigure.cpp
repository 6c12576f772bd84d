#include "config/frmConfigure.h"

#include "core/Context.h"
#include "core/MainState.h"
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

    auto* form = new QFormLayout(this);
    form->addRow(QStringLiteral("Driver Model:"), cmbDeviceModel);
    form->addRow(QStringLiteral("Device Type:"), txtDeviceType);
    form->addRow(QStringLiteral("Booster Model:"), cmbBoostrModel);
    form->addRow(lblLNBModel, cmbLNBModel);
    form->addRow(chkRedundancySystem, chkAsymmetricSystem);
    form->addRow(QStringLiteral("COM Port:"), cmbCommPort);
    form->addRow(QStringLiteral("Baud Rate:"), cmbBaudRate);
    form->addRow(labPower, labFirmware);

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
    hide();
}

}  // namespace vmc
