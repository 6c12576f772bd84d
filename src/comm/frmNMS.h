#pragma once
// The dial-up modem window "Veskar NMS": dials a remote site with AT commands on the program's
// serial port, waits for the modem's CONNECT and hangs up on request. While a call is up the
// normal traffic goes through the same port to the remote site.

#include "platform/Platform.h"

#include <QString>
#include <QWidget>

#include <memory>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace vmc {

struct Context;

// The modem's dial characters: digits, blanks, "*", "#", ",", "W", "P", "T", "!" and "@", and
// at least one that is not a blank. Anything else could end the dial command and start another.
bool IsDialString(const QString& s);

class frmNMS : public QWidget {
    Q_OBJECT
public:
    explicit frmNMS(Context& ctx, QWidget* parent = nullptr);
    ~frmNMS() override;

    void Form_Load();
    // dial true: dials `dialString` and returns true once connected. dial false: hangs up
    // (no dial string needed) and returns true.
    bool DialRemote(const QString& dialString, bool dial);

    void cmdDialRemote_Click();
    void cmbDialupMaxWait_Click();
    void cmdCloseNMSScreen_Click();
    void tmrCloseDialUpPopOut_Timer();
    // Leaving the window lets the poll ticks run again and brings the main window to the front.
    void Form_Deactivate();

    bool mbHangUpRequested = false;  // the operator hung up; ends a dial in progress

    QGroupBox* frmDialupSetup = nullptr;
    QLabel* lblDialupMaxWait = nullptr;
    QLineEdit* txtDialupMaxWait = nullptr;
    QComboBox* cmbDialupMaxWait = nullptr;
    QLabel* lblRemotePhone = nullptr;
    QLineEdit* txtRemotePhone = nullptr;
    QLabel* lblRemotePhoneDelayDesc = nullptr;
    QLabel* lblDialUpStatus = nullptr;
    QPushButton* cmdDialRemote = nullptr;
    QPushButton* cmdCloseNMSScreen = nullptr;
    std::unique_ptr<Timer> tmrCloseDialUpPopOut;

protected:
    void closeEvent(QCloseEvent* e) override;
    void hideEvent(QHideEvent* e) override;

private:
    bool Dial(const QString& dialString);
    bool HangUp();
    void ShowDialUpLamps(bool on);
    QWidget* Outer();
    Context& ctx_;
    bool dialling_ = false;  // a dial's wait is running (perhaps under a hang-up)
};

// The main window's "NMS" button: holds the poll ticks off, loads the modem window when it is
// not loaded, shows it and brings it to the front. Returns the window.
frmNMS* cmdShowNMS_Click(Context& ctx);

}  // namespace vmc
