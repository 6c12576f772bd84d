#pragma once
// What every subsystem reaches of the main window: the state record, the platform and the few
// calls up into the windows, handed down by frmMain so that nothing includes the windows.

#include <QString>

#include <array>
#include <functional>

class QLabel;
class QWidget;

namespace vmc {

class Platform;
struct MainState;
struct FrameMenus;
class frmConfigure;
struct UnitScreenPanel;
struct RcuPanel;
struct BoosterPanel;
struct PollPanel;
struct CommPanel;
class clsSSPA;
class clsOduSSPA;

struct Context {
    Platform* platform = nullptr;
    MainState* st = nullptr;
    FrameMenus* menus = nullptr;  // the frame window's menu items
    // The main window's panels of controls
    UnitScreenPanel* unit = nullptr;  // communication and display frames, unit diagram
    RcuPanel* rcu = nullptr;          // RCU picture
    BoosterPanel* booster = nullptr;  // booster frames
    PollPanel* poll = nullptr;        // polling controls and timers
    CommPanel* comm = nullptr;        // serial line's status box, lamps and links
    std::function<void()> repaintMain;  // repaint the main device window at once
    QWidget* mainForm = nullptr;   // the main device window, for its caption and size
    QWidget* frameForm = nullptr;  // the frame window, for its caption

    // The SSPA model objects of Unit A (0) and Unit B (1); null until the main window has them.
    std::array<clsSSPA*, 2> mobjSSPAUnit{};
    std::array<clsOduSSPA*, 2> mobjOduSSPAUnit{};

    // TEMPORARY until the poll scheduler and the transceiver join: start establishing the link
    // (Enabling, L_blnReplaceRefreshWith_ReEstablish), and make an exchange still waiting for
    // the previous partner give up (mbTerminateTX := true).
    std::function<void(bool, bool)> EstablishingLink;
    std::function<void()> TerminateTX;

    // The main window's status box txtStatus and unit-address box txtDeviceID.
    std::function<void(const QString&)> setStatusText;
    std::function<void(bool)> showStatus;
    std::function<void(const QString&)> setDeviceIdText;

    // TEMPORARY until the SSPA model objects exist: what the command payloads take from them.
    // BuildRDMCmdMsg of the SSPA object of unit 0 (A) or 1 (B); empty when that object has not
    // read its status yet (the object then tells the operator itself).
    std::function<QString(int unit, const QString& modeWord)> sspaBuildRDMCmdMsg;
    // SetData of the SSPA object of the unit addressed (mobjCurSSPA), length character included.
    std::function<QString()> sspaCurSetData;

    frmConfigure* configure = nullptr;  // the configuration dialog, once it exists
    // Main-window labels the model rules read or write; null until the window has them.
    QLabel* TITLE = nullptr;                       // title label of the unit screen
    QLabel* lblBstrGainSet_PresentGain = nullptr;  // booster gain shown on the main window
};

}  // namespace vmc
