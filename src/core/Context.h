#pragma once
// What every subsystem reaches of the main window: the state record, the platform and the few
// calls up into the windows, handed down by frmMain so that nothing includes the windows.

#include <functional>

namespace vmc {

class Platform;
struct MainState;
struct FrameMenus;

struct Context {
    Platform* platform = nullptr;
    MainState* st = nullptr;
    FrameMenus* menus = nullptr;  // the frame window's menu items
    std::function<void()> repaintMain;  // repaint the main device window at once
};

}  // namespace vmc
