#pragma once
// The frame window's menu items, which other routines show, hide, enable and caption.

class QAction;
class QMenu;

namespace vmc {

struct FrameMenus {
    QMenu* mnuFile = nullptr;
    QAction* mnuViewLog = nullptr;
    QAction* mnuClearLog = nullptr;
    QAction* mnuDebug = nullptr;
    QAction* mnuFileDel = nullptr;
    QAction* mnuExit = nullptr;
    QMenu* mnuSetup = nullptr;
    QAction* mnuConfigure = nullptr;
    QAction* mnuSetupDel1 = nullptr;
    QAction* mnuLogRetainingDays = nullptr;
    QMenu* mnuCalibrate = nullptr;
    QAction* mnuIFCal = nullptr;
    QAction* mnuRFCal = nullptr;
    QAction* mnuLogin = nullptr;
    QMenu* mnuHelp = nullptr;
    QAction* mnuUsage = nullptr;
    QAction* mnuDevInfo = nullptr;
    QAction* mnuHelpDel = nullptr;
    QAction* mnuAbout = nullptr;
};

}  // namespace vmc
