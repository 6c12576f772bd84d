// The main device window's controls in their design state: names, kinds, captions, tags,
// hidden and disabled states, the given places, and a layout that neither clips a caption nor
// lets two controls cover each other, also after the load shifts the diagram.

#include "app/frmMain.h"
#include "app/frmPicture.h"
#include "core/colors.h"
#include "core/twips.h"
#include "core/widgets/Designer.h"
#include "core/widgets/Shape.h"
#include "support/SimPlatform.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionComboBox>

using namespace vmc;
using vmc::test::SimPlatform;

namespace {

// Builds a new frmMain on the simulated platform for each test, so a test may move or hide
// controls without touching the next one. The window stays unshown except in the grab test, which
// is why the other tests read design geometry and relative visibility.
class MainWindow : public ::testing::Test {
protected:
    // The one control of that name; a missing or doubled name fails the test.
    template <class W = QWidget>
    W* ctl(const char* name) {
        // The search goes through the whole tree below the window, so a name used twice is caught
        // even when the two controls sit in different frames.
        const auto all = w.findChildren<QWidget*>(QString::fromLatin1(name));
        EXPECT_EQ(all.size(), 1) << name;
        // The cast gives null when the control is of another class than the caller asked for. The
        // checks are EXPECTs because ASSERT needs a function returning void; the table loops test
        // the result for null and go on with the next row.
        W* c = all.isEmpty() ? nullptr : qobject_cast<W*>(all.first());
        EXPECT_NE(c, nullptr) << name;
        return c;
    }
    // The rectangle is in the parent's coordinates, so two results can be compared only when both
    // controls share a container. A missing control gives a null rectangle after ctl has reported
    // it.
    QRect rectOf(const char* name) {
        QWidget* c = ctl(name);
        return c ? c->geometry() : QRect();
    }

