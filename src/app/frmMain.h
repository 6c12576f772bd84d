#pragma once
// The main device window: owner of the device state. Its handlers are a line or two that call
// the routines of the subsystem folders.

#include "comm/linequeue.h"
#include "core/Context.h"
#include "core/MainState.h"
#include "panels/MainPanels.h"
#include "sspa/clsOduSSPA.h"
#include "sspa/clsSSPA.h"
#include "sspa/frmSSPAConfig.h"
#include "sspa/sspaevents.h"
#include "sspa/sspawindows.h"

#include <QByteArray>
#include <QPointer>
#include <QWidget>

#include <array>
#include <cstdint>
#include <memory>

class QComboBox;

namespace vmc {

class Platform;
class frmAbout;
class frmPicture;

class frmMain : public QWidget {
    Q_OBJECT
public:
    explicit frmMain(Platform& p, QWidget* parent = nullptr);
    ~frmMain() override;

    MainState& st() { return st_; }
    Context& ctx() { return ctx_; }
    MainPanels& panels() { return panels_; }
    const SSPAWindows& sspaWindows() const { return sspaWindows_; }
    // The picture store the indicator pictures are copied from.
    void setPictureStore(const frmPicture* pictures) { pictures_ = pictures; }

    void Form_Load();
    void Form_Unload(bool& Cancel);
    // What a confirmed Exit does, without the question: for an unattended shutdown (SIGTERM).
    void EndWithoutAsking();

    // Menu commands of the frame window
    void mnuViewLog_Click();
    void mnuClearLogFile_Click();
    void mnuExit_Click();
    void mnuConfigure_Click();
    void mnuLogRetainingDays_Click();
    void mnuIFCal_Click();
    void mnuRFCal_Click();
    void mnuLogin_Click();
    void mnuUsage_Click();
    void mnuDevInfo_Click();
    void mnuAbout_Click();

    // Polling controls and timers
    void tmrStatusPollTimer_Timer();
    void tmrUserScrollTime_B4_StatusPollTimer_Timer();
    void chkAutoPollingEnable_Click();
    void cmdRefreshAll_Click();
    void cmdEstablishLink_Click();
    void CmdEstablish_Link_Click();
    void cmbPolling_click();
    void cmbPolling_Change();

    // Unit screen controls
    void optFreqStep_1_Click();
    void optFreqStep_125_Click();
    void cmdShowNMS_Click();
    void cmdCalIFInLookUpTable_Click();
    void cmdCalRFOutLookUpTable_Click();
    void lblSSPALabel_Click();
    void lblLNA_Click();

    // RCU screen controls
    void LblActivate_ODU_A_Click();
    void LblActivate_ODU_B_Click();

protected:
    void closeEvent(QCloseEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;  // clicks on the diagram's labels

private:
    void connectUnitScreen();
    void connectRcuScreen();
    // The four numeric edit combos with their key and focus handlers.
    struct TypedCombo {
        QComboBox* combo = nullptr;
        void (*keyPress)(Context&, int16_t&) = nullptr;
        void (*lostFocus)(Context&) = nullptr;
    };
    bool typedComboEvent(const TypedCombo& t, QEvent* e);
    bool rxFreqBoxEvent(QEvent* e);
    std::array<TypedCombo, 4> typedCombos_{};
    void EndRun();  // the closing after the exit is confirmed
    void Screen_Strtup_Initialise();
    void Reset_DemoFlags();
    void ShowIndicatorsOK();
    Platform& p_;
    MainState st_;
    LineQueue line_;
    Context ctx_;
    MainPanels panels_;
    QPointer<frmAbout> about_;
    const frmPicture* pictures_ = nullptr;
    // Unit objects and SSPA windows; index 0 is Unit A, 1 Unit B.
    std::array<std::unique_ptr<clsSSPA>, 2> mobjSSPAUnit;
    std::array<std::unique_ptr<clsOduSSPA>, 2> mobjOduSSPAUnit;
    std::unique_ptr<frmSSPAStatus> mfrmSSPAStatus1, mfrmSSPAStatus2;
    std::unique_ptr<frmSSPAConfig> mfrmSSPAConfig1, mfrmSSPAConfig2;
    std::unique_ptr<frmOduSSPAStatus> frmOduSSPAStatus1, frmOduSSPAStatus2;
    SSPAWindows sspaWindows_;  // the six above, once connected to the relay
    void wirePolling();
    // Runs a handler that may start an exchange through the line queue.
    void onLine(std::function<void()> handler) { OnLine(ctx_, std::move(handler)); }
};

}  // namespace vmc
