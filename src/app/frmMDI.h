#pragma once
// The frame window: the program's only menu bar, around the main device window.

#include "core/FrameMenus.h"

#include <QMainWindow>

#include <functional>

class QMdiArea;
class QMdiSubWindow;

namespace vmc {

struct Context;
class frmMain;

class frmMDI : public QMainWindow {
    Q_OBJECT
public:
    explicit frmMDI(Context& ctx);
    ~frmMDI() override;
    void MDIForm_Load();
    // Shows the main device window as a child; showing it loads it first.
    void showMainWindow(frmMain* main);

    FrameMenus& menus() { return menus_; }
    QMdiArea* mdiArea() const { return area_; }
    QMdiSubWindow* mainSubWindow() const { return mainSub_; }

    void mnuDebug_Click();
    void mnuExit_Click();

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    void buildMenus();
    Context& ctx_;
    FrameMenus menus_;
    QMdiArea* area_ = nullptr;
    frmMain* main_ = nullptr;
    QMdiSubWindow* mainSub_ = nullptr;
};

}  // namespace vmc
