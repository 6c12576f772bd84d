#pragma once
// The configuration dialog in the frame with the main window on the simulated platform, loaded
// from a program folder the test fills first. Passwords and login words are drawn at random for
// each rig and their records made at the lowest count a record may carry, so no real value
// appears anywhere.

#include "app/frmMDI.h"
#include "app/frmMain.h"
#include "config/frmConfigure.h"
#include "config/passwordhash.h"
#include "core/Context.h"
#include "core/FrameMenus.h"
#include "core/MainState.h"
#include "core/appinfo.h"
#include "layout/geometry.h"
#include "layout/screenaccess.h"
#include "panels/UnitScreenPanel.h"
#include "support/SimPlatform.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QFrame>
#include <QLineEdit>
#include <QFile>
#include <QRandomGenerator>

#include <memory>
#include <vector>

namespace vmc::test {

constexpr int kTestIterations = kMinPasswordIterations;

// Random letters and digits; upper case only when asked. Mixed texts hold a lower-case letter,
// so their upper-case form differs.
inline QString RandomText(int length, bool upperOnly) {
    const QString upper = QStringLiteral("ABCDEFGHJKLMNPQRSTUVWXYZ23456789");
    const QString mixed = upper + QStringLiteral("abcdefghijkmnpqrstuvwxyz");
    const QString& from = upperOnly ? upper : mixed;
    QString s;
    for (int i = 0; i < length; ++i) s += from[QRandomGenerator::global()->bounded(int(from.size()))];
    if (!upperOnly) s[0] = QChar(char16_t(u'a' + QRandomGenerator::global()->bounded(26)));
    return s;
}

inline QString Record(const QString& text) { return HashPassword(text, kTestIterations); }

inline void WriteFile(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_EQ(f.write(bytes), bytes.size());
}

inline QByteArray ReadFile(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

struct AccessCall {
    bool maintenance;
    bool user;
    bool operator==(const AccessCall&) const = default;
};

class ConfigRig {
public:
    ConfigRig() {
        Context& c = w.ctx();
        c.menus = &mdi.menus();
        c.frameForm = &mdi;
        ShiftTaggedControls(w.panels().unit.picODUFrame, 300);
        RecordLoadGeometry(c);
        ScreenAccess(c, false, false);
        mdi.MDIForm_Load();
        // Every level change is recorded on its way to the screen layout.
        auto layout = c.ScreenAccess;
        c.ScreenAccess = [this, layout](bool m, bool u) {
            access.push_back({m, u});
            layout(m, u);
        };
        c.EstablishingLink = [this](bool enabling, bool replace) { links.push_back({enabling, replace}); };
    }

    // login.cfg with the rig's words and initial password, as the installer writes it.
    QByteArray loginCfg() const {
        return "NMS=" + Record(nms).toLatin1() + "\r\nMAINTENANCE=" + Record(maintenance).toLatin1() +
               "\r\nTEST=" + Record(test).toLatin1() + "\r\nDEMO=" + Record(demo).toLatin1() +
               "\r\nINITIAL=" + Record(initial).toLatin1() + "\r\n";
    }
    void writeLoginCfg() { WriteFile(p.programFile(QStringLiteral("login.cfg")), loginCfg()); }
    void writeWinIni(const QByteArray& bytes) { WriteFile(winIni(), bytes); }
    QString winIni() const { return p.programFile(QStringLiteral("win.ini")); }

    // The dialog as the start-up loads it.
    frmConfigure& load() {
        cfg = std::make_unique<frmConfigure>(w.ctx());
        cfg->hashIterations = kTestIterations;
        cfg->Form_Load();
        return *cfg;
    }

    MainState& st() { return w.st(); }
    Context& ctx() { return w.ctx(); }
    FrameMenus& menus() { return mdi.menus(); }
    bool dialogShown() const { return cfg && !cfg->isHidden() && (!cfg->parentWidget() || !cfg->parentWidget()->isHidden()); }

    // A login through the panel, as the operator types it.
    void login(const QString& entry) {
        cfg->ShowLogin();
        cfg->txtPassword->setText(entry);
        cfg->cmdOKPwd_Click();
    }

    const QString nms = RandomText(9, true);
    const QString maintenance = RandomText(8, true);
    const QString test = RandomText(7, true);
    const QString demo = RandomText(6, true);
    const QString initial = RandomText(8, false);  // room for a trailing blank

    std::vector<AccessCall> access;
    std::vector<std::pair<bool, bool>> links;
    SimPlatform p;
    frmMain w{p};
    frmMDI mdi{w.ctx()};
    std::unique_ptr<frmConfigure> cfg;  // after the frame: it goes first
};

}  // namespace vmc::test
