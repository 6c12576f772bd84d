#pragma once
// The main device window: owner of the device state. Its handlers are a line or two that call
// the routines of the subsystem folders.

#include "app/MainPanels.h"
#include "core/Context.h"
#include "core/MainState.h"

#include <QByteArray>
#include <QWidget>

#include <deque>

namespace vmc {

class Platform;

// A reply as the stand-in dispatcher was handed it: the text sent and what the receive buffer
// held (the byte buffer for the CKWF line's status replies).
struct DispatchedReply {
    QByteArray sent;
    QByteArray reply;
};

class frmMain : public QWidget {
    Q_OBJECT
public:
    explicit frmMain(Platform& p, QWidget* parent = nullptr);
    ~frmMain() override;

    MainState& st() { return st_; }
    Context& ctx() { return ctx_; }
    MainPanels& panels() { return panels_; }

    void Form_Load();
    void Form_Unload(bool& Cancel);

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

    // TEMPORARY, until the reply dispatcher exists: every reply it was handed, oldest first
    // (the last kMaxDispatched).
    const std::deque<DispatchedReply>& dispatched() const { return dispatched_; }
    static constexpr size_t kMaxDispatched = 4096;

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    Platform& p_;
    MainState st_;
    Context ctx_;
    MainPanels panels_;
    void wirePolling();
    std::deque<DispatchedReply> dispatched_;
};

}  // namespace vmc
