#pragma once
// The configuration dialog: one child window of the frame that shows one of five panels at a
// time: 0 login, 1 device configuration (tabs "Communication", "Password", "Device"), 2 device
// information, 3 "Tx Advance", 4 "Rx Advance". It is loaded hidden at start-up and only ever
// hidden again; every close or cancel hides it, lets the polls run and brings the main window
// to the front.

#include "config/loginsettings.h"
#include "config/passwordfile.h"
#include "config/passwordhash.h"
#include "panels/ConfigurePanel.h"

#include <QPointer>
#include <QWidget>

#include <array>
#include <cstdint>

class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QMdiSubWindow;
class QPushButton;
class QRadioButton;
class QTabWidget;

namespace vmc {

struct Context;
enum class MsgButtons;
enum class MsgIcon;
enum class MsgResult;

class frmConfigure : public QWidget, public ConfigurePanel {
    Q_OBJECT
public:
    explicit frmConfigure(Context& ctx, QWidget* parent = nullptr);
    ~frmConfigure() override;

    // Loading: the lists, the current settings, the panels' starting state, the login settings
    // and the password in force.
    void Form_Load();
    void Form_Unload(bool& Cancel);
    void InitConfigureForm();
    void InitConfigScreen();

    // The public operations, each bringing up its panel.
    void ShowDeviceInfo();
    void ShowConfig();
    void ShowLogin();
    void ShowTxInfo();
    void ShowRxInfo();

    // Panels: 0 to 4; any other number shows none.
    void ShowPanel(int16_t panel);
    void LayoutConfigPanel();
    void TabStrip1_Click();
    int SelectedTab() const;  // 1 "Communication", 2 "Password", 3 "Device"
    void cmdConfigOK_Click();
    void cmdConfigCancel_Click();
    void CloseDialog();
    void cmdCancelPassword_Click();
    void cmdAboutClose_Click();
    void cmdCloseTX_Click();
    void cmdCloseRX_Click();

    // Login panel.
    void cmdOKPwd_Click();
    void txtPassword_KeyPress(int16_t& KeyAscii);

    // "Password" tab.
    bool ChangePassword();
    void txtNewPwrd_KeyPress(int16_t& KeyAscii);
    void txtNewPwrd_KeyDown(int16_t& KeyCode, int16_t Shift);
    void txtConfirmPwrd_KeyPress(int16_t& KeyAscii);
    void txtConfirmPwrd_KeyDown(int16_t& KeyCode, int16_t Shift);

    // "&OK" of the "Communication" and "Device" tabs: true closes the dialog and establishes
    // the link again, false keeps it open.
    bool ApplyCommSettings();
    bool ApplyDeviceSelection();

    // "Device" tab: the lists and the caption follow the chosen models at once.
    void cmbDeviceModel_Click();
    void cmbBoostrModel_click();
    void chkRedundancySystem_Click();
    void chkNeedUsrConfirmation_Click();
    void FillDeviceIDList();
    void UpdateDeviceIDLabel();
    void UpdateLNBModelVisibility();

    // RTS handling of the serial line: each box writes its setting at once, at the
    // maintenance level only.
    void chkUseRTS_Click();
    void chkInvertRTSBetwKwfRcu_Click();
    void chkToggleRTSEnBetwnTxRx_Click();

    // What the load put in force: the record of the installation password (empty when none)
    // and the installation's login settings.
    const QString& passwordRecord() const { return mstrPasswordHash; }
    const QString& passwordFilePath() const { return mstrPasswordFile; }
    const LoginSettings& loginSettings() const { return settings_; }

    // The count of the records the dialog makes; tests lower it.
    int hashIterations = kPasswordIterations;

    // Panel frames and the configuration panel's parts.
    QFrame* frmLogin = nullptr;
    QFrame* frmConfig = nullptr;
    QFrame* frmAbout = nullptr;
    QFrame* frmTxAdvance = nullptr;
    QFrame* frmRxAdvance = nullptr;
    QTabWidget* TabStrip1 = nullptr;
    QFrame* picCommPort = nullptr;
    QFrame* picPassword = nullptr;
    QFrame* picUnitID = nullptr;
    QPushButton* cmdConfigOK = nullptr;
    QPushButton* cmdConfigCancel = nullptr;

