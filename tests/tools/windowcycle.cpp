// vmc-windowcycle: the whole program on the simulated platform and line, a user logged in; every
// window the operator can open is opened and closed by the operator's own buttons and menus,
// VMC_WINDOW_CYCLES times (1000) each. Prints, per window, the live objects and widgets and the
// resident memory before, halfway and after; fails when the live objects grew.
// VMC_WINDOW_ONLY=NAME cycles one window alone. Built with the sanitizers
// (build-asan/tools/vmc-windowcycle), its exit runs ASan's leak check. Not part of scripts/test.
//
//   build/tools/vmc-windowcycle
//   VMC_WINDOW_CYCLES=100 build-asan/tools/vmc-windowcycle
#include "app/frmMDI.h"
#include "comm/frmDebug.h"
#include "comm/frmNMS.h"
#include "config/frmConfigure.h"
#include "control/ControlLine.h"
#include "core/FrameMenus.h"
#include "core/frmAbout.h"
#include "panels/BoosterPanel.h"
#include "panels/CommPanel.h"
#include "sspa/clsOduSSPA.h"
#include "sspa/clsSSPA.h"
#include "sspa/frmOduSSPAStatus.h"
#include "sspa/frmSSPAConfig.h"
#include "sspa/frmSSPAStatus.h"
#include "sspa/sspawindows.h"
#include "support/SspaPeer.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QMdiSubWindow>
#include <QPointer>
#include <QPushButton>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <functional>
#include <string>

using namespace vmc;
using namespace vmc::test;

namespace {

int Cycles() {
    const char* v = std::getenv("VMC_WINDOW_CYCLES");
    const int n = v ? std::atoi(v) : 0;
    return n > 0 ? n : 1000;
}

long RssKb() {
    std::ifstream f("/proc/self/status");
    std::string line;
    while (std::getline(f, line))
        if (line.rfind("VmRSS:", 0) == 0) return std::atol(line.c_str() + 6);
    return 0;
}

// Every object with a parent chain up to a top-level widget, and the widgets themselves.
int LiveObjects() {
    int n = 0;
    for (QWidget* w : QApplication::topLevelWidgets()) n += 1 + int(w->findChildren<QObject*>().size());
    return n;
}

class Windows : public ControlLine {
protected:
    void startWith(SspaKind kind) {
        ShipDataFiles(p);
        ShipLookupTables(p);
        QFile f(p.programFile(QStringLiteral("config.txt")));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        const QByteArray booster = kind == SspaKind::Indoor ? "\"QZVxxxxxxx-RM\"" : "\"QZVxxxxxxx-M\"";
        f.write(SettingsRecord({{20, "#FALSE#"}, {23, booster}}));
        f.close();
        sim = std::make_unique<UnitSimulator>(UnitSimulator::Options{.family = QStringLiteral("KUKWF"),
                                                                     .address = "001",
                                                                     .booster = true,
                                                                     .indoorSSPA = kind == SspaKind::Indoor});
        line = std::make_unique<SimUnitLine>(p, *sim);
        s.Main();
        peer = std::make_unique<SspaPeer>(ctx(), *sim, kind);
        run(60);
        ASSERT_EQ(st().EstablishingLinkDone, 1);
        w().panels().comm.chkAutoPollingEnable->setChecked(false);
        run(5);
        st().C_blnEnableNMS = true;
        st().gDebugMode = true;
        ctx().ScreenAccess(false, true);
        quiet();
    }

    // Opens and closes one window Cycles() times; the first cycle is not counted (a window
    // made on first use stays made).
    void cycle(const char* name, const std::function<QWidget*()>& open, const std::function<void(QWidget*)>& close) {
        if (const char* only = std::getenv("VMC_WINDOW_ONLY"); only && *only && std::strcmp(only, name) != 0) return;
        auto once = [&] {
            QWidget* w = open();
            ASSERT_NE(w, nullptr) << name;
            ASSERT_TRUE(w->isVisible()) << name;
            close(w);
            // The simulated clock fires the program's timers only; Qt's own events (the paints
            // that clear what a show marked for repainting, the deferred deletes) run as the
            // event loop of the real program runs them.
            QCoreApplication::processEvents();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            run(0.1);
            // What the simulated line and platform record of it, which a real one does not keep.
            sim->forgetRequests();
            p.port().rtsChanges.clear();
            quiet();
        };
        once();
        const int objects0 = LiveObjects();
        const int widgets0 = int(QApplication::allWidgets().size());
        const long rss0 = RssKb();
        const int n = Cycles();
        long rssHalf = 0;
        for (int i = 0; i < n; ++i) {
            once();
            if (HasFatalFailure()) return;
            if (i == n / 2 - 1) rssHalf = RssKb();
        }
        const int objects1 = LiveObjects();
        const int widgets1 = int(QApplication::allWidgets().size());
        const long rss1 = RssKb();
        std::printf("%-22s %5d cycles: live objects %d -> %d, widgets %d -> %d, resident memory %ld -> %ld -> %ld kB\n",
                    name, n, objects0, objects1, widgets0, widgets1, rss0, rssHalf, rss1);
        std::fflush(stdout);
        EXPECT_LE(objects1, objects0) << name;
        EXPECT_LE(widgets1, widgets0) << name;
    }

    FrameMenus& menus() { return s.mdi()->menus(); }
    const SSPAWindows& sspa() { return w().sspaWindows(); }
    std::unique_ptr<SspaPeer> peer;
};

// The close button of the window's title bar: its frame's when it sits in the main frame.
void CloseBox(QWidget* w) {
    if (auto* sub = qobject_cast<QMdiSubWindow*>(w->parentWidget())) sub->close();
    else w->close();
}

frmAbout* VisibleAbout() {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* a = qobject_cast<frmAbout*>(w); a && a->isVisible()) return a;
    return nullptr;
}

TEST_F(Windows, IndoorSspaInstallation) {
    startWith(SspaKind::Indoor);
    cycle("About", [&]() -> QWidget* {
        menus().mnuAbout->trigger();
        return VisibleAbout();
    }, [](QWidget* w) { static_cast<frmAbout*>(w)->cmdOK->click(); });
    cycle("Configuration", [&]() -> QWidget* {
        menus().mnuConfigure->trigger();
        return s.configure();
    }, CloseBox);
    cycle("Device Information", [&]() -> QWidget* {
        menus().mnuDevInfo->trigger();
        return s.configure();
    }, CloseBox);
    cycle("NMS", [&]() -> QWidget* {
        u().cmdShowNMS->click();
        return ctx().nms;
    }, [](QWidget* w) { static_cast<frmNMS*>(w)->cmdCloseNMSScreen_Click(); });
    cycle("Debug", [&]() -> QWidget* {
        menus().mnuDebug->trigger();
        return ctx().debugScreen;
    }, CloseBox);
    cycle("SSPA Config", [&]() -> QWidget* {
        u().cmdSSPAConfig->click();
        return sspa().config[0];
    }, CloseBox);
    cycle("SSPA Status", [&]() -> QWidget* {
        u().cmdSSPAStatus->click();
        return sspa().status[0];
    }, [](QWidget* w) { static_cast<frmSSPAStatus*>(w)->cmdClose_Click(); });
}

TEST_F(Windows, OutdoorSspaInstallation) {
    startWith(SspaKind::Outdoor);
    cycle("Outdoor SSPA Status", [&]() -> QWidget* {
        w().panels().booster.cmdBst40wDetails->click();
        return sspa().oduStatus[0];
    }, [](QWidget* w) { static_cast<frmOduSSPAStatus*>(w)->cmdClose_Click(); });
}

}  // namespace