    SimPlatform p;
    // Declared after the platform it takes by reference, so it is built later and destroyed
    // earlier.
    frmMain w{p};
};

// Reads the raw text, so leading blanks and doubled ampersands count in the comparison. Check
// boxes, options and push buttons are all QAbstractButtons and need one branch; for a line edit
// the content stands in as its caption. Another kind of widget gives an empty string.
QString captionOf(const QWidget* c) {
    if (auto* l = qobject_cast<const QLabel*>(c)) return l->text();
    if (auto* b = qobject_cast<const QAbstractButton*>(c)) return b->text();
    if (auto* g = qobject_cast<const QGroupBox*>(c)) return g->title();
    if (auto* t = qobject_cast<const QLineEdit*>(c)) return t->text();
    return {};
}

// One expected row per control, compared field by field in
// EveryControlHasItsKindCaptionTagAndDesignState.
struct Control {
    const char* name;
    const char* kind;       // class the control is (or derives from)
    const char* container;  // objectName of its parent
    // An empty string is a real expectation: the text must then be empty. Only nullptr skips the
    // comparison, as for the picture labels and lines.
    const char* caption;    // nullptr: not a caption-bearing control
    // The letters decide what the load's shift does: M moves the control, LM keeps its left edge
    // and stretches the right one, and L leaves it in place.
    const char* tag;        // "" for none
    // Means hidden by itself. Opt_TxATxB_A is listed as not hidden although its frame
    // Fra_Tx_Activate is.
    bool hidden;
    // Means disabled by itself. The labels in the disabled Fra_Control_Panel carry no mark, while
    // cmdInit_ODU_AB_Addrs has its own besides that of its frame.
    bool disabled;
};

// H and D are both plain true, so only the column gives them their meaning: an H put in the last
// column compiles and expects a disabled control.
constexpr bool H = true;   // hidden at design
constexpr bool D = true;   // disabled at design
constexpr bool _ = false;

// A row is needed for a control to be checked: the test walks this table, not the window, so a new
// control without a row goes unnoticed here. The window's own frames stand in kFrames below, which
// also gives their places.
const Control kInventory[] = {
    // Communication frame
    {"chkAutoPollingEnable", "QCheckBox", "frmCommStatus", "Auto Polling", "", _, _},
    {"shpDataSend", "vmc::Shape", "frmCommStatus", nullptr, "", _, _},
    {"Label2", "QLabel", "frmCommStatus", "Send", "", _, _},
    {"shpDataReceive", "vmc::Shape", "frmCommStatus", nullptr, "", _, _},
    {"Label6", "QLabel", "frmCommStatus", "Received", "", _, _},
    {"lblCommDeviceDesc", "QLabel", "frmCommStatus", "A", "", H, _},
    // Display frame
    {"TITLE", "QLabel", "frmDisplay", "", "", _, _},
    {"txtStatus", "QPlainTextEdit", "frmDisplay", nullptr, "", H, D},
    {"cmdRefreshAll", "QPushButton", "frmDisplay", "Refresh", "", _, _},
    {"cmdEstablishLink", "QPushButton", "frmDisplay", "Establish", "", _, _},
    {"lblSysOperMode", "QLabel", "frmDisplay", "Redundancy Sys", "", _, _},
    {"lblODUCommSts", "QLabel", "frmDisplay", "Unit No Comm", "", H, _},
    {"cmbPolling", "QComboBox", "frmDisplay", nullptr, "", _, _},
    // Unit diagram: transmit frequency and attenuation
    {"lblUCFreqSet", "QLabel", "picODUFrame", "  Freq", "M", _, _},
    {"cmdTxFreq", "QPushButton", "picODUFrame", "Freq", "M", H, _},
    {"txtbxTxFreq", "QLineEdit", "picODUFrame", "", "M", _, _},
    {"cmbTxFreqSet", "QComboBox", "picODUFrame", nullptr, "M", H, _},
    {"lblUCFreqSet_MHz", "QLabel", "picODUFrame", "MHz", "M", _, _},
    {"lblUCGainSet", "QLabel", "picODUFrame", "  Attn", "M", _, _},
    {"cmdUCGainSet", "QPushButton", "picODUFrame", "Attn", "M", H, _},
    {"txtbxUCGain", "QLineEdit", "picODUFrame", "", "M", _, _},
    {"cmbUCAttn", "QComboBox", "picODUFrame", nullptr, "M", H, _},
    {"lblUCGainSet_dB", "QLabel", "picODUFrame", "dB", "M", _, _},
    // RF on/off, mute, unit address
    {"lblRFOUT", "QLabel", "picODUFrame", "  RF Out", "M", _, _},
    {"cmdSSPA", "QPushButton", "picODUFrame", "RF Out", "M", H, _},
    {"txtSSPA", "QLineEdit", "picODUFrame", "", "M", _, _},
    {"cmbSSPA", "QComboBox", "picODUFrame", nullptr, "M", H, _},
    {"cmbSSPAMute", "QComboBox", "picODUFrame", nullptr, "M", _, D},
    {"lblSetIDLabel", "QLabel", "picODUFrame", "Device ID", "M", _, _},
    {"cmdSetDeviceID", "QPushButton", "picODUFrame", "Set ID", "M", _, _},
    {"txtDeviceID", "QLineEdit", "picODUFrame", "", "M", _, _},
    {"cmbSetDeviceID", "QComboBox", "picODUFrame", nullptr, "M", H, _},
    // Receive frequency, attenuation and band
    {"lblDCFreqSet", "QLabel", "picODUFrame", "  Freq", "M", _, _},
    {"cmdRxFreq", "QPushButton", "picODUFrame", "Freq", "M", H, _},
    {"txtbxRxFreq", "QLineEdit", "picODUFrame", "", "M", _, _},
    {"cmbRxFreqSet", "QComboBox", "picODUFrame", nullptr, "M", H, _},
    {"lblDCFreqSet_MHz", "QLabel", "picODUFrame", "MHz", "M", _, _},
    {"lblDCGainSet", "QLabel", "picODUFrame", "  Attn", "M", _, _},
    {"cmdDCGainSet", "QPushButton", "picODUFrame", "Attn", "M", H, _},
    {"txtbxDCGain", "QLineEdit", "picODUFrame", "", "M", _, _},
    {"cmbDCAttn", "QComboBox", "picODUFrame", nullptr, "M", H, _},
    {"lblDCGainSet_dB", "QLabel", "picODUFrame", "dB", "M", _, _},
    {"lblRxFqBdLabel", "QLabel", "picODUFrame", "RF In", "M", _, _},
    {"cmdRxFqBd", "QPushButton", "picODUFrame", "RF In", "M", H, _},
    {"txtRxFreqBand", "QLineEdit", "picODUFrame", "", "M", _, _},
    {"cmbRxFreqBand", "QComboBox", "picODUFrame", nullptr, "M", H, _},
    // IF frequency, frequency reference, frequency step
    {"lblIFFreqLabel", "QLabel", "picODUFrame", "IF Freq", "L", _, _},
    {"CmdIFFreq_Set", "QPushButton", "picODUFrame", "IF Freq", "L", _, _},
    {"txtbxIFFreq", "QLineEdit", "picODUFrame", "", "L", _, _},
    {"cmbIF", "QComboBox", "picODUFrame", nullptr, "L", H, _},
    {"lblFreqRef", "QLabel", "picODUFrame", "Freq Ref", "M", _, _},
    {"cmdFreqRef", "QPushButton", "picODUFrame", "Freq Ref", "M", _, _},
    {"txtFreqRef", "QLineEdit", "picODUFrame", "", "M", _, _},
    {"cmbFreqRef", "QComboBox", "picODUFrame", nullptr, "M", _, _},
    {"frmFreqStepSelect", "QGroupBox", "picODUFrame", "Freq Step", "L", _, _},
    {"optFreqStep_1", "QRadioButton", "frmFreqStepSelect", "1  MHz", "", _, _},
    {"optFreqStep_125", "QRadioButton", "frmFreqStepSelect", "1.25 MHz", "", _, _},
    // Readings, calibration, detail, SSPA windows, unit states, close
    {"lblDrvIFIn", "QLabel", "picODUFrame", "-35", "M", H, _},
    {"lblDrvIFIn_unit", "QLabel", "picODUFrame", "dBm", "M", H, _},
    {"lblDrvRFOut", "QLabel", "picODUFrame", "", "M", H, _},
    {"lblDrvRFOut_Unit", "QLabel", "picODUFrame", "dBm", "M", H, _},
    {"lblBstrRFIn", "QLabel", "picODUFrame", "", "M", H, _},
    {"lblBstrRFIn_unit", "QLabel", "picODUFrame", "dBm", "M", H, _},
    {"lblBstrRFOut", "QLabel", "picODUFrame", "35", "M", _, _},
    {"lblBstrRFOut_Unit", "QLabel", "picODUFrame", "dBm", "M", _, _},
    {"lblSSPATemp", "QLabel", "picODUFrame", "", "M", _, _},
    {"lblSSPATempLabel", "QLabel", "picODUFrame", "'C", "M", _, _},
    {"lblUCDCTemp", "QLabel", "picODUFrame", "", "M", _, _},
    {"lblUCDCTempLabel", "QLabel", "picODUFrame", "'C", "M", _, _},
    {"cmdCalIFInLookUpTable", "QPushButton", "picODUFrame", "Cal", "M", H, _},
    {"cmdCalRFOutLookUpTable", "QPushButton", "picODUFrame", "Cal", "M", H, _},
    {"cmdTxAdvance", "QPushButton", "picODUFrame", "i", "M", H, _},
    {"cmdRxAdvance", "QPushButton", "picODUFrame", "i", "M", H, _},
    {"cmdSSPAConfig", "QPushButton", "picODUFrame", "Config SSPA", "M", H, _},
    {"cmdSSPAStatus", "QPushButton", "picODUFrame", "SSPA Status", "M", H, _},
    {"lblODU_LocalRemoteLabel", "QLabel", "picODUFrame", "Remote", "M", H, _},
    {"lblFanStatusLabel", "QLabel", "picODUFrame", "Fan OK", "M", H, _},
    {"lblDelayCountDown_Indicator", "QLabel", "picODUFrame", "Delay Count Down: 3.5min", "M", H, _},
    {"cmdCloseODUScreen", "QPushButton", "picODUFrame", "Close", "M", _, _},
    // Boxes and stage labels
    {"labUC", "QLabel", "picODUFrame", "", "M", _, _},
    {"labDC", "QLabel", "picODUFrame", "", "M", _, _},
    {"lblUpConvLabeL", "QLabel", "picODUFrame", "UPCONVERTER", "M", _, _},
    {"lblDnConvLabel", "QLabel", "picODUFrame", "DOWNCONVERTER", "M", _, _},
    {"lblSSPALabel", "QLabel", "picODUFrame", "SSPA", "M", _, _},
    {"lblLNA", "QLabel", "picODUFrame", "LNB", "M", _, _},
    {"lblIFInLabel", "QLabel", "picODUFrame", "IF In", "L", _, _},
    {"lblIFOutLabel", "QLabel", "picODUFrame", "IF Out", "L", _, _},
    {"labUCLO", "QLabel", "picODUFrame", "U/C  LO", "M", _, _},
    {"labDCLO", "QLabel", "picODUFrame", "D/C LO", "M", _, _},
    {"labFix", "QLabel", "picODUFrame", "FIXED", "M", H, _},
    {"labUCSyn", "QLabel", "picODUFrame", " U/C", "M", H, _},
    {"labDCSyn", "QLabel", "picODUFrame", "D/C", "M", H, _},
    {"labBUC", "QLabel", "picODUFrame", "BUC", "M", H, _},
    // Status pictures
    {"imgSSPA", "QLabel", "picODUFrame", nullptr, "M", _, _},
    {"ImgLNB", "QLabel", "picODUFrame", nullptr, "M", _, _},
    {"imgUCSyn", "QLabel", "picODUFrame", nullptr, "M", _, _},
    {"imgDCSyn", "QLabel", "picODUFrame", nullptr, "M", _, _},
    {"imgFixed", "QLabel", "picODUFrame", nullptr, "M", H, _},
    {"imgUCAgile", "QLabel", "picODUFrame", nullptr, "M", H, _},
    {"imgDCAgile", "QLabel", "picODUFrame", nullptr, "M", H, _},
    {"ImgBUC", "QLabel", "picODUFrame", nullptr, "M", H, _},
    // Range and frequency labels
    {"lblIFIn_FreqRange", "QLabel", "picODUFrame", "950 ~ 1450MHz", "", _, _},
    {"lblRFOut_FreqRange", "QLabel", "picODUFrame", "14.00~ 14.50GHz", "M", _, _},
    {"lblRFIN", "QLabel", "picODUFrame", "3.600~ 4.200GHz", "M", _, _},
    {"lblIFInVek", "QLabel", "picODUFrame", "3.625~4.200 GHz", "M", _, _},
    {"lblIFOut", "QLabel", "picODUFrame", "70MHz", "L", _, _},
    {"lblDCLO", "QLabel", "picODUFrame", "5950MHz", "M", H, _},
    {"lblRefFreq", "QLabel", "picODUFrame", "", "M", H, _},
    {"lblLBandIn", "QLabel", "picODUFrame", "L-Band In", "L", H, _},
    {"lblAsym_Lband_In_Desc", "QLabel", "picODUFrame", "L-Band In", "M", H, _},
    {"lblAsym_Lband_Out_Desc", "QLabel", "picODUFrame", "L-Band Out", "L", H, _},
    {"lblAsymModelDesc", "QLabel", "picODUFrame", "Asym. Transceiver", "M", H, _},
    // Lines and shapes of the diagram
    {"Txline1", "vmc::Line", "picODUFrame", nullptr, "LM", _, _},
    {"Txline8", "vmc::Line", "picODUFrame", nullptr, "L", _, _},
    {"Txline9", "vmc::Line", "picODUFrame", nullptr, "L", _, _},
    {"Txline2", "vmc::Line", "picODUFrame", nullptr, "M", _, _},
    {"Txline4", "vmc::Line", "picODUFrame", nullptr, "M", _, _},
    {"Txline10", "vmc::Line", "picODUFrame", nullptr, "M", _, _},
    {"Txline11", "vmc::Line", "picODUFrame", nullptr, "M", _, _},
    {"Rxline1", "vmc::Line", "picODUFrame", nullptr, "LM", _, _},
    {"Rxline2", "vmc::Line", "picODUFrame", nullptr, "M", _, _},
    {"Rxline3", "vmc::Line", "picODUFrame", nullptr, "M", _, _},
    {"Rxline6", "vmc::Line", "picODUFrame", nullptr, "M", _, _},
    {"Rxline7", "vmc::Line", "picODUFrame", nullptr, "M", _, _},
    {"Rxline8", "vmc::Line", "picODUFrame", nullptr, "L", _, _},
    {"Rxline9", "vmc::Line", "picODUFrame", nullptr, "L", _, _},
    {"UCSynline1", "vmc::Line", "picODUFrame", nullptr, "M", _, _},
    {"UCSynline3", "vmc::Line", "picODUFrame", nullptr, "M", _, _},
    {"DCSynline2", "vmc::Line", "picODUFrame", nullptr, "M", _, _},
    {"Fixline1", "vmc::Line", "picODUFrame", nullptr, "M", H, _},
    {"Fixline6", "vmc::Line", "picODUFrame", nullptr, "M", H, _},
    {"UCline2", "vmc::Line", "picODUFrame", nullptr, "M", H, _},
    {"DCline3", "vmc::Line", "picODUFrame", nullptr, "M", H, _},
    {"BUCline1", "vmc::Line", "picODUFrame", nullptr, "M", H, _},
    {"Shape1(0)", "vmc::Shape", "picODUFrame", nullptr, "M", _, _},
    {"Shape1(1)", "vmc::Shape", "picODUFrame", nullptr, "M", _, _},
    {"Shape1(2)", "vmc::Shape", "picODUFrame", nullptr, "M", _, _},
    // Antenna
    {"frmAntPic", "QGroupBox", "picODUFrame", nullptr, "M", _, _},
    {"cmdShowNMS", "QPushButton", "frmAntPic", "NMS", "", H, _},
    {"frmDialUpStatusLED", "QGroupBox", "frmAntPic", nullptr, "", H, _},
    {"shpDialupTx_LED", "vmc::Shape", "frmDialUpStatusLED", nullptr, "", _, _},
    {"shpDialupRx_LED", "vmc::Shape", "frmDialUpStatusLED", nullptr, "", _, _},
    {"lblDialupTx_LED", "QLabel", "frmDialUpStatusLED", "Tx", "", _, _},
    {"lblDialupRx_LED", "QLabel", "frmDialUpStatusLED", "Rx", "", _, _},
    // RCU mimic
    {"Pict_RCU_Display", "QFrame", "picRCUFrame", nullptr, "", _, _},
    {"LblPC", "QLabel", "Pict_RCU_Display", "PC", "", _, _},
    {"LblRCU", "QLabel", "Pict_RCU_Display", "RCU", "", _, _},
    {"LblActivate_ODU_A", "QLabel", "Pict_RCU_Display", "Unit A", "", _, _},
    {"LblActivate_ODU_B", "QLabel", "Pict_RCU_Display", "Unit B", "", _, _},
    {"LblTxA", "QLabel", "Pict_RCU_Display", "TxA", "", _, _},
    {"LblRxA", "QLabel", "Pict_RCU_Display", "RxA", "", _, _},
    {"LblTxB", "QLabel", "Pict_RCU_Display", "TxB", "", _, _},
    {"LblRxB", "QLabel", "Pict_RCU_Display", "RxB", "", _, _},
    {"ShpTransmitter_Sw", "vmc::Shape", "Pict_RCU_Display", nullptr, "", _, _},
    {"ShpReciever_Sw", "vmc::Shape", "Pict_RCU_Display", nullptr, "", _, _},
    {"LinPC_Connection", "vmc::Line", "Pict_RCU_Display", nullptr, "", _, _},
    {"LinODU_A_Conn", "vmc::Line", "Pict_RCU_Display", nullptr, "", _, _},
    {"LinODU_B_Conn", "vmc::Line", "Pict_RCU_Display", nullptr, "", _, _},
    {"LinTxAPath", "vmc::Line", "Pict_RCU_Display", nullptr, "", _, _},
    {"LinTxBPath_0", "vmc::Line", "Pict_RCU_Display", nullptr, "", _, _},
    {"LinTxBPath_1", "vmc::Line", "Pict_RCU_Display", nullptr, "", _, _},
    {"LinTx_0", "vmc::Line", "Pict_RCU_Display", nullptr, "", _, _},
    {"Line1", "vmc::Line", "Pict_RCU_Display", nullptr, "", _, _},
    {"Line2", "vmc::Line", "Pict_RCU_Display", nullptr, "", _, _},
    {"LinRxAPath_1", "vmc::Line", "Pict_RCU_Display", nullptr, "", _, _},
    {"LinRxBPath", "vmc::Line", "Pict_RCU_Display", nullptr, "", _, _},
    {"LinRx_2", "vmc::Line", "Pict_RCU_Display", nullptr, "", _, _},
    {"LinRx_0", "vmc::Line", "Pict_RCU_Display", nullptr, "", H, _},
    {"LinRx_1", "vmc::Line", "Pict_RCU_Display", nullptr, "", H, _},
    {"LinRxAPath_0", "vmc::Line", "Pict_RCU_Display", nullptr, "", H, _},
    // RCU monitor panel
    {"Fra_Monitor_Panel", "QGroupBox", "picRCUFrame", "Monitor Panel", "", _, D},
    {"Lbl_Status_0", "QLabel", "Fra_Monitor_Panel", "TxA Path", "", _, _},
    {"Lbl_Status_1", "QLabel", "Fra_Monitor_Panel", "RxA Path", "", _, _},
    {"Lbl_Status_2", "QLabel", "Fra_Monitor_Panel", "TxB Path", "", _, _},
    {"Lbl_Status_3", "QLabel", "Fra_Monitor_Panel", "RxB Path", "", _, _},
    {"Lbl_Status_4", "QLabel", "Fra_Monitor_Panel", "Control Mode", "", _, _},
    {"Lbl_Status_5", "QLabel", "Fra_Monitor_Panel", "Switching Mode", "", _, _},
    {"lbl_PassFail_Led_TxA", "QLabel", "Fra_Monitor_Panel", "OK", "", _, _},
    {"lbl_PassFail_Led_RxA", "QLabel", "Fra_Monitor_Panel", "OK", "", _, _},
    {"lbl_PassFail_Led_TxB", "QLabel", "Fra_Monitor_Panel", "OK", "", _, _},
    {"lbl_PassFail_Led_RxB", "QLabel", "Fra_Monitor_Panel", "OK", "", _, _},
    {"lblCtrl_Mode", "QLabel", "Fra_Monitor_Panel", "Local", "", _, _},
    {"lblSwitch_Mode", "QLabel", "Fra_Monitor_Panel", "Manual", "", _, _},
    // RCU control panel
    {"Fra_Control_Panel", "QGroupBox", "picRCUFrame", "Control Panel", "", _, D},
    {"Lbl_Ctrl_Pnl_0", "QLabel", "Fra_Control_Panel", "Switching Mode", "", _, _},
    {"Lbl_Ctrl_Pnl_1", "QLabel", "Fra_Control_Panel", "Transmitter Activation", "", _, _},
    {"Lbl_Ctrl_Pnl_2", "QLabel", "Fra_Control_Panel", "Receiver Activation", "", _, _},
    {"TxtSwitchMode", "QLineEdit", "Fra_Control_Panel", "Auto", "", _, _},
    {"TxtTxActivePath", "QLineEdit", "Fra_Control_Panel", "TxA", "", _, _},
    {"TxtRxActivePath", "QLineEdit", "Fra_Control_Panel", "RxA", "", _, _},
    {"Fra_Mode", "QGroupBox", "Fra_Control_Panel", "Mode", "", H, _},
    {"Opt_AutoMan_Mode_A", "QRadioButton", "Fra_Mode", "Auto", "", _, _},
    {"Opt_AutoMan_Mode_M", "QRadioButton", "Fra_Mode", "Manual", "", _, _},
    {"Fra_Tx_Activate", "QGroupBox", "Fra_Control_Panel", "Transmitter Activation", "", H, _},
    {"Opt_TxATxB_A", "QRadioButton", "Fra_Tx_Activate", "TxA", "", _, _},
    {"Opt_TxATxB_B", "QRadioButton", "Fra_Tx_Activate", "TxB", "", _, _},
    {"Fra_Rx_Activate", "QGroupBox", "Fra_Control_Panel", "Reciever Activation", "", H, _},
    {"Opt_RxARxB_A", "QRadioButton", "Fra_Rx_Activate", "RxA", "", _, _},
    {"Opt_RxARxB_B", "QRadioButton", "Fra_Rx_Activate", "RxB", "", _, _},
    // RCU main buttons
    {"Fra_Ctrl_Buttons", "QGroupBox", "picRCUFrame", "Main", "", _, D},
    {"cmdInit_ODU_AB_Addrs", "QPushButton", "Fra_Ctrl_Buttons", "Init Addrss", "", _, D},
    {"cmdActvRCUMon", "QPushButton", "Fra_Ctrl_Buttons", "ActiveMon Strt", "", H, _},
    {"CmdEstablish_Link", "QPushButton", "Fra_Ctrl_Buttons", "Connect", "", H, D},
    // Booster frames
    {"lblBstrRFThrshld_Title", "QLabel", "frmBstr_Thrshld", "RF Thrshld", "", _, _},
    {"chkRFThrshldEnable", "QCheckBox", "frmBstr_Thrshld", "", "", _, _},
    {"lblRFThrshldAlmStatus", "QLabel", "frmBstr_Thrshld", "OK", "", H, _},
    {"cmdBstr_RFThrshld_Set", "QPushButton", "frmBstr_Thrshld", "Set", "", _, D},
    {"lblBstrThrshld", "QLabel", "frmBstr_Thrshld", "En", "", H, _},
    {"lblBstrGainSet_Title", "QLabel", "frmBstrGainSet", "Booster Gain", "", _, _},
    {"lblBstrGainSet_PresentGain", "QLabel", "frmBstrGainSet", "34", "", _, _},
    {"cmdBstrGainSet", "QPushButton", "frmBstrGainSet", "Set", "", _, _},
    {"cmdBst40wDetails", "QPushButton", "frmBst40w", "Status Details", "", _, _},
    {"Label3", "QLabel", "frmBst40w", "Major Alarm", "", _, _},
    {"shapeBstMajorAlm", "vmc::Shape", "frmBst40w", nullptr, "", _, _},
    {"Label4", "QLabel", "frmBst40w", "Minor Alarm", "", _, _},
    {"shapeBstMinorAlm", "vmc::Shape", "frmBst40w", nullptr, "", _, _},
};

// Frames of the window and the picture boxes with their design places (twips).
struct Place {
    const char* name;
    const char* container;
    const char* caption;  // nullptr: no caption
    // Left, top, width and height, counted from the container's corner and not from the window's.
    TwipRect r;
};

// A doubled ampersand is how Qt writes a literal one, and title() returns both, hence "M&&C". The
// design place of picRCUFrame reaches beyond the window: 3720 + 7455 = 11175 against a width of
// 9840, and 6600 + 5160 = 11760 against a height of 11040. ControlsSitInsideTheirFrames therefore
// cannot include the window's direct children.
const Place kFrames[] = {
    {"frmCommStatus", "frmMain", "Remote M&&C", {75, 120, 1410, 1335}},
    {"frmDisplay", "frmMain", nullptr, {1680, 60, 6015, 1395}},
    {"picODUFrame", "frmMain", nullptr, {240, 1440, 7455, 4920}},
    {"picRCUFrame", "frmMain", nullptr, {3720, 6600, 7455, 5160}},
    {"frmBstr_Thrshld", "frmMain", "", {240, 6360, 3975, 465}},
    {"frmBstrGainSet", "frmMain", "", {4440, 6360, 3255, 465}},
    {"frmBst40w", "frmMain", "Booster", {240, 6840, 7455, 650}},
    {"Pict_RCU_Display", "picRCUFrame", nullptr, {240, 360, 6765, 2325}},
    {"labUC", "picODUFrame", nullptr, {1455, 990, 1890, 735}},
    {"labDC", "picODUFrame", nullptr, {1455, 3255, 1920, 735}},
    {"Shape1(0)", "picODUFrame", nullptr, {1395, 195, 3810, 4515}},
};

// Keeps the expectations in twips and leaves the rounding to TwipsToPixels, coordinate by
// coordinate.
QPoint px(int x, int y) { return {TwipsToPixels(x), TwipsToPixels(y)}; }

}  // namespace

