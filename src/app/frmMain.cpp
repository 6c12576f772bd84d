#include "app/frmMain.h"

#include "core/access.h"
#include "core/confirm.h"
#include "core/eventlog.h"
#include "core/settingsfile.h"
#include "core/twips.h"
#include "core/variant.h"
#include "models/geometry.h"
#include "models/screenaccess.h"
#include "models/unitscreen.h"
#include "platform/Platform.h"

#include <QCloseEvent>
#include <QLineEdit>
#include <QPainter>

namespace vmc {

namespace {

QIcon mainIcon() {
    QPixmap pm(32, 32);
    pm.fill(Qt::transparent);
    QPainter g(&pm);
    g.setRenderHint(QPainter::Antialiasing);
    g.setPen(QPen(QColor(0, 0, 128), 2));
    g.setBrush(QColor(200, 220, 255));
    g.drawEllipse(QRectF(3, 9, 20, 20));  // dish
    g.drawLine(QPointF(13, 19), QPointF(27, 5));  // feed arm
    g.setBrush(QColor(0, 0, 128));
    g.drawEllipse(QRectF(24, 2, 6, 6));
    return QIcon(pm);
}

}  // namespace

frmMain::frmMain(Platform& p, QWidget* parent) : QWidget(parent), p_(p) {
    setObjectName(QStringLiteral("frmMain"));
    setWindowTitle(QStringLiteral("Veskar M&C Software"));
    setWindowIcon(mainIcon());
    setFixedSize(TwipsToPixels(9840), TwipsToPixels(11040));
    ctx_.platform = &p_;
    ctx_.st = &st_;
    ctx_.repaintMain = [this] { repaint(); };
    ctx_.mainForm = this;
    QFont small = font();  // the design's 8-point face; the diagram is laid out for it
    small.setPointSize(8);
    setFont(small);
    BuildMainPanels(panels_, this, p_, ctx_);
}

void frmMain::Form_Load() {
    // The diagram moves right of the IF side once; the layout later puts back what it finds now.
    ShiftTaggedControls(panels_.unit.picODUFrame, 300);
    RecordLoadGeometry(ctx_);
    st_.mbConfigMode = false;

    st_.F_strMainConfigFile = p_.programFile(QStringLiteral("config.txt"));
    st_.mstrLogFilePath = p_.programFile(QStringLiteral("Logfile.txt"));
    st_.mstrLogViewFilePath = p_.programFile(QStringLiteral("Logfile1.txt"));

    // Nobody is logged in yet.
    ScreenAccess(ctx_, false, false);

    Read_ConfigFile(ctx_);
    st_.Dest_Address_ID = st_.Default_DestID;
    panels_.unit.txtDeviceID->setText(VarText(st_.Default_DestID));
    // Until the Auto Polling box arrives, field 12 sets the switch itself.
    st_.F_blnStatusPoll_Auto = st_.F_strStatusPoll_Auto == QLatin1String("1");
    NormaliseConfigBooleans(st_);
    st_.mnStatusPollInterval = 2000;  // the stored interval has no effect

    Log1(ctx_, LogTestStartupText());
    Log1(ctx_, LogStartupBanner());
    Config_DeviceScreen(ctx_, st_.mstrDeviceProtocolType, st_.mbRCUScreenShown);
    Delete_log(ctx_);

    SizeRcuFrameToDiagram(ctx_);
    Fit_FormToFrames(ctx_);
}

void frmMain::resizeEvent(QResizeEvent* e) {
    QWidget::resizeEvent(e);
    Form_Resize(ctx_);
}

void frmMain::Form_Unload(bool& Cancel) {
    if (!Confirm_link(ctx_, 17)) {
        Cancel = true;
        return;
    }
    Save_ConfigFile(ctx_, false);
    Log1(ctx_, LogExitBanner());
    p_.endProgram();
}

void frmMain::closeEvent(QCloseEvent* e) {
    if (p_.programEnded()) {
        e->accept();
        return;
    }
    bool cancel = false;
    Form_Unload(cancel);
    if (cancel)
        e->ignore();
    else
        e->accept();
}

void frmMain::mnuExit_Click() {
    bool cancel = false;
    Form_Unload(cancel);
}

// Every handler that sends a set-point or configuration command, changes a setting or
// calibrates begins with RequireAccess and does nothing when it is refused (core/access.h):
// the screen layout only hides controls, it does not guard what is behind them.

void frmMain::mnuViewLog_Click() { vmc::mnuViewLog_Click(ctx_); }
void frmMain::mnuClearLogFile_Click() { vmc::mnuClearLogFile_Click(ctx_); }

// The retention period is a setting of the settings file; its menu item stays in sight without
// a login, so a refusal says why.
void frmMain::mnuLogRetainingDays_Click() {
    if (!RequireAccess(ctx_, AccessLevel::User, Refusal::Tell)) return;
    vmc::mnuLogRetainingDays_Click(ctx_);
}

// The configuration dialog and the calibrations arrive with their features; the check is
// already in place.
void frmMain::mnuConfigure_Click() {
    if (!RequireAccess(ctx_, AccessLevel::User)) return;
}
void frmMain::mnuIFCal_Click() {
    if (!RequireAccess(ctx_, AccessLevel::User)) return;
}
void frmMain::mnuRFCal_Click() {
    if (!RequireAccess(ctx_, AccessLevel::User)) return;
}

// The remaining commands arrive with the menu and configuration features.
void frmMain::mnuLogin_Click() {}
void frmMain::mnuUsage_Click() {}
void frmMain::mnuDevInfo_Click() {}
void frmMain::mnuAbout_Click() {}

}  // namespace vmc
