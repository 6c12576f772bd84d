#pragma once
// The unit screen of the main window: the communication frame, the display frame's title and
// mode label, and the block diagram of one unit in picODUFrame with every group of set-point,
// reading and status controls. The controls exist once, in their design state; the screen
// builders only show, hide, caption and move them. Controls of the diagram carry their tag
// ("M" moves with the diagram, "LM" stretches, "L" stays at the IF side) as property "Tag".

#include "platform/Platform.h"

#include <array>
#include <memory>

class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QWidget;

namespace vmc {

class Line;
class Shape;

struct UnitScreenPanel {
    // Communication frame (its check box and lamps are the CommPanel's)
    QGroupBox* frmCommStatus = nullptr;
    QLabel* Label2 = nullptr;  // "Send"
    QLabel* Label6 = nullptr;  // "Received"
    QLabel* lblCommDeviceDesc = nullptr;

    // Display frame (status box and poll controls belong to CommPanel and PollPanel)
    QFrame* frmDisplay = nullptr;
    QLabel* TITLE = nullptr;
    QLabel* lblSysOperMode = nullptr;

    // The unit diagram
    QFrame* picODUFrame = nullptr;

    // Transmit frequency
    QLabel* lblUCFreqSet = nullptr;
    QPushButton* cmdTxFreq = nullptr;
    QLineEdit* txtbxTxFreq = nullptr;
    QComboBox* cmbTxFreqSet = nullptr;
    QLabel* lblUCFreqSet_MHz = nullptr;
    // Transmit attenuation
    QLabel* lblUCGainSet = nullptr;
    QPushButton* cmdUCGainSet = nullptr;
    QLineEdit* txtbxUCGain = nullptr;
    QComboBox* cmbUCAttn = nullptr;
    QLabel* lblUCGainSet_dB = nullptr;
    // RF on/off and mute
    QLabel* lblRFOUT = nullptr;
    QPushButton* cmdSSPA = nullptr;
    QLineEdit* txtSSPA = nullptr;
    QComboBox* cmbSSPA = nullptr;
    QComboBox* cmbSSPAMute = nullptr;
    // Unit address
    QLabel* lblSetIDLabel = nullptr;
    QPushButton* cmdSetDeviceID = nullptr;
    QLineEdit* txtDeviceID = nullptr;
    QComboBox* cmbSetDeviceID = nullptr;
    // Receive frequency
    QLabel* lblDCFreqSet = nullptr;
    QPushButton* cmdRxFreq = nullptr;
    QLineEdit* txtbxRxFreq = nullptr;
    QComboBox* cmbRxFreqSet = nullptr;
    QLabel* lblDCFreqSet_MHz = nullptr;
    // Receive attenuation
    QLabel* lblDCGainSet = nullptr;
    QPushButton* cmdDCGainSet = nullptr;
    QLineEdit* txtbxDCGain = nullptr;
    QComboBox* cmbDCAttn = nullptr;
    QLabel* lblDCGainSet_dB = nullptr;
    // Receive band
    QLabel* lblRxFqBdLabel = nullptr;
    QPushButton* cmdRxFqBd = nullptr;
    QLineEdit* txtRxFreqBand = nullptr;
    QComboBox* cmbRxFreqBand = nullptr;
    // IF frequency
    QLabel* lblIFFreqLabel = nullptr;
    QPushButton* CmdIFFreq_Set = nullptr;
    QLineEdit* txtbxIFFreq = nullptr;
    QComboBox* cmbIF = nullptr;
    // Frequency reference
    QLabel* lblFreqRef = nullptr;
    QPushButton* cmdFreqRef = nullptr;
    QLineEdit* txtFreqRef = nullptr;
    QComboBox* cmbFreqRef = nullptr;
    // Frequency step
    QGroupBox* frmFreqStepSelect = nullptr;
    QRadioButton* optFreqStep_1 = nullptr;
    QRadioButton* optFreqStep_125 = nullptr;

    // Readings
    QLabel* lblDrvIFIn = nullptr;
    QLabel* lblDrvIFIn_unit = nullptr;
    QLabel* lblDrvRFOut = nullptr;
    QLabel* lblDrvRFOut_Unit = nullptr;
    QLabel* lblBstrRFIn = nullptr;
    QLabel* lblBstrRFIn_unit = nullptr;
    QLabel* lblBstrRFOut = nullptr;
    QLabel* lblBstrRFOut_Unit = nullptr;
    QLabel* lblSSPATemp = nullptr;
    QLabel* lblSSPATempLabel = nullptr;
    QLabel* lblUCDCTemp = nullptr;
    QLabel* lblUCDCTempLabel = nullptr;