// Walks the table and compares one control per row. A missing control is reported by ctl and
// skipped, so the remaining rows are still checked.
TEST_F(MainWindow, EveryControlHasItsKindCaptionTagAndDesignState) {
    for (const Control& c : kInventory) {
        SCOPED_TRACE(c.name);
        QWidget* x = ctl(c.name);
        if (!x) continue;
        // Goes by class name up the inheritance chain, so a subclass passes, and the namespace
        // must be spelled out as in "vmc::Shape".
        EXPECT_TRUE(x->inherits(c.kind)) << x->metaObject()->className();
        // An ASSERT, since the next line dereferences the parent; a failure ends the whole test
        // and not just this row.
        ASSERT_NE(x->parentWidget(), nullptr);
        EXPECT_EQ(x->parentWidget()->objectName(), QLatin1String(c.container));
        if (c.caption) {
            EXPECT_EQ(captionOf(x), QLatin1String(c.caption));
        }
        EXPECT_EQ(Tag(x), QLatin1String(c.tag));
        // The window is not shown here, so isVisible() would be false for each control.
        // isVisibleTo asks instead whether the control would appear once its parent does, which
        // leaves the parent's own hidden state out of the answer.
        EXPECT_EQ(!x->isVisibleTo(x->parentWidget()), c.hidden);
        // isEnabled() would also be false for a control inside a disabled frame. This attribute is
        // set only when the control itself was disabled, so a child of Fra_Monitor_Panel is not
        // counted as disabled along with it.
        EXPECT_EQ(x->testAttribute(Qt::WA_ForceDisabled), c.disabled);
    }
}

