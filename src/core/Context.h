#pragma once
// What every subsystem reaches of the main window: the state record, the platform and the few
// calls up into the windows, handed down by frmMain so that nothing includes the windows.

#include <functional>

namespace vmc {

class Platform;
struct MainState;
struct FrameMenus;
struct UnitScreenPanel;
struct RcuPanel;
struct BoosterPanel;
struct PollPanel;
struct CommPanel;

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
};

}  // namespace vmc
