// The five panels of the configuration dialog as designed, places in twips. Every label shows
// plain text: the device-information rows carry texts from the unit's replies.
#include "config/frmConfigure.h"

#include "core/widgets/Designer.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>

namespace vmc {

namespace {

QFrame* PanelFrame(QWidget* parent, const char* name, const TwipRect& r) {
    auto* f = Make<QFrame>(parent, name, r);
    f->setFrameShape(QFrame::NoFrame);
    return f;
}

QLabel* Caption(QWidget* parent, const char* name, const char* text, const TwipRect& r) {
    auto* l = Make<QLabel>(parent, name, QString::fromLatin1(text), r);
    l->setTextFormat(Qt::PlainText);
    return l;
}

QLineEdit* ReadOnlyBox(QWidget* parent, const char* name, const char* text, const TwipRect& r) {
    auto* b = Make<QLineEdit>(parent, name, QString::fromLatin1(text), r);
    b->setReadOnly(true);
    return b;
}

QLineEdit* SecretBox(QWidget* parent, const char* name, int maxLength, const TwipRect& r) {
    auto* b = Make<QLineEdit>(parent, name, r);
    b->setMaxLength(maxLength);
    b->setEchoMode(QLineEdit::Password);  // also refuses copying the text out
    return b;
}

QComboBox* PickList(QWidget* parent, const char* name, const TwipRect& r) {
    auto* c = Make<QComboBox>(parent, name, r);
    c->setEditable(false);
    return c;
}

QPushButton* Button(QWidget* parent, const char* name, const char* text, const TwipRect& r) {
    return Make<QPushButton>(parent, name, QString::fromLatin1(text), r);
}

QCheckBox* Box(QWidget* parent, const char* name, const char* text, const char* tip, const TwipRect& r) {
    auto* c = Make<QCheckBox>(parent, name, QString::fromLatin1(text), r);
    c->setToolTip(QString::fromLatin1(tip));
    return c;
}

// One row of an advance panel: caption, read-only box and unit; the names of caption and unit
// are given only where the families change them.
struct AdvanceRow {
    const char* caption;
    const char* captionName;
    const char* unit;
    const char* unitName;
};

struct AdvanceColumns {
    int caption, captionWidth, box, unit;
};

constexpr int kAdvanceRowTop = 120;
constexpr int kAdvanceRowStep = 390;

void AdvanceRowAt(QWidget* panel, int row, const AdvanceColumns& c, const AdvanceRow& r, QLabel** caption,
                  QLineEdit* box, QLabel** unit) {
    const int top = kAdvanceRowTop + row * kAdvanceRowStep;
    QLabel* l = Caption(panel, r.captionName ? r.captionName : "", r.caption, {c.caption, top, c.captionWidth, 255});
    if (caption) *caption = l;
    PlaceTwips(box, {c.box, top - 30, 735, 315});
    if (r.unit) {
        QLabel* u = Caption(panel, r.unitName ? r.unitName : "", r.unit, {c.unit, top, 600, 255});
        if (unit) *unit = u;
    }
}

}  // namespace

void frmConfigure::buildLoginPanel() {
    frmLogin = PanelFrame(this, "frmLogin", {0, 0, 3975, 1395});
    Caption(frmLogin, "lblPassword", "Password", {240, 300, 1000, 255});
    txtPassword = SecretBox(frmLogin, "txtPassword", 9, {1320, 240, 2400, 315});
    cmdOKPwd = Button(frmLogin, "cmdOKPwd", "OK", {840, 840, 1095, 375});
    cmdCancelPassword = Button(frmLogin, "cmdCancelPassword", "Cancel", {2040, 840, 1095, 375});
}

void frmConfigure::buildConfigPanel() {
    frmConfig = PanelFrame(this, "frmConfig", {0, 0, 5800, 4000});
    TabStrip1 = Make<QTabWidget>(frmConfig, "TabStrip1", {100, 80, 5600, 3250});
    // The tab strip draws the tabs and their border; the three frames lie over it.
    const char* const tabs[][2] = {{"Communication", "CommPort"}, {"Password", "Password"}, {"Device", "Device"}};
    for (const auto& t : tabs) {
        const int i = TabStrip1->addTab(new QWidget(TabStrip1), QString::fromLatin1(t[0]));
        TabStrip1->tabBar()->setTabData(i, QString::fromLatin1(t[1]));
    }
    picCommPort = PanelFrame(frmConfig, "picCommPort", {200, 480, 5300, 2350});
    picPassword = PanelFrame(frmConfig, "picPassword", {200, 480, 5300, 2350});
    picUnitID = PanelFrame(frmConfig, "picUnitID", {200, 480, 5300, 2350});
    cmdConfigOK = Button(frmConfig, "cmdConfigOK", "&OK", {1700, 3480, 1095, 375});
    cmdConfigCancel = Button(frmConfig, "cmdConfigCancel", "&Cancel", {3400, 3480, 1095, 375});
    buildCommTab();
    buildPasswordTab();
    buildDeviceTab();
}

void frmConfigure::buildCommTab() {
    QFrame* t = picCommPort;
    Caption(t, "lblCommPort", "PC COM Port", {120, 180, 1100, 255});
    cmbCommPort = PickList(t, "cmbCommPort", {1260, 120, 900, 315});
    Caption(t, "lblBaudRate", "Baud Rate", {120, 600, 1100, 255});
    cmbBaudRate = PickList(t, "cmbBaudRate", {1260, 540, 900, 315});
    Caption(t, "lblBps", "bps", {2220, 600, 400, 255});
    auto* mode = Make<QGroupBox>(t, "fraDeviceMode", QStringLiteral("Device Mode"), {2760, 60, 2400, 900});
    opCommMode[0] = Make<QRadioButton>(mode, "opCommMode_0", QStringLiteral("RS-232"), {150, 420, 1000, 255});
    opCommMode[1] = Make<QRadioButton>(mode, "opCommMode_1", QStringLiteral("RS-485"), {1250, 420, 1000, 255});
    opCommMode[0]->setChecked(true);
    Caption(t, "lblDataFormat", "Data Format:", {120, 1080, 1100, 255});
    Caption(t, "lblDataFormatText", "1 start bit, 8 data bits, no parity, 1 stop bit", {1260, 1080, 3900, 255});

    auto rtsBox = [this, t](const char* name, const char* caption, const char* tip, const TwipRect& r,
                            void (frmConfigure::*click)()) {
        QCheckBox* c = Box(t, name, caption, tip, r);
        c->setChecked(true);
        connect(c, &QCheckBox::toggled, this, click);
        return c;
    };
    chkUseRTS = rtsBox("chkUseRTS", "KWF Use RTS",
                       "Set RTS before transmit data. Normally is Set, except under some circumstances",
                       {120, 1500, 2400, 255}, &frmConfigure::chkUseRTS_Click);
    chkInvertRTSBetwKwfRcu = Hidden(rtsBox("chkInvertRTSBetwKwfRcu", "Inv RTS for KWF/RCU",
                                           "Set RTSEnabling for KWF and RCU to be totally opposite",
                                           {2640, 1500, 2500, 255}, &frmConfigure::chkInvertRTSBetwKwfRcu_Click));
    chkToggleRTSEnBetwnTxRx = Hidden(rtsBox("chkToggleRTSEnBetwnTxRx", "Toggle RTSEn between Tx & Rx",
                                            "Toggle RTSEnable between Tx and Rx operation", {120, 1860, 3000, 255},
                                            &frmConfigure::chkToggleRTSEnBetwnTxRx_Click));
}

void frmConfigure::buildPasswordTab() {
    QFrame* t = picPassword;
    Caption(t, "lblNewPwrd", "New Password", {240, 480, 2100, 255});
    txtNewPwrd = SecretBox(t, "txtNewPwrd", 8, {2400, 420, 1800, 315});
    Caption(t, "lblConfirmPwrd", "Confirm New Password", {240, 1020, 2100, 255});
    txtConfirmPwrd = SecretBox(t, "txtConfirmPwrd", 8, {2400, 960, 1800, 315});
    txtConfirmPwrd->setEnabled(false);
}

void frmConfigure::buildDeviceTab() {
    QFrame* t = picUnitID;
    auto label = [t](const char* name, const char* text, int row) {
        QLabel* l = Caption(t, name, text, {120, 180 + row * 360, 1300, 255});
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        return l;
    };
    auto place = [](int row) { return 120 + row * 360; };
    lblDeviceID_Label = label("lblDeviceID_Label", "Device ID:", 0);
    cmbDeviceID = PickList(t, "cmbDeviceID", {1500, place(0), 1200, 315});
    lblDeviceModel = label("lblDeviceModel", "Driver Model:", 1);
    cmbDeviceModel = PickList(t, "cmbDeviceModel", {1500, place(1), 2000, 315});
    txtDeviceType = ReadOnlyBox(t, "txtDeviceType", "", {3600, place(1), 1500, 315});
    label("lblBoostrModel", "Boostr Model:", 2);
    cmbBoostrModel = PickList(t, "cmbBoostrModel", {1500, place(2), 2000, 315});
    // The LNB row shows only for an HXT driver model in a redundant system.
    lblLNBModel = Hidden(label("lblLNBModel", "LNB Model:", 3));
    cmbLNBModel = Hidden(PickList(t, "cmbLNBModel", {1500, place(3), 2000, 315}));
    chkRedundancySystem =
        Box(t, "chkRedundancySystem", "Redundancy System", "Enable Redundancy Operation", {240, 1680, 2200, 255});
    chkAsymmetricSystem = Box(t, "chkAsymmetricSystem", "Asymmetric",
                              "Asymmetric Transceiver (Model name ends with \"-A\")", {2640, 1680, 1600, 255});
    chkNeedUsrConfirmation = Box(t, "chkNeedUsrConfirmation", "Need Confirm",
                                 "Require Confirmation from User Before Setting will be Changed",
                                 {240, 2010, 2200, 255});
}

void frmConfigure::buildAboutPanel() {
    frmAbout = PanelFrame(this, "frmAbout", {0, 0, 4695, 4395});
    QFrame* f = frmAbout;
    auto row = [f](const char* name, const char* text, int line, int left = 240, int width = 4200) {
        return Caption(f, name, text, {left, 120 + line * 300, width, 255});
    };
    lblBstrFirmware = Hidden(row("lblBstrFirmware", "Booster Firmware Ver: 00.1", 0));
    labFirmware = row("labFirmware", "Driver Firmware Ver: 00.1", 1);
    lblModelType = Hidden(row("lblModelType", "Model Type:", 2));
    lblModelDesc = row("lblModelDesc", "Model Desc:", 3);
    labStartTxFreq = row("labStartTxFreq", "Start TxFreq:", 4, 240, 2160);
    labStopTxFreq = row("labStopTxFreq", "- Stop :", 4, 2400, 2160);
    labStartRxFreq = row("labStartRxFreq", "Start RxFreq:", 5, 240, 2160);
    labStopRxFreq = row("labStopRxFreq", "- Stop :", 5, 2400, 2160);
    labTxFqStp = row("labTxFqStp", "Tx FreqStep:", 6);
    labRxFqStp = row("labRxFqStp", "Rx FreqStep:", 7);
    labTxAttnStp = row("labTxAttnStp", "Tx Attn Step:", 8);
    labRxAttnStp = row("labRxAttnStp", "Rx Attn Step:", 9);
    labPower = Hidden(row("labPower", "Power:", 10, 240, 2160));
    labTotalAttn = Hidden(row("labTotalAttn", "TotalAttn:", 10, 2400, 2160));
    labIF_freq = Hidden(row("labIF_freq", "IF Freq:", 11, 240, 2160));
    labserial = Hidden(row("labserial", "Serial : ", 11, 2400, 2160));
    cmdAboutClose = Button(f, "cmdAboutClose", "Close", {1800, 3840, 1095, 375});
}

void frmConfigure::buildTxPanel() {
    frmTxAdvance = PanelFrame(this, "frmTxAdvance", {0, 0, 3585, 3735});
    QFrame* f = frmTxAdvance;
    const AdvanceColumns c{120, 1900, 2040, 2835};
    txtbxUCattn = ReadOnlyBox(f, "txtbxUCattn", "0", {});
    txtbxAdv_SSPATemp = ReadOnlyBox(f, "txtbxAdv_SSPATemp", "0", {});
    txtbxAdv_UCDCTemp = ReadOnlyBox(f, "txtbxAdv_UCDCTemp", "0", {});
    txtbxADC_IFIP_V = ReadOnlyBox(f, "txtbxADC_IFIP_V", "0", {});
    txtbxADC_SSPAOP_V = ReadOnlyBox(f, "txtbxADC_SSPAOP_V", "0", {});
    txtbxADC_TXFLO_V = ReadOnlyBox(f, "txtbxADC_TXFLO_V", "0", {});
    txtbxADC_TXALO_V = ReadOnlyBox(f, "txtbxADC_TXALO_V", "0", {});
    txtTxTempComp = ReadOnlyBox(f, "txtTxTempComp", "On", {});
    AdvanceRowAt(f, 0, c, {"Tx Attenuation Level", nullptr, "dB", nullptr}, nullptr, txtbxUCattn, nullptr);
    AdvanceRowAt(f, 1, c, {"SSPA Temperature", nullptr, "'C", nullptr}, nullptr, txtbxAdv_SSPATemp, nullptr);
    AdvanceRowAt(f, 2, c, {"L-Band Module Temp", nullptr, "'C", nullptr}, nullptr, txtbxAdv_UCDCTemp, nullptr);
    AdvanceRowAt(f, 3, c, {"Tx IF Input", nullptr, "V", nullptr}, nullptr, txtbxADC_IFIP_V, nullptr);
    AdvanceRowAt(f, 4, c, {"SSPA RF Output", nullptr, "V", nullptr}, nullptr, txtbxADC_SSPAOP_V, nullptr);
    AdvanceRowAt(f, 5, c, {"Tx Fixed Syn Voltage", "lblTXFLO_Label", "V", "lblTXFLO_UnitLabel"}, &lblTXFLO_Label,
                 txtbxADC_TXFLO_V, &lblTXFLO_UnitLabel);
    AdvanceRowAt(f, 6, c, {"Tx Agile Syn Voltage", "lblTXALO_Label", "V", "lblTXALO_UnitLabel"}, &lblTXALO_Label,
                 txtbxADC_TXALO_V, &lblTXALO_UnitLabel);
    AdvanceRowAt(f, 7, c, {"Temperature Comp.", nullptr, nullptr, nullptr}, nullptr, txtTxTempComp, nullptr);
    cmdCloseTX = Button(f, "cmdCloseTX", "Close", {1245, 3240, 1095, 375});
}

void frmConfigure::buildRxPanel() {
    frmRxAdvance = PanelFrame(this, "frmRxAdvance", {0, 0, 3465, 3825});
    QFrame* f = frmRxAdvance;
    const AdvanceColumns c{120, 1800, 1980, 2775};
    txtbxDCattn = ReadOnlyBox(f, "txtbxDCattn", "0", {});
    txtbxADC_RFIN_V = ReadOnlyBox(f, "txtbxADC_RFIN_V", "0", {});
    txtbxADC_IFOP_V = ReadOnlyBox(f, "txtbxADC_IFOP_V", "0", {});
    txtbxUCDCTemp1 = ReadOnlyBox(f, "txtbxUCDCTemp1", "0", {});
    txtbxADC_RXFLO_V = ReadOnlyBox(f, "txtbxADC_RXFLO_V", "0", {});
    txtbxADC_RXALO_V = ReadOnlyBox(f, "txtbxADC_RXALO_V", "0", {});
    txtbxADC_12V_V = ReadOnlyBox(f, "txtbxADC_12V_V", "0", {});
    txtRxTempComp = ReadOnlyBox(f, "txtRxTempComp", "On", {});
    AdvanceRowAt(f, 0, c, {"Rx Attenuation Level", "lblDCattn_Label", "dB", "lblDCattn_UnitLabel"},
                 &lblDCattn_Label, txtbxDCattn, &lblDCattn_UnitLabel);
    AdvanceRowAt(f, 1, c, {"Rx RF Input", "lblRxRFIn_Label", "V", "lblRxRFIn_UnitLabel"}, &lblRxRFIn_Label,
                 txtbxADC_RFIN_V, &lblRxRFIn_UnitLabel);
    AdvanceRowAt(f, 2, c, {"Rx IF Output", nullptr, "V", nullptr}, nullptr, txtbxADC_IFOP_V, nullptr);
    AdvanceRowAt(f, 3, c, {"L-Band Module Temp", nullptr, " 'C", nullptr}, nullptr, txtbxUCDCTemp1, nullptr);
    AdvanceRowAt(f, 4, c, {"Rx Fixed Syn Voltage", "lblRXFLO_Label", "V", "lblRXFLO_UnitLabel"}, &lblRXFLO_Label,
                 txtbxADC_RXFLO_V, &lblRXFLO_UnitLabel);
    AdvanceRowAt(f, 5, c, {"Rx Agile Syn Voltage", "lblRXALO_Label", "V", "lblRXALO_UnitLabel"}, &lblRXALO_Label,
                 txtbxADC_RXALO_V, &lblRXALO_UnitLabel);
    AdvanceRowAt(f, 6, c, {"+12 V Power", "lblADC_12V_Label", "V", "lblADC_12V_UnitLabel"}, &lblADC_12V_Label,
                 txtbxADC_12V_V, &lblADC_12V_UnitLabel);
    AdvanceRowAt(f, 7, c, {"Temperature Comp.", nullptr, nullptr, nullptr}, nullptr, txtRxTempComp, nullptr);
    cmdCloseRX = Button(f, "cmdCloseRX", "Close", {1185, 3330, 1095, 375});
}

}  // namespace vmc