TEST_F(MainWindow, FramesAndGivenPlaces) {
    // size() leaves out the title bar and the window border, so these are the measures of the
    // client area.
    EXPECT_EQ(w.size(), QSize(TwipsToPixels(9840), TwipsToPixels(11040)));
    EXPECT_EQ(w.minimumSize(), w.maximumSize());  // fixed border
    for (const Place& f : kFrames) {
        SCOPED_TRACE(f.name);
        QWidget* x = ctl(f.name);
        if (!x) continue;
        EXPECT_EQ(x->parentWidget()->objectName(), QLatin1String(f.container));
        // All four values must match exactly, because other controls are placed against these
        // frames: the transmit and receive lines end at the edges of labUC and labDC.
        EXPECT_EQ(x->geometry(), TwipsRect(f.r.left, f.r.top, f.r.width, f.r.height));
        if (f.caption) {
            EXPECT_EQ(captionOf(x), QLatin1String(f.caption));
        }
    }
    // For the pictures only the given coordinates are checked, not their size.
    // LinesRunBetweenTheirPoints relies on the left edges of imgSSPA and ImgLNB as line ends.
    EXPECT_EQ(rectOf("imgSSPA").topLeft(), px(4200, 1005));
    EXPECT_EQ(rectOf("ImgLNB").topLeft(), px(4470, 3240));
    EXPECT_EQ(rectOf("imgUCSyn").top(), TwipsToPixels(2175));
    EXPECT_EQ(rectOf("imgDCSyn").top(), TwipsToPixels(2175));
    // The converter boxes start green (no alarm); the outline frames let the diagram show through.
    EXPECT_EQ(ctl("labUC")->palette().color(QPalette::Window), ToQColor(kGreen));
    EXPECT_EQ(ctl("labDC")->palette().color(QPalette::Window), ToQColor(kGreen));
    for (Shape* s : w.panels().unit.Shape1) EXPECT_TRUE(s->BackTransparent());
    // The RCU picture's back colour &H800000 is dark blue.
    EXPECT_EQ(ctl("Pict_RCU_Display")->palette().color(QPalette::Window), QColor(0, 0, 128));
    QFont title = ctl<QLabel>("TITLE")->font();
    EXPECT_TRUE(title.bold());
    // pointSize() returns -1 for a font sized in pixels, so this also requires the size to be
    // given in points.
    EXPECT_EQ(title.pointSize(), 12);
}