    // Calibration, detail and SSPA window buttons
    QPushButton* cmdCalIFInLookUpTable = nullptr;
    QPushButton* cmdCalRFOutLookUpTable = nullptr;
    QPushButton* cmdTxAdvance = nullptr;
    QPushButton* cmdRxAdvance = nullptr;
    QPushButton* cmdSSPAConfig = nullptr;
    QPushButton* cmdSSPAStatus = nullptr;

    // Unit states and close
    QLabel* lblODU_LocalRemoteLabel = nullptr;
    QLabel* lblFanStatusLabel = nullptr;
    QLabel* lblDelayCountDown_Indicator = nullptr;
    QPushButton* cmdCloseODUScreen = nullptr;

    // Boxes and stage labels
    QLabel* labUC = nullptr;
    QLabel* labDC = nullptr;
    QLabel* lblUpConvLabeL = nullptr;
    QLabel* lblDnConvLabel = nullptr;
    QLabel* lblSSPALabel = nullptr;
    QLabel* lblLNA = nullptr;
    QLabel* lblIFInLabel = nullptr;
    QLabel* lblIFOutLabel = nullptr;
    QLabel* labUCLO = nullptr;
    QLabel* labDCLO = nullptr;
    QLabel* labFix = nullptr;
    QLabel* labUCSyn = nullptr;
    QLabel* labDCSyn = nullptr;
    QLabel* labBUC = nullptr;

    // Status pictures
    QLabel* imgSSPA = nullptr;
    QLabel* ImgLNB = nullptr;
    QLabel* imgUCSyn = nullptr;
    QLabel* imgDCSyn = nullptr;
    QLabel* imgFixed = nullptr;
    QLabel* imgUCAgile = nullptr;
    QLabel* imgDCAgile = nullptr;
    QLabel* ImgBUC = nullptr;

    // Range and frequency labels
    QLabel* lblIFIn_FreqRange = nullptr;
    QLabel* lblRFOut_FreqRange = nullptr;
    QLabel* lblRFIN = nullptr;
    QLabel* lblIFInVek = nullptr;
    QLabel* lblIFOut = nullptr;
    QLabel* lblDCLO = nullptr;
    QLabel* lblRefFreq = nullptr;
    QLabel* lblLBandIn = nullptr;
    QLabel* lblAsym_Lband_In_Desc = nullptr;
    QLabel* lblAsym_Lband_Out_Desc = nullptr;
    QLabel* lblAsymModelDesc = nullptr;

    // Transmit chain: IF-in arrow, to the up-converter, to the SSPA, to the RF-out arrow
    Line* Txline1 = nullptr;
    Line* Txline2 = nullptr;
    Line* Txline4 = nullptr;
    Line* Txline8 = nullptr;
    Line* Txline9 = nullptr;
    Line* Txline10 = nullptr;
    Line* Txline11 = nullptr;
    // Receive chain: RF-in arrow, to the LNB, to the down-converter, to the IF-out arrow
    Line* Rxline1 = nullptr;
    Line* Rxline2 = nullptr;
    Line* Rxline3 = nullptr;
    Line* Rxline6 = nullptr;
    Line* Rxline7 = nullptr;
    Line* Rxline8 = nullptr;
    Line* Rxline9 = nullptr;
    // Synthesizer lines (a stroke and its arrow head each)
    Line* UCSynline1 = nullptr;
    Line* UCSynline2 = nullptr;
    Line* UCSynline3 = nullptr;
    Line* DCSynline1 = nullptr;
    Line* DCSynline2 = nullptr;
    Line* DCSynline3 = nullptr;
    Line* Fixline1 = nullptr;
    Line* Fixline2 = nullptr;
    Line* Fixline3 = nullptr;
    Line* Fixline4 = nullptr;
    Line* Fixline5 = nullptr;
    Line* Fixline6 = nullptr;
    Line* UCline1 = nullptr;
    Line* UCline2 = nullptr;
    Line* UCline3 = nullptr;
    Line* DCline1 = nullptr;
    Line* DCline2 = nullptr;
    Line* DCline3 = nullptr;
    Line* BUCline1 = nullptr;
    Line* BUCline2 = nullptr;
    Line* BUCline3 = nullptr;

    // Shape1(0) frames the converter area, Shape1(1) and Shape1(2) the LNB area
    std::array<Shape*, 3> Shape1{};

    // Antenna (its dial-up lamp frame belongs to CommPanel)
    QGroupBox* frmAntPic = nullptr;
    QPushButton* cmdShowNMS = nullptr;
    QLabel* lblDialupTx_LED = nullptr;
    QLabel* lblDialupRx_LED = nullptr;

    // Delayed SSPA switch-on: ticks every 10 s while a count-down runs
    std::unique_ptr<Timer> tmrSSPADelayTxOnTimer;
};

// Creates the communication frame, the display frame and the unit diagram on `form` with
// their names, design captions, places, tags and design states.
void BuildUnitScreenPanel(UnitScreenPanel& panel, QWidget* form, Platform& p);

}  // namespace vmc
