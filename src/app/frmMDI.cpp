/*
 * Builds the frame window: an MDI area as central widget, the menu bar, and the main device window
 * as a fixed-size child. Menu picks go either to the main window's handlers or to the frame's own
 * debug and exit handlers. The constructor publishes the area through the shared context,
 * showMainWindow adds a hook there that brings the device window forward, and the destructor
 * withdraws both. Closing the frame is decided by the main window's Form_Unload, which may cancel
 * it.
 */
#include "app/frmMDI.h"

#include "app/frmMain.h"
#include "comm/frmDebug.h"
#include "core/Context.h"
#include "core/MainState.h"
#include "platform/Platform.h"

#include <QCloseEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>

#include <functional>

namespace vmc {

frmMDI::frmMDI(Context& ctx) : ctx_(ctx) {
    setObjectName(QStringLiteral("frmMDI"));
    setWindowTitle(QStringLiteral("Veskar M&C Software"));
    area_ = new QMdiArea(this);
    area_->setBackground(palette().brush(QPalette::Dark));
    setCentralWidget(area_);
    ctx_.mdiArea = area_;
    buildMenus();
}

frmMDI::~frmMDI() {
    // Closing the frame hides its children, whose handlers must not call back into it.
    ctx_.showMainInFront = nullptr;
    ctx_.mdiArea = nullptr;
}

void frmMDI::buildMenus() {
    QMenuBar* bar = menuBar();
    auto item = [this](QMenu* menu, const char* name, const char* caption, auto handler) {
        QAction* a = menu->addAction(QString::fromLatin1(caption));
        a->setObjectName(QString::fromLatin1(name));
        QObject::connect(a, &QAction::triggered, this, handler);
        return a;
    };
    auto separator = [](QMenu* menu, const char* name) {
        QAction* a = menu->addSeparator();
        a->setObjectName(QString::fromLatin1(name));
        return a;
    };
    // The main window is looked up when the item is triggered, not when it is wired: the menus are
    // built in the constructor, while main_ is still null, so these items do nothing until
    // showMainWindow has run.
    auto onMain = [this](void (frmMain::*handler)()) {
        // Through std::invoke: GCC's undefined-behaviour sanitizer misreads a plain ->* call here.
        return [this, handler] {
            if (main_) std::invoke(handler, main_);
        };
    };

    FrameMenus& m = menus_;
    m.mnuFile = bar->addMenu(QStringLiteral("&File"));
    m.mnuFile->setObjectName(QStringLiteral("mnuFile"));
    m.mnuViewLog = item(m.mnuFile, "mnuViewLog", "&View Log File", onMain(&frmMain::mnuViewLog_Click));
    m.mnuClearLog = item(m.mnuFile, "mnuClearLog", "&Clear Log File", onMain(&frmMain::mnuClearLogFile_Click));
    m.mnuDebug = item(m.mnuFile, "mnuDebug", "&Show Debug Screen", [this] { mnuDebug_Click(); });
    m.mnuFileDel = separator(m.mnuFile, "mnuFileDel");
    m.mnuExit = item(m.mnuFile, "mnuExit", "&Exit", [this] { mnuExit_Click(); });

    m.mnuSetup = bar->addMenu(QStringLiteral("&Setup"));
    m.mnuSetup->setObjectName(QStringLiteral("mnuSetup"));
    m.mnuConfigure = item(m.mnuSetup, "mnuConfigure", "&Configuration", onMain(&frmMain::mnuConfigure_Click));
    m.mnuSetupDel1 = separator(m.mnuSetup, "mnuSetupDel1");
    m.mnuLogRetainingDays =
        item(m.mnuSetup, "mnuLogRetainingDays", "Log retaining days", onMain(&frmMain::mnuLogRetainingDays_Click));
    m.mnuCalibrate = m.mnuSetup->addMenu(QStringLiteral("Cali&bration"));
    m.mnuCalibrate->setObjectName(QStringLiteral("mnuCalibrate"));
    m.mnuIFCal = item(m.mnuCalibrate, "mnuIFCal", "&IF In Lookup Table", onMain(&frmMain::mnuIFCal_Click));
    m.mnuRFCal = item(m.mnuCalibrate, "mnuRFCal", "&RF Out Lookup Table", onMain(&frmMain::mnuRFCal_Click));

    m.mnuLogin = bar->addAction(QStringLiteral("&Login"));
    m.mnuLogin->setObjectName(QStringLiteral("mnuLogin"));
    QObject::connect(m.mnuLogin, &QAction::triggered, this, onMain(&frmMain::mnuLogin_Click));

    m.mnuHelp = bar->addMenu(QStringLiteral("&Help"));
    m.mnuHelp->setObjectName(QStringLiteral("mnuHelp"));
    m.mnuUsage = item(m.mnuHelp, "mnuUsage", "Installation and Usage", onMain(&frmMain::mnuUsage_Click));
    m.mnuDevInfo = item(m.mnuHelp, "mnuDevInfo", "Device Information", onMain(&frmMain::mnuDevInfo_Click));
    m.mnuHelpDel = separator(m.mnuHelp, "mnuHelpDel");
    m.mnuAbout = item(m.mnuHelp, "mnuAbout", "&About", onMain(&frmMain::mnuAbout_Click));
}

// Visibility is set from the debug flag only when this runs; mnuDebug_Click tests the flag again
// on each pick.
void frmMDI::MDIForm_Load() { menus_.mnuDebug->setVisible(ctx_.st->gDebugMode); }

void frmMDI::showMainWindow(frmMain* main) {
    main_ = main;
    main->Form_Load();
    mainSub_ = area_->addSubWindow(main, Qt::SubWindow | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                             Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    // addSubWindow turns delete-on-close on for the wrapper it creates. Left on, closing the child
    // would destroy the device window with it and leave main_ and mainSub_ dangling.
    mainSub_->setAttribute(Qt::WA_DeleteOnClose, false);
    mainSub_->setWindowIcon(main->windowIcon());
    mainSub_->adjustSize();
    mainSub_->setFixedSize(mainSub_->sizeHint());
    main->show();
    mainSub_->show();
    // The hook captures the frame, so it must not outlive it. It skips the activation when the
    // device window is already the active child.
    ctx_.showMainInFront = [this] {
        if (mainSub_ && area_->activeSubWindow() != mainSub_) area_->setActiveSubWindow(mainSub_);
    };
}

void frmMDI::mnuDebug_Click() {
    if (ctx_.st->gDebugMode) ShowDebugScreen(ctx_);
}

// A confirmed exit ends the program inside the main window's handler, and the frame is not closed
// here. A refused one falls through to close(), and closeEvent puts the question again.
void frmMDI::mnuExit_Click() {
    if (main_) main_->mnuExit_Click();
    if (ctx_.platform->programEnded()) return;
    close();  // unloading the frame unloads the main window: it asks once more
}

void frmMDI::closeEvent(QCloseEvent* e) {
    // With no main window, or once the program has ended, the close is accepted unasked. Otherwise
    // Form_Unload either sets cancel or saves the settings, closes the port and ends the program,
    // work that must not run a second time.
    if (main_ && !ctx_.platform->programEnded()) {
        bool cancel = false;
        main_->Form_Unload(cancel);
        if (cancel) {
            e->ignore();
            return;
        }
    }
    e->accept();
}

}  // namespace vmc