// Checks both the coordinates and the direction of the lines. The ends are read in the container's
// pixels, which lets them be compared with the edges of the boxes in the same frame.
TEST_F(MainWindow, LinesRunBetweenTheirPoints) {
    struct Given {
        const char* name;
        int x1, y1, x2, y2;
    };
    // Both ends are given because the lines differ in direction: LinODU_A_Conn is vertical, and
    // LinRxAPath_1 rises slightly from 975 to 960, so one shared y would not describe it.
    const Given rcu[] = {
        {"LinPC_Connection", 1005, 1080, 1605, 1080},
        {"LinODU_A_Conn", 2460, 615, 2460, 810},
        {"LinRxAPath_1", 3330, 975, 3975, 960},
        {"LinRxBPath", 3330, 1260, 3945, 1260},
    };
    for (const Given& g : rcu) {
        SCOPED_TRACE(g.name);
        auto* l = ctl<Line>(g.name);
        if (!l) continue;
        EXPECT_EQ(QPoint(l->x1(), l->y1()), px(g.x1, g.y1));
        EXPECT_EQ(QPoint(l->x2(), l->y2()), px(g.x2, g.y2));
    }
    // The PC line is grey until the link is seen.
    EXPECT_EQ(ctl<Line>("LinPC_Connection")->BorderColor(), 12632256);

    // Transmit chain along y 1335, receive chain along y 3615, each stroke ending at a box.
    for (const char* n : {"Txline1", "Txline2", "Txline4"}) {
        // Both ends are compared with the same y, so a stroke that is level but on the wrong
        // height fails as well as a slanted one.
        auto* l = ctl<Line>(n);
        EXPECT_EQ(l->y1(), TwipsToPixels(1335)) << n;
        EXPECT_EQ(l->y2(), TwipsToPixels(1335)) << n;
    }
    for (const char* n : {"Rxline1", "Rxline2", "Rxline3"}) {
        auto* l = ctl<Line>(n);
        EXPECT_EQ(l->y1(), TwipsToPixels(3615)) << n;
        EXPECT_EQ(l->y2(), TwipsToPixels(3615)) << n;
    }
    const QRect uc = rectOf("labUC");
    EXPECT_EQ(ctl<Line>("Txline1")->x2(), uc.left());
    // left() + width() is the first pixel after the box, while QRect::right() is the last one
    // inside it: a box at 10 with width 5 has right() 14, and the line has to start at 15.
    EXPECT_EQ(ctl<Line>("Txline2")->x1(), uc.left() + uc.width());
    EXPECT_EQ(ctl<Line>("Txline2")->x2(), rectOf("imgSSPA").left());
    // The three strokes share this end column only; where Txline10 and Txline11 begin is not
    // checked.
    for (const char* n : {"Txline4", "Txline10", "Txline11"}) EXPECT_EQ(ctl<Line>(n)->x2(), TwipsToPixels(6850)) << n;
    const QRect dc = rectOf("labDC");
    EXPECT_EQ(ctl<Line>("Rxline1")->x2(), dc.left());
    EXPECT_EQ(ctl<Line>("Rxline2")->x2(), dc.left() + dc.width());
    // Rxline2 is drawn from right to left: it starts at the LNB picture, 4470 twips, and ends at
    // the right edge of labDC, 1455 + 1920 = 3375. Swapping its ends would look the same and still
    // fail here.
    EXPECT_EQ(ctl<Line>("Rxline2")->x1(), rectOf("ImgLNB").left());
}

