#pragma once
// The main window on the simulated platform as its load leaves it before the unit screen is
// built: the diagram shifted, its geometry recorded, nobody logged in; with the frame window's
// menus and the configuration dialog that the access rules reach.

#include "app/frmMDI.h"
#include "app/frmMain.h"
#include "config/frmConfigure.h"
#include "core/Context.h"
#include "core/FrameMenus.h"
#include "core/MainState.h"
#include "layout/geometry.h"
#include "layout/screenaccess.h"
#include "layout/unitscreen.h"
#include "support/ShippedTables.h"
#include "support/SimPlatform.h"

#include <gtest/gtest.h>

#include <QFrame>
#include <QLabel>
#include <QString>
#include <QStringList>
#include <QWidget>

namespace vmc::test {

enum class Level { None, User, Maintenance };

// One control across the columns of a matrix: for each column three marks, for no login, user
// login and maintenance login; "x" shown, "." hidden. Columns are separated by blanks.
struct MarkRow {
    const char* control;
    const char* marks;
};

// The mark of a row for a column and a level; '?' when the row is malformed (which fails).
inline char MarkOf(const MarkRow& r, size_t column, size_t columns, Level level) {
    const QStringList cells = QString::fromLatin1(r.marks).split(QLatin1Char(' '), Qt::SkipEmptyParts);
    EXPECT_EQ(size_t(cells.size()), columns) << r.control;
    if (column >= size_t(cells.size()) || cells[qsizetype(column)].size() != 3) return '?';
    return cells[qsizetype(column)][static_cast<int>(level)].toLatin1();
}

class UnitScreenRig : public ::testing::Test {
protected:
    UnitScreenRig() {
        ShipLookupTables(p);
        Context& c = w.ctx();
        c.menus = &mdi.menus();
        c.frameForm = &mdi;
        ShiftTaggedControls(w.panels().unit.picODUFrame, 300);
        RecordLoadGeometry(c);
        ScreenAccess(c, false, false);
        st().Dest_Address_ID = QStringLiteral("001");
        st().Default_DestID = QStringLiteral("001");
    }

    MainState& st() { return w.st(); }
    Context& ctx() { return w.ctx(); }
    UnitScreenPanel& u() { return w.panels().unit; }
    RcuPanel& rcu() { return w.panels().rcu; }
    BoosterPanel& booster() { return w.panels().booster; }

    void login(Level l) { ScreenAccess(ctx(), l == Level::Maintenance, l != Level::None); }
    void build(bool rcuScreen = false) { Config_DeviceScreen(ctx(), st().mstrDeviceProtocolType, rcuScreen); }

    // The one control of that name anywhere on the window or the dialog.
    QWidget* ctl(const QString& name) {
        QWidget* c = w.findChild<QWidget*>(name);
        if (!c) c = cfg.findChild<QWidget*>(name);
        EXPECT_NE(c, nullptr) << name.toStdString();
        return c;
    }
    // Shown as far as the window's own settings go (the window itself need not be on screen).
    bool shown(const QString& name) {
        QWidget* c = ctl(name);
        return c && !c->isHidden();
    }

    // Every control of the matrix as its column says for the level.
    template <size_t N>
    void expectMarks(const MarkRow (&matrix)[N], size_t column, size_t columns, Level level, const char* how) {
        for (const MarkRow& r : matrix) {
            const char m = MarkOf(r, column, columns, level);
            EXPECT_NE(m, '?') << r.control;
            EXPECT_EQ(shown(QLatin1String(r.control)), m == 'x')
                << r.control << " at level " << static_cast<int>(level) << " " << how;
        }
    }

    SimPlatform p;
    frmMain w{p};
    frmMDI mdi{w.ctx()};
    frmConfigure cfg{w.ctx()};
};

}  // namespace vmc::test
