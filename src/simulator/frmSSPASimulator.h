#pragma once
// "SSPA Simulator": plays an indoor (rack) SSPA at the far end of an Aux link. Reply answers a
// host's frame as the amplifier would, queries from the controls and set commands into them;
// the controls are the simulated state, which an operator may change between frames. Nothing
// in the program opens it; tests and tools do.

#include "simulator/simwindow.h"

#include <QByteArray>

#include <array>
#include <memory>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLineEdit;
class QRadioButton;

namespace vmc {

class clsSSPA;
struct AuxRequest;

class frmSSPASimulator : public SimulatorWindow {
    Q_OBJECT
public:
    explicit frmSSPASimulator(Context& ctx);
    ~frmSSPASimulator() override;

    // Attaches an SSPA model as it is (not reversed); the window does not own it.
    void SetSSPA(clsSSPA* obj);
    // A new model of the indoor description, reversed, with the start values in the controls.
    void Initialize();
    // The answer frame to the host frame `txMsg`, addressed to `dest`; "" for no answer.
    QByteArray Reply(const QByteArray& txMsg, const QByteArray& dest);

    void Form_Load();
    void chkRdEnable_Click();

    QLineEdit* txtPartNo = nullptr;
    QLineEdit* txtSN = nullptr;
    // Alarm
    QCheckBox* chkTemp1Alarm = nullptr;
    QCheckBox* chkTemp2Alarm = nullptr;
    QCheckBox* chkRFOutPowerAlarm = nullptr;
    QCheckBox* chkRFRelfectPowerAlarm = nullptr;
    QCheckBox* chkFanAlarm = nullptr;
    QCheckBox* chkCurrent1Alarm = nullptr;
    QCheckBox* chkCurrent2Alarm = nullptr;
    QCheckBox* chkDCAlarm = nullptr;
    // Counters 0 "Temperature 1", 1 "Temperature 2", 2 "RF Reflect Power", 3 "Current 1",
    // 4 "Current 2", 5 "DC", 6 "FAN".
    std::array<QLineEdit*, 7> txtAlarmCnt{};
    // Redundancy
    QCheckBox* chkRdEnable = nullptr;
    QGroupBox* fraSwitchMode = nullptr;
    std::array<QRadioButton*, 2> opRdSM{};  // "Auto", "Manual"
    QGroupBox* fraRdState = nullptr;        // borderless
    std::array<QRadioButton*, 2> opRdState{};  // "Online", "StandBy"
    QCheckBox* chkTxStatusAlarm = nullptr;
    QCheckBox* chkRdUnitAlarm = nullptr;
    std::array<QRadioButton*, 2> optSSPA{};  // "On", "Off"
    std::array<QRadioButton*, 2> optMute{};  // "On", "Off"
    // Thresh Level, in the order of the SETTHRESH indexes
    QLineEdit* txtThreshMaxTemp = nullptr;
    QLineEdit* txtThreshShutDownTemp = nullptr;
    QLineEdit* txtThreshShutdownRecoveryTemp = nullptr;
    QLineEdit* txtThreshMinRFOut = nullptr;
    QLineEdit* txtThreshMaxRFReflect = nullptr;
    QLineEdit* txtThreshShutdownRFRefPower = nullptr;
    QLineEdit* txtMaxRFCur = nullptr;
    QLineEdit* txtMinRFCur = nullptr;
    QLineEdit* txtMaxFanCur = nullptr;
    QLineEdit* txtMinFanCur = nullptr;
    // Version and Config
    QLineEdit* txtFirmwareVer = nullptr;
    std::array<QRadioButton*, 2> OpMode{};  // "Auto Mode", "Test Mode"
    // Values
    QLineEdit* txtUserSetAttn = nullptr;
    QLineEdit* txtTemp1Value = nullptr;
    QLineEdit* txtTemp2Value = nullptr;
    QComboBox* cmbRFOutSign = nullptr;
    QLineEdit* txtRFOutPowerValue = nullptr;
    QComboBox* cmbRFRefSign = nullptr;
    QLineEdit* txtRFReflectPowerValue = nullptr;
    QComboBox* cmbDriverOutSign = nullptr;
    QLineEdit* txtDriverOutPower = nullptr;
    QLineEdit* txtFanCur = nullptr;
    QLineEdit* txtRFCur1 = nullptr;
    QLineEdit* txtRFCur2 = nullptr;
    QLineEdit* txtDCVolt = nullptr;
    // Mask Alarm, Shutdown
    QCheckBox* chkAlarmMaskRFOut = nullptr;
    QCheckBox* chkAlarmMaskFan = nullptr;
    QCheckBox* chkHighTempShutdown = nullptr;
    QCheckBox* chkHighRefShutdown = nullptr;

protected:
    clsAuxDevice* device() override;
    QString* modelId() override;

private:
    void makeControls();
    // One request by its command name; false: no answer.
    bool answer(const AuxRequest& r);
    bool setCommand(const AuxRequest& r);
    QLineEdit* thresholdBox(int index) const;

    std::unique_ptr<clsSSPA> owned_;
    clsSSPA* mobjSimSSPA = nullptr;
};

}  // namespace vmc