TEST_F(MainWindow, ListsOptionsAndTimersAsDesigned) {
    auto* polling = ctl<QComboBox>("cmbPolling");
    // Gathers the entries first so that one comparison covers their number, text and order.
    QStringList items;
    for (int i = 0; i < polling->count(); ++i) items << polling->itemText(i);
    EXPECT_EQ(items, (QStringList{"Firmware Ver", "ADC Values", "Attenuator Value", "Frequencies", "Model", "Status",
                                  "F.Param", "P.Coeff"}));
    // A combo box selects index 0 by itself when its first item is added, so -1 holds only if the
    // selection was cleared after filling the list.
    EXPECT_EQ(polling->currentIndex(), -1);  // the first pick, "Firmware Ver" too, is a change
    // The polling controls' tool tips.
    const std::pair<const char*, const char*> tips[] = {
        {"chkAutoPollingEnable", "Enabling automatic polling of device (consume more power)"},
        {"cmdRefreshAll", "Refresh all data from Unit to screen"},
        {"cmdEstablishLink", "Start establishing link with Unit"},
        {"CmdEstablish_Link", "Initiate connection attempt to RCU"},
        {"chkRFThrshldEnable", "Set check to enable RF Threshold Alarm Monitoring"},
    };
    // Names are matched with case, so cmdEstablishLink and CmdEstablish_Link are two controls with
    // separate tips.
    for (const auto& [name, tip] : tips) EXPECT_EQ(ctl<QWidget>(name)->toolTip(), QString::fromLatin1(tip)) << name;
    auto* mute = ctl<QComboBox>("cmbSSPAMute");
    // A wrong count ends the test here, before the entries are read by index.
    ASSERT_EQ(mute->count(), 2);
    EXPECT_EQ(mute->itemText(0), QStringLiteral("Mute On"));
    EXPECT_EQ(mute->itemText(1), QStringLiteral("Mute Off"));
    // Each entry reads whole in the list's text field, in the font it is shown with.
    QStyleOptionComboBox opt;
    // The combo's own way of filling this option is protected, so the test fills in what the style
    // needs: initFrom brings the size, state and font, and the editable flag is set by hand
    // because the style may lay out the field differently for it.
    opt.initFrom(mute);
    opt.editable = mute->isEditable();
    // The edit field is what remains after the frame and the arrow button are taken off, so an
    // entry may be too wide although it is narrower than the combo itself.
    const QRect field = mute->style()->subControlRect(QStyle::CC_ComboBox, &opt, QStyle::SC_ComboBoxEditField, mute);
    for (int i = 0; i < mute->count(); ++i)
        EXPECT_LE(mute->fontMetrics().horizontalAdvance(mute->itemText(i)), field.width()) << mute->itemText(i).toStdString();
    // List combos take only their items; the edit combos take typed values.
    for (const char* n : {"cmbSSPAMute", "cmbRxFreqBand", "cmbIF"}) EXPECT_FALSE(ctl<QComboBox>(n)->isEditable()) << n;
    for (const char* n : {"cmbTxFreqSet", "cmbUCAttn", "cmbRxFreqSet", "cmbDCAttn", "cmbSSPA", "cmbSetDeviceID", "cmbFreqRef"})
        EXPECT_TRUE(ctl<QComboBox>(n)->isEditable()) << n;
    EXPECT_TRUE(ctl<QPlainTextEdit>("txtStatus")->isReadOnly());
    EXPECT_TRUE(ctl<QLineEdit>("TxtSwitchMode")->isReadOnly());

    // Options under one parent exclude each other. The four pairs sit in four group boxes, so each
    // pair keeps its own choice and one option can be checked in each at the same time.
    for (const char* n : {"optFreqStep_1", "Opt_AutoMan_Mode_A", "Opt_TxATxB_A", "Opt_RxARxB_A"})
        EXPECT_TRUE(ctl<QRadioButton>(n)->isChecked()) << n;
    for (const char* n : {"optFreqStep_125", "Opt_AutoMan_Mode_M", "Opt_TxATxB_B", "Opt_RxARxB_B"})
        EXPECT_FALSE(ctl<QRadioButton>(n)->isChecked()) << n;

    MainPanels& m = w.panels();
    struct T {
        const char* name;
        Timer* timer;
        int interval;
    };
    // The pointers are only borrowed from the panels, which own the timers and live as long as the
    // window.
    const T timers[] = {{"tmrStatusPollTimer", m.poll.tmrStatusPollTimer.get(), 200},
                        {"tmrUserScrollTime_B4_StatusPollTimer", m.poll.tmrUserScrollTime_B4_StatusPollTimer.get(), 40000},
                        {"tmrSSPADelayTxOnTimer", m.unit.tmrSSPADelayTxOnTimer.get(), 10000},
                        {"tmrTxChar", m.comm.tmrTxChar.get(), 5}};
    for (const T& t : timers) {
        ASSERT_NE(t.timer, nullptr) << t.name;
        EXPECT_EQ(t.timer->interval(), t.interval) << t.name;
        // Building the window must not start a timer; the interval is preset and the timer waits
        // until it is enabled.
        EXPECT_FALSE(t.timer->enabled()) << t.name;
    }

    // The comparisons are by address: the context has to point at the window's own panels, since a
    // copy with equal content would leave code working through the context with other controls
    // than those on screen.
    Context& c = w.ctx();
    EXPECT_EQ(c.unit, &m.unit);
    EXPECT_EQ(c.rcu, &m.rcu);
    EXPECT_EQ(c.booster, &m.booster);
    EXPECT_EQ(c.poll, &m.poll);
    EXPECT_EQ(c.comm, &m.comm);
    // Reads the array through the context and checks that index and name agree, so a control array
    // filled in the wrong order is noticed.
    EXPECT_EQ(c.unit->Shape1[1]->objectName(), QStringLiteral("Shape1(1)"));
}

