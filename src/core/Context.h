#pragma once
// What every subsystem reaches of the main window: the state record, the platform and the few
// calls up into the windows, handed down by frmMain so that nothing includes the windows.

#include "core/indicatorpicture.h"
#include "core/reply.h"

#include <QByteArray>
#include <QString>
#include <QVariant>

#include <array>
#include <functional>
#include <optional>

class QMdiArea;
class QLabel;
class QWidget;

namespace vmc {

class Platform;
struct MainState;
struct FrameMenus;
class frmDebug;
class frmNMS;
struct ConfigurePanel;
struct UnitScreenPanel;
struct RcuPanel;
struct BoosterPanel;
struct PollPanel;
struct CommPanel;
class clsSSPA;
class clsOduSSPA;
class LineQueue;
class clsAuxProtocol;

struct Context {
    Platform* platform = nullptr;
    MainState* st = nullptr;
    // The senders waiting for the line (comm/linequeue.h): whatever may start an exchange goes
    // through OnLine with this. Null: senders run at once.
    LineQueue* line = nullptr;
    // True while work is on the line. Unset reads as false.
    std::function<bool()> lineInUse;
    // Depth of the unattended paths running now (core/unattended.h).
    int unattendedDepth = 0;
    FrameMenus* menus = nullptr;  // the frame window's menu items
    // The main window's panels of controls
    UnitScreenPanel* unit = nullptr;  // communication and display frames, unit diagram
    RcuPanel* rcu = nullptr;          // RCU picture
    BoosterPanel* booster = nullptr;  // booster frames
    PollPanel* poll = nullptr;        // polling controls and timers
    CommPanel* comm = nullptr;        // serial line's status box, lamps and links
    std::function<void()> repaintMain;  // repaint the main device window at once
    // Puts the picture store's picture on an image control and keeps its id there
    // (PictureShown reads it back); frmMain sets it. Unset, or without a store, the control
    // keeps what it shows.
    std::function<void(QLabel* img, IndicatorPicture pic)> ShowPicture;
    QWidget* mainForm = nullptr;   // the main device window, for its caption and size
    QWidget* frameForm = nullptr;  // the frame window, for its caption

    // The program's one Aux frame codec (gProtocol), made first at start-up; the SSPA simulator
    // windows take it from here. Null until then.
    clsAuxProtocol* gProtocol = nullptr;

    // The SSPA model objects of Unit A (0) and Unit B (1); null until the main window has them.
    std::array<clsSSPA*, 2> mobjSSPAUnit{};
    std::array<clsOduSSPA*, 2> mobjOduSSPAUnit{};
    // The SSPA objects of the unit addressed, chosen by SelectSSPAObjectForUnit.
    clsSSPA* mobjCurSSPA = nullptr;
    clsOduSSPA* mobjCurOduSSPA = nullptr;

    // Link establishment (Enabling, L_blnReplaceRefreshWith_ReEstablish), for the code below the
    // poll scheduler; frmMain points it at the scheduler's.
    std::function<void(bool, bool)> EstablishingLink;

    // The frame window's client area, where child windows open (none in tests without a frame),
    // and a call that brings the main device window to the front there.
    QMdiArea* mdiArea = nullptr;
    std::function<void()> showMainInFront;

    // Child windows loaded on demand; each clears its pointer when it unloads.
    frmDebug* debugScreen = nullptr;  // the traffic monitor
    frmNMS* nms = nullptr;            // the dial-up modem window

    // The configuration dialog on one of its panels; the dialog sets them while it exists.
    // Closing the dialog clears F_blnTempDisregardTimer.
    std::function<void()> ShowConfig;
    std::function<void()> ShowDeviceInfo;
    std::function<void()> ShowLogin;
    std::function<void()> ShowTxInfo;
    std::function<void()> ShowRxInfo;

    // The reply dispatcher (decode/dispatcher.h), given what was sent and what came back; its
    // verdict says whether the exchange succeeded.
    std::function<ReplyVerdict(const Reply& reply)> ProcessRecvMsg;

    // The traffic monitor's line sink, its "Hex Msg" switch and its hex dump of a reply, which
    // frmMain connects to frmDebug. Unset hooks drop the line, read as off and give empty text.
    std::function<void(const QString& line)> TraceToDebugScreen;
    std::function<bool()> HexMsg;
    std::function<QString(const QString& msg)> GetHexMsg;

    // One status poll of the unit addressed, for the command builder; frmMain points it at the
    // one-shot refresh.
    std::function<void()> RefreshStatus;

    // The main window's status box txtStatus and unit-address box txtDeviceID.
    std::function<void(const QString&)> setStatusText;
    std::function<void(bool)> showStatus;
    std::function<void(const QString&)> setDeviceIdText;

    // What the command payloads take from the indoor SSPA models, which the frame builder cannot
    // include; WireSubsystemHandlers points them at the models.
    // BuildRDMCmdMsg of the SSPA object of unit 0 (A) or 1 (B); empty when that object has not
    // read its status yet (the object then tells the operator itself).
    std::function<QString(int unit, const QString& modeWord)> sspaBuildRDMCmdMsg;
    // SetData of the SSPA object of the unit addressed (mobjCurSSPA), length character included;
    // nothing before that object is known.
    std::function<std::optional<QString>()> sspaCurSetData;

    // Services of the subsystems above the floor, for the code below them; frmMain sets them
    // (WireSubsystemHandlers). Unset, they do nothing and the loaders report success.
    std::function<void(bool enable)> EnableMainPanels;  // the RCU screen's panels around an exchange
    std::function<void()> CloseSetPointEditors;         // the edit time-out closes the open editors
    std::function<bool(const QString& tableFile)> LoadIFInLookupTable;
    std::function<bool(const QString& tableFile)> LoadRFOutLookupTable;
    std::function<void(const QByteArray& reply)> ShowRCUStatus;  // the RCU picture from its status reply
    // The stored downlink alarm colour of the unit addressed (255 alarm, 65280 clear); unset,
    // it reads Empty.
    std::function<QVariant()> GetDownlinkAlarmColour;
    // The downlink alarm display of a unit status reply (True alarm, False none).
    std::function<void(bool setAlarm)> SetLNB_Alarm;
    // The automatic switch-over after a downlink alarm of Unit A (True) or Unit B (False); run
    // only outside an exchange.
    std::function<void(bool alarmOfUnitA)> ActvRCUMon_RCUSwOvr;
    // The access level and the screen laid out for it (MaintenanceLogin, UsrLogin), for login
    // and logout.
    std::function<void(bool MaintenanceLogin, bool UsrLogin)> ScreenAccess;
    // Rebuilds the unit screen for a device type, with or without the RCU view.
    std::function<void(const QString& type, bool displayRcu)> Config_DeviceScreen;

    ConfigurePanel* configure = nullptr;  // the configuration dialog's controls, once it exists
    // Main-window labels the model rules read or write; null until the window has them.
    QLabel* TITLE = nullptr;                       // title label of the unit screen
    QLabel* lblBstrGainSet_PresentGain = nullptr;  // booster gain shown on the main window
};

}  // namespace vmc
