#pragma once
// TEMPORARY stand-in for the configuration dialog: loaded hidden at start-up as the program
// expects, holding the real controls and members that the model rules read and write, and
// opened by the Setup and Help commands. The dialog itself (tabs, panels, apply steps, login) is
// built later.

#include <QWidget>

#include <cstdint>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;

namespace vmc {

struct Context;

class frmConfigure : public QWidget {
    Q_OBJECT
public:
    explicit frmConfigure(Context& ctx, QWidget* parent = nullptr);
    ~frmConfigure() override;
    void Form_Load();
    void ShowConfig();
    void ShowDeviceInfo();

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
    // RTS handling of the serial line: each box writes its setting at once when clicked; they
    // show at the maintenance level only.
    QCheckBox* chkUseRTS = nullptr;
    QCheckBox* chkInvertRTSBetwKwfRcu = nullptr;
    QCheckBox* chkToggleRTSEnBetwnTxRx = nullptr;
    void chkUseRTS_Click();
    void chkInvertRTSBetwKwfRcu_Click();
    void chkToggleRTSEnBetwnTxRx_Click();
    // Device-information panel.
    QLabel* labPower = nullptr;
    QLabel* labFirmware = nullptr;

    // The dialog's copy of the KUKWF variant flag (true: Ku-band transceiver, false: VEK95),
    // and the VEK1585 converter kind last derived (0 until a VEK1585 model was applied).
    bool mbIsKukwfNotVek95 = false;
    int32_t menVEK1585 = 0;

protected:
    void hideEvent(QHideEvent* e) override;

private:
    // The three RTS boxes ticked as their settings are.
    void showRtsSettings();
    // The box's setting follows the box when the maintenance level is in force; otherwise the
    // box shows the setting again.
    void writeAtOnce(QCheckBox* box, bool& setting);
    Context& ctx_;
};

}  // namespace vmc