// Tags live on the diagram's own controls only, and every one of them has one but the IF
// input range, so that the load's shift moves the whole diagram.
TEST_F(MainWindow, TagsMarkTheDiagramOnly) {
    QWidget* diagram = ctl("picODUFrame");
    // First direction: a tagged control must be a direct child of the diagram. A control inside
    // frmAntPic or frmFreqStepSelect is carried along by its frame and needs no tag of its own.
    for (QWidget* x : w.findChildren<QWidget*>()) {
        if (Tag(x).isEmpty()) continue;
        EXPECT_EQ(x->parentWidget(), diagram) << x->objectName().toStdString();
    }
    // Second direction: a direct child without a tag would stay behind when its neighbours move.
    // Only direct children are taken, as the nested ones must be untagged by the loop above.
    for (QWidget* x : diagram->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (x->objectName() == QLatin1String("lblIFIn_FreqRange")) continue;
        EXPECT_FALSE(Tag(x).isEmpty()) << x->objectName().toStdString();
    }
}

namespace {

// Picks the controls that count in the overlap test. Labels without text are left out: labUC and
// labDC are coloured boxes of that kind, and so are readings such as lblSSPATemp as long as they
// are empty. Lines, shapes and group boxes are not counted either, while edit boxes and combos
// count even when empty.
bool isText(const QWidget* x) {
    if (auto* l = qobject_cast<const QLabel*>(x)) return !l->text().isEmpty();
    return qobject_cast<const QAbstractButton*>(x) || qobject_cast<const QComboBox*>(x) ||
           qobject_cast<const QLineEdit*>(x) || qobject_cast<const QPlainTextEdit*>(x);
}

// The room a caption needs: check boxes and options by their size hint, buttons and labels by
// the width of their text and a margin.
int neededWidth(const QWidget* x) {
    // The order of the branches matters: a QPushButton is also a QAbstractButton, so it has to be
    // tested first or it would be measured by its size hint. A result of 0 means there is nothing
    // to check, because any width is enough for it.
    if (auto* l = qobject_cast<const QLabel*>(x)) {
        // A wrapped label may be narrower than its text on one line; NoCaptionIsClipped checks its
        // height instead.
        if (l->wordWrap() || l->text().isEmpty()) return 0;
        return l->fontMetrics().horizontalAdvance(l->text()) + 2 * l->frameWidth();
    }
    if (auto* b = qobject_cast<const QPushButton*>(x)) return b->fontMetrics().horizontalAdvance(b->text()) + 8;
    // The size hint includes the check mark or option circle beside the text. A box without a
    // caption, such as chkRFThrshldEnable, needs no room for text and gives 0.
    if (auto* b = qobject_cast<const QAbstractButton*>(x)) return b->text().isEmpty() ? 0 : b->sizeHint().width();
    // The title is measured as stored, so "Remote M&&C" counts both ampersands though one is
    // drawn, and the estimate comes out slightly wide.
    if (auto* g = qobject_cast<const QGroupBox*>(x)) return g->fontMetrics().horizontalAdvance(g->title()) + 12;
    return 0;
}

}  // namespace

// Covers hidden controls too, so a caption that appears only later, such as the delay count down,
// must already fit its design width.
TEST_F(MainWindow, NoCaptionIsClipped) {
    for (QWidget* x : w.findChildren<QWidget*>()) {
        const std::string name = x->objectName().toStdString();
        EXPECT_LE(neededWidth(x), x->width()) << name;
        if (auto* l = qobject_cast<QLabel*>(x); l && l->wordWrap()) {
            // Asks how tall the wrapped text becomes at the label's present width; a line too many
            // would be cut off at the bottom.
            EXPECT_LE(l->heightForWidth(l->width()), l->height()) << name;
        }
    }
}

