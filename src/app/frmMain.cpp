#include "app/frmMain.h"

#include "config/loginmenus.h"
#include "core/confirm.h"
#include "core/twips.h"
#include "platform/Platform.h"

#include <QCloseEvent>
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
    QFont small = font();  // the design's 8-point face; the diagram is laid out for it
    small.setPointSize(8);
    setFont(small);
    BuildMainPanels(panels_, this, p_, ctx_);
}

void frmMain::Form_Load() {
    // The access rules are applied at the end of the load; nobody is logged in yet.
    ShowLoginMenus(ctx_, false);
}

void frmMain::Form_Unload(bool& Cancel) {
    if (!Confirm_link(ctx_, 17)) {
        Cancel = true;
        return;
    }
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

// The remaining commands arrive with the menu, log and configuration features.
void frmMain::mnuViewLog_Click() {}
void frmMain::mnuClearLogFile_Click() {}
void frmMain::mnuConfigure_Click() {}
void frmMain::mnuLogRetainingDays_Click() {}
void frmMain::mnuIFCal_Click() {}
void frmMain::mnuRFCal_Click() {}
void frmMain::mnuLogin_Click() {}
void frmMain::mnuUsage_Click() {}
void frmMain::mnuDevInfo_Click() {}
void frmMain::mnuAbout_Click() {}

}  // namespace vmc
