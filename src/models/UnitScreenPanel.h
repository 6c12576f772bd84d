#pragma once
// The unit screen's controls that the set-point lists, the frequency step and the
// reconfiguration by firmware and model fill. The whole unit screen inventory adopts them.

#include "platform/Platform.h"

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QWidget;

namespace vmc {

struct UnitScreenPanel {
    // Transmit frequency
    QPushButton* cmdTxFreq = nullptr;
    QLineEdit* txtbxTxFreq = nullptr;
    QComboBox* cmbTxFreqSet = nullptr;
    // Transmit attenuation
    QLabel* lblUCGainSet = nullptr;
    QPushButton* cmdUCGainSet = nullptr;
    QLineEdit* txtbxUCGain = nullptr;
    QComboBox* cmbUCAttn = nullptr;
    QLabel* lblUCGainSet_dB = nullptr;
    // Unit address
    QComboBox* cmbSetDeviceID = nullptr;
    // Receive frequency
    QLineEdit* txtbxRxFreq = nullptr;
    QComboBox* cmbRxFreqSet = nullptr;
    // Receive attenuation
    QLineEdit* txtbxDCGain = nullptr;
    QComboBox* cmbDCAttn = nullptr;
    // Receive band
    QLineEdit* txtRxFreqBand = nullptr;
    // Frequency reference
    QComboBox* cmbFreqRef = nullptr;
    // Frequency step
    QGroupBox* frmFreqStepSelect = nullptr;
    QRadioButton* optFreqStep_1 = nullptr;
    QRadioButton* optFreqStep_125 = nullptr;
    // BUC input and output ranges
    QLabel* lblIFIn_FreqRange = nullptr;
    QLabel* lblRFOut_FreqRange = nullptr;
};

// Creates the controls on `form` with their names and design captions.
void BuildUnitScreenPanel(UnitScreenPanel& panel, QWidget* form, Platform& p);

}  // namespace vmc
