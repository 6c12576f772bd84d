#pragma once
// What every subsystem reaches of the main window: the state record, the platform and the few
// calls up into the windows, handed down by frmMain so that nothing includes the windows.

#include <QByteArray>
#include <QString>

#include <functional>

class QLabel;

namespace vmc {

class Platform;
struct MainState;
struct FrameMenus;
struct CommPanel;
class frmConfigure;

struct Context {
    Platform* platform = nullptr;
    MainState* st = nullptr;
    FrameMenus* menus = nullptr;  // the frame window's menu items
    std::function<void()> repaintMain;  // repaint the main device window at once
    CommPanel* comm = nullptr;  // status box, traffic lamps, pacing timer

    // The reply dispatcher, given the text just sent; it reads the reply from the receive
    // buffers. TEMPORARY: until the decoders exist frmMain hands it a stand-in that records.
    std::function<void(const QByteArray& sent)> ProcessRecvMsg;

    // TEMPORARY until the traffic monitor exists: its line sink, its "Hex Msg" switch and its
    // hex dump of a reply. Unset hooks drop the line, read as off and give empty text.
    std::function<void(const QString& line)> TraceToDebugScreen;
    std::function<bool()> HexMsg;
    std::function<QString(const QString& msg)> GetHexMsg;

    frmConfigure* configure = nullptr;  // the configuration dialog, once it exists
    // Main-window labels the model rules read or write; null until the window has them.
    QLabel* TITLE = nullptr;                       // title label of the unit screen
    QLabel* lblBstrGainSet_PresentGain = nullptr;  // booster gain shown on the main window
};

}  // namespace vmc