// Visible controls of one container do not cover each other; a caption label and its button,
// or a value box and its edit combo, share one place on purpose.
TEST_F(MainWindow, VisibleControlsDoNotOverlap) {
    // Takes each widget below the window as a possible container; one without text children simply
    // gives an empty list. The window itself is not in the result, so its own frames are not
    // compared with each other.
    for (QWidget* container : w.findChildren<QWidget*>()) {
        QList<QWidget*> shown;
        // Only direct children are gathered, because their rectangles share one coordinate system.
        // Visibility is asked relative to the container, so the contents of a hidden frame are
        // checked as they will look when it is shown.
        for (QWidget* x : container->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            if (isText(x) && x->isVisibleTo(container)) shown << x;
        // Starting the second index at i + 1 compares a pair once and never a control with itself.
        for (int i = 0; i < shown.size(); ++i)
            for (int j = i + 1; j < shown.size(); ++j) {
                const QRect a = shown[i]->geometry(), b = shown[j]->geometry();
                // Same corner and same width count as a shared place, and the heights may differ,
                // as with a label and its button. Moved by a single pixel, the two are no longer a
                // pair and must not touch.
                if (a.topLeft() == b.topLeft() && a.width() == b.width()) continue;
                // Neighbours may stand edge to edge: a control at 0 with width 10 covers pixels 0
                // to 9 and does not intersect one starting at 10.
                EXPECT_FALSE(a.intersects(b)) << shown[i]->objectName().toStdString() << " and "
                                              << shown[j]->objectName().toStdString();
            }
    }
}

// Every control lies inside its container: within a frame's border and below its caption.
TEST_F(MainWindow, ControlsSitInsideTheirFrames) {
    for (QWidget* x : w.findChildren<QWidget*>()) {
        const QString name = x->objectName();
        QWidget* parent = x->parentWidget();
        // Leaves out the inner parts that Qt creates, which have no name or one starting with
        // "qt_", such as the viewport of a text box. The window's direct children are left out as
        // well.
        if (name.isEmpty() || name.startsWith(QLatin1String("qt_")) || parent == &w) continue;
        // The full area is the starting point; it stays in force for a parent that is neither a
        // QFrame nor a group box.
        QRect room = parent->rect();
        if (auto* frame = qobject_cast<QFrame*>(parent)) room = frame->contentsRect();
        // A QGroupBox is not a QFrame, so at most one of the two branches applies. rect() starts
        // at 0, so the room begins at the top of the contents, below the title. For a box of 100
        // by 50 with contents from 15, it covers x 1 to 98 and y 15 to 48.
        if (auto* box = qobject_cast<QGroupBox*>(parent))  // inside its border line, below its caption
            room = box->rect().adjusted(1, box->contentsRect().top(), -1, -1);
        EXPECT_TRUE(room.contains(x->geometry())) << name.toStdString();
    }
}

// The load moves the diagram 300 twips to the right and the window's layout then keeps the
// antenna frame at its place near the right edge: every moved control still fits the frame and
// none runs into the antenna frame.
TEST_F(MainWindow, DiagramShiftedAtLoadStaysInsideItsFrame) {
    QWidget* diagram = ctl("picODUFrame");
    // Read in the diagram's coordinates, like the controls it is compared with below.
    const QRect antenna = rectOf("frmAntPic");
    const int dx = TwipsToPixels(300);
    for (QWidget* x : diagram->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        const QString tag = Tag(x);
        // The shift is worked out on a copy of the rectangle; the controls themselves stay where
        // they are.
        QRect r = x->geometry();
        // An LM tag starts with L and so falls through to the second branch; a plain L or no tag
        // leaves the rectangle unchanged. Txline1 shows why LM stretches: its right end touches
        // labUC, which goes from 1455 to 1755 twips, while its left end stays with the part that
        // does not move.
        if (tag.startsWith(QLatin1Char('M')))
            r.translate(dx, 0);
        else if (tag.startsWith(QLatin1String("LM")))
            r.setRight(r.right() + dx);
        // The antenna frame is tagged M like its neighbours, but the layout puts it back in place,
        // so its shifted rectangle would describe a position it does not keep. It would also
        // intersect itself below.
        if (x->objectName() == QLatin1String("frmAntPic")) continue;
        const std::string name = x->objectName().toStdString();
        EXPECT_TRUE(diagram->rect().contains(r)) << name;
        // Lines may run into the antenna frame and only have to stay inside the diagram; other
        // controls must keep clear of it, also when they are hidden at design.
        if (qobject_cast<Line*>(x) == nullptr) {
            EXPECT_FALSE(r.intersects(antenna)) << name;
        }
    }
    // The antenna frame's place is the one the resize keeps: 50 twips from the right, centred.
    EXPECT_EQ(antenna.left(), diagram->width() - antenna.width() - TwipsToPixels(50));
    // The division is in whole pixels and drops a half: with 25 pixels to spare the top is 12.
    EXPECT_EQ(antenna.top(), (diagram->height() - antenna.height()) / 2);
}

namespace {

// The environment variable decides where the pictures go; unset and empty are treated alike and
// lead to a folder in the system's temporary directory. mkpath creates missing parents and accepts
// a folder that exists. If it cannot be made, the failed save in the grab test shows it. The path
// has no slash at its end, so the caller adds one.
QString outputFolder() {
    QString dir = qEnvironmentVariable("VMC_TEST_OUTPUT");
    if (dir.isEmpty()) dir = QDir::temp().filePath(QStringLiteral("vmc-test-output"));
    QDir().mkpath(dir);
    return dir;
}

// The indicator pictures as the start-up gives them, so that the grab shows a whole diagram.
void showStartPictures(UnitScreenPanel& u) {
    // The picture holder may go at the end of this function: a label keeps its own QPixmap, which
    // shares the image data.
    const frmPicture pics;
    u.imgSSPA->setPixmap(pics.PIonSSPA);
    // Hidden labels such as imgUCAgile receive the picture too, but setting it does not show them.
    for (QLabel* l : {u.imgUCAgile, u.imgDCAgile, u.imgFixed, u.ImgBUC, u.imgDCSyn, u.imgUCSyn})
        l->setPixmap(pics.picSynOK);
    u.ImgLNB->setPixmap(pics.picLNBgreen);
}

}  // namespace

// Grabs of the unit screen and of the RCU picture in the unit diagram's place, as the window
// shows them once laid out.
TEST_F(MainWindow, GrabsOfTheUnitScreenAndTheRcuPicture) {
    MainPanels& m = w.panels();
    showStartPictures(m.unit);
    // Shown before grabbing, so that the window's show and resize handling has run and the picture
    // has the places of the running window.
    w.show();
    const QString dir = outputFolder();
    m.rcu.picRCUFrame->hide();
    // The test only requires that the picture could be written; its content is for looking at. The
    // file type follows from the .png ending, and a later run replaces the file.
    EXPECT_TRUE(w.grab().save(dir + QStringLiteral("/main-window.png")));
    // Both frames are children of the window, so the position can be taken over unchanged. They
    // also have the same design width of 7455 twips. At its own design place the RCU frame would
    // be cut off by the window's edge.
    m.rcu.picRCUFrame->move(m.unit.picODUFrame->pos());
    m.rcu.picRCUFrame->show();
    // The diagram is hidden before the second grab, because both frames now lie at the same place
    // and one would show around or over the other.
    m.unit.picODUFrame->hide();
    EXPECT_TRUE(w.grab().save(dir + QStringLiteral("/main-window-rcu.png")));
}
