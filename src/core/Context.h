#pragma once
// What every subsystem reaches of the main window: the state record, the platform and the few
// calls up into the windows, handed down by frmMain so that nothing includes the windows.

#include <functional>

class QLabel;

namespace vmc {

class Platform;
struct MainState;
struct FrameMenus;
class frmConfigure;

struct Context {
    Platform* platform = nullptr;
    MainState* st = nullptr;
    FrameMenus* menus = nullptr;  // the frame window's menu items
    std::function<void()> repaintMain;  // repaint the main device window at once
    frmConfigure* configure = nullptr;  // the configuration dialog, once it exists
    // Main-window labels the model rules read or write; null until the window has them.
    QLabel* TITLE = nullptr;                       // title label of the unit screen
    QLabel* lblBstrGainSet_PresentGain = nullptr;  // booster gain shown on the main window
};

}  // namespace vmc