    // Login panel: the entry takes 9 characters, each shown as "*".
    QLineEdit* txtPassword = nullptr;
    QPushButton* cmdOKPwd = nullptr;
    QPushButton* cmdCancelPassword = nullptr;

    // "Password" tab: 8 characters each, shown as "*"; the confirmation starts disabled.
    QLineEdit* txtNewPwrd = nullptr;
    QLineEdit* txtConfirmPwrd = nullptr;

    // "Communication" and "Device" tabs: the controls only the dialog uses.
    std::array<QRadioButton*, 2> opCommMode{};  // "RS-232", "RS-485"
    QComboBox* cmbDeviceID = nullptr;
    QLabel* lblDeviceID_Label = nullptr;
    QLabel* lblDeviceModel = nullptr;  // "Driver Model:"
    QCheckBox* chkNeedUsrConfirmation = nullptr;

    // Device-information panel: the rows only the dialog writes.
    QLabel* lblBstrFirmware = nullptr;
    QLabel* labTxFqStp = nullptr;
    QLabel* labRxFqStp = nullptr;
    QLabel* labTxAttnStp = nullptr;
    QLabel* labRxAttnStp = nullptr;
    QLabel* labIF_freq = nullptr;
    QPushButton* cmdAboutClose = nullptr;

    // "Tx Advance" and "Rx Advance": the captions and units of the rows the families change.
    QLabel* lblTXFLO_Label = nullptr;
    QLabel* lblTXFLO_UnitLabel = nullptr;
    QLabel* lblTXALO_Label = nullptr;
    QLabel* lblTXALO_UnitLabel = nullptr;
    QPushButton* cmdCloseTX = nullptr;
    QLabel* lblDCattn_Label = nullptr;
    QLabel* lblDCattn_UnitLabel = nullptr;
    QLabel* lblRxRFIn_Label = nullptr;
    QLabel* lblRxRFIn_UnitLabel = nullptr;
    QLabel* lblRXFLO_Label = nullptr;
    QLabel* lblRXFLO_UnitLabel = nullptr;
    QLabel* lblRXALO_Label = nullptr;
    QLabel* lblRXALO_UnitLabel = nullptr;
    QLabel* lblADC_12V_Label = nullptr;
    QLabel* lblADC_12V_UnitLabel = nullptr;
    QPushButton* cmdCloseRX = nullptr;

protected:
    void closeEvent(QCloseEvent* e) override;
    void hideEvent(QHideEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    // Design of each panel (frmConfigure_design.cpp).
    void buildLoginPanel();
    void buildConfigPanel();
    void buildCommTab();
    void buildPasswordTab();
    void buildDeviceTab();
    void buildAboutPanel();
    void buildTxPanel();
    void buildRxPanel();

    // The window that carries the border: the frame's sub-window once the dialog is in it.
    QWidget* outer();
    void attachToFrame();
    void setDialogSizeTwips(int width, int height);
    QSize innerSize() const;  // pixels inside the border
    MsgResult box(const QString& text, MsgButtons buttons, MsgIcon icon, const QString& title);
    PasswordFile passwordFile() const;
    void loadPassword();

    void showRtsSettings();
    void loadCommTab();
    void finishConfigOK(int tab);
    bool fillDeviceInfo();
    void writeAtOnce(QCheckBox* box, bool& setting);

    Context& ctx_;
    QPointer<QMdiSubWindow> sub_;
    QString mstrPasswordFile;
    QString mstrPasswordHash;
    LoginSettings settings_;
};

// The position of the last entry equal to the text (exactly, case counting); -1 for none and
// for an empty list.
int FindComboIndex(const QComboBox* list, const QString& text);

}  // namespace vmc
