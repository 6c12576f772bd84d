#pragma once
// "ODU SSPA Simulator": plays an outdoor SSPA with M&C (one or two RF modules) at the far end
// of an Aux link. Reply answers a host's frame from the controls and applies set commands to
// them. Nothing in the program opens it; tests and tools do.

#include "simulator/simwindow.h"

#include <QByteArray>

#include <array>
#include <memory>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QRadioButton;

namespace vmc {

class clsOduSSPA;
struct AuxRequest;

class frmOduSSPASimulator : public SimulatorWindow {
    Q_OBJECT
public:
    explicit frmOduSSPASimulator(Context& ctx);
    ~frmOduSSPASimulator() override;

    // Attaches an outdoor SSPA model as it is (not reversed); the window does not own it.
    void SetSSPA(clsOduSSPA* obj);
    void Initialize();
    QByteArray Reply(const QByteArray& txMsg, const QByteArray& dest);

    void Form_Load();
    void chk2Modules_Click();

    QLineEdit* txtPartNo = nullptr;
    QLineEdit* txtSN = nullptr;
    QLineEdit* txtFirmwareVer = nullptr;
    // Alarm
    QCheckBox* chkMajorAlarm = nullptr;  // an indicator
    QCheckBox* chkTemp1Alarm = nullptr;
    QCheckBox* chkTemp2Alarm = nullptr;
    QCheckBox* chkRFOutPowerAlarm = nullptr;
    QCheckBox* chkFanAlarm = nullptr;
    QCheckBox* chkCurrent1Alarm = nullptr;
    QCheckBox* chkCurrent2Alarm = nullptr;
    QCheckBox* chkDC1Alarm = nullptr;
    QCheckBox* chkDC2Alarm = nullptr;
    std::array<QRadioButton*, 2> optSSPA{};  // "On", "Off"
    // Enable/Disable
    QCheckBox* chkTempAlarmEnable = nullptr;
    QCheckBox* chkRFPowerAlarmEnable = nullptr;
    QCheckBox* chkRFCurAlarmEnable = nullptr;
    QCheckBox* chkFanCurAlarmEnable = nullptr;
    QCheckBox* chkDCCurAlarmEnable = nullptr;
    QCheckBox* chkShutdownAlarmEnable = nullptr;
    QCheckBox* chkSSPASWenable = nullptr;
    QCheckBox* chkTxAttnCtrlEnable = nullptr;
    std::array<QRadioButton*, 2> opShutdown{};  // "Normal", "shutdown"
    // Thresh Level, in the order of the SETTHRESH indexes
    QLineEdit* txtThreshMaxTemp = nullptr;
    QLineEdit* txtThreshShutDownTemp = nullptr;
    QLineEdit* txtThreshShutdownRecoveryTemp = nullptr;
    QLineEdit* txtThreshMinRFOut = nullptr;
    QLineEdit* txtMaxRFCur = nullptr;
    QLineEdit* txtMinRFCur = nullptr;
    QLineEdit* txtMaxFanCur = nullptr;
    QLineEdit* txtMinFanCur = nullptr;
    QCheckBox* chk2Modules = nullptr;
    // Values
    QLineEdit* txtFanCur = nullptr;
    QLineEdit* txtTemp1Value = nullptr;
    QLineEdit* txtTemp2Value = nullptr;
    QComboBox* cmbRFOutSign = nullptr;
    QLineEdit* txtRFOutPowerValue = nullptr;
    QLineEdit* txtRFCur1 = nullptr;
    QLineEdit* txtRFCur2 = nullptr;
    QLabel* lblTemp2Value = nullptr;
    QLabel* lblRFCur2 = nullptr;

protected:
    clsAuxDevice* device() override;
    QString* modelId() override;

private:
    void makeControls();
    bool answer(const AuxRequest& r);
    bool setCommand(const AuxRequest& r);
    bool AnyMajorAlarm() const;
    void ShowSecondModule(bool visible);
    QLineEdit* thresholdBox(int index) const;
    QCheckBox* enableBox(int index) const;  // MASKALARM's alarms 0 to 3

    std::unique_ptr<clsOduSSPA> owned_;
    clsOduSSPA* mobjSimSSPA = nullptr;
};

}  // namespace vmc
