#pragma once
// The main device window: owner of the device state. Its handlers are a line or two that call
// the routines of the subsystem folders.

#include "app/MainPanels.h"
#include "core/Context.h"
#include "core/MainState.h"

#include <QWidget>

namespace vmc {

class Platform;

class frmMain : public QWidget {
    Q_OBJECT
public:
    explicit frmMain(Platform& p, QWidget* parent = nullptr);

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

protected:
    void closeEvent(QCloseEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;

private:
    Platform& p_;
    MainState st_;
    Context ctx_;
    MainPanels panels_;
};

}  // namespace vmc
