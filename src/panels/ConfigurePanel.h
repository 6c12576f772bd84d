#pragma once
// The configuration dialog's controls that rules outside the dialog fill or read: the model
// rules fill the model lists and the device type, the screen layout shows the RTS boxes, the
// decoders write the device information. The dialog creates them; this holds no behaviour.

#include <cstdint>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QWidget;

namespace vmc {

struct ConfigurePanel {
    QWidget* form = nullptr;  // the dialog itself

    // Device selection: drop-down lists that accept no typed text, entries sorted.
    QComboBox* cmbDeviceModel = nullptr;
    QComboBox* cmbBoostrModel = nullptr;
    QComboBox* cmbLNBModel = nullptr;
    QLabel* lblLNBModel = nullptr;  // "LNB Model:", shown with the LNB list
    // Communication: in the order filled.
    QComboBox* cmbCommPort = nullptr;
    QComboBox* cmbBaudRate = nullptr;
    QLineEdit* txtDeviceType = nullptr;  // read-only
    QCheckBox* chkAsymmetricSystem = nullptr;
    QCheckBox* chkRedundancySystem = nullptr;
    // RTS handling of the serial line; they show at the maintenance level only.
    QCheckBox* chkUseRTS = nullptr;
    QCheckBox* chkInvertRTSBetwKwfRcu = nullptr;
    QCheckBox* chkToggleRTSEnBetwnTxRx = nullptr;
    // Device-information panel.
    QLabel* labPower = nullptr;
    QLabel* labFirmware = nullptr;
    QLabel* lblModelType = nullptr;
    QLabel* labserial = nullptr;
    QLabel* lblModelDesc = nullptr;
    QLabel* labStartTxFreq = nullptr;
    QLabel* labStopTxFreq = nullptr;
    QLabel* labStartRxFreq = nullptr;
    QLabel* labStopRxFreq = nullptr;

    // The dialog's copy of the KUKWF variant flag (true: Ku-band transceiver, false: VEK95),
    // and the VEK1585 converter kind last derived (0 until a VEK1585 model was applied).
    bool mbIsKukwfNotVek95 = false;
    int32_t menVEK1585 = 0;
};

}  // namespace vmc
