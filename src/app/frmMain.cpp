#include "app/frmMain.h"

#include "comm/PollPanel.h"
#include "comm/pollcontrols.h"
#include "comm/pollplans.h"
#include "comm/refresh.h"
#include "comm/scheduler.h"
#include "comm/transceiver.h"
#include "config/loginmenus.h"
#include "core/confirm.h"
#include "core/eventlog.h"
#include "core/settingsfile.h"
#include "core/twips.h"
#include "core/variant.h"
#include "models/devicetypes.h"
#include "platform/Platform.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>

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
    AttachSerialLine(ctx_);  // port events and the pacing timer's ticks
    ctx_.setStatusText = [this](const QString& text) { SetStatusText(panels_.comm, text); };
    ctx_.showStatus = [this](bool visible) { ShowStatus(panels_.comm, visible); };
    // TEMPORARY stand-in for the reply dispatcher: it records what it was handed.
    ctx_.ProcessRecvMsg = [this](const QByteArray& sent) {
        const bool bytes = st_.mstrDeviceProtocolType == QLatin1String("CKWF") && !st_.mbSSPAProtocolMode;
        dispatched_.push_back({sent, bytes ? st_.mabRxBytes : st_.mstrRxMsg});
        if (dispatched_.size() > kMaxDispatched) dispatched_.pop_front();
    };
    ctx_.RefreshStatus = [this] { vmc::RefreshStatus(ctx_); };
    wirePolling();
}

void frmMain::wirePolling() {
    PollPanel& poll = panels_.poll;
    poll.tmrStatusPollTimer->setHandler([this] { tmrStatusPollTimer_Timer(); });
    poll.tmrUserScrollTime_B4_StatusPollTimer->setHandler([this] { tmrUserScrollTime_B4_StatusPollTimer_Timer(); });
    connect(panels_.comm.chkAutoPollingEnable, &QCheckBox::clicked, this, [this] { chkAutoPollingEnable_Click(); });
    connect(poll.cmdRefreshAll, &QPushButton::clicked, this, [this] { cmdRefreshAll_Click(); });
    connect(poll.cmdEstablishLink, &QPushButton::clicked, this, [this] { cmdEstablishLink_Click(); });
    connect(panels_.rcu.CmdEstablish_Link, &QPushButton::clicked, this, [this] { CmdEstablish_Link_Click(); });
    connect(poll.cmbPolling, &QComboBox::activated, this, [this] { cmbPolling_click(); });
    connect(poll.cmbPolling->lineEdit(), &QLineEdit::textEdited, this, [this] { cmbPolling_Change(); });
}

frmMain::~frmMain() {
    p_.serialPort().setHandler({});  // the port outlives the window
}

void frmMain::Form_Load() {
    st_.F_strMainConfigFile = p_.programFile(QStringLiteral("config.txt"));
    st_.mstrLogFilePath = p_.programFile(QStringLiteral("Logfile.txt"));
    st_.mstrLogViewFilePath = p_.programFile(QStringLiteral("Logfile1.txt"));

    InitPollPlans(st_);

    Read_ConfigFile(ctx_);
    st_.Dest_Address_ID = st_.Default_DestID;
    SetAutoPollingBox(ctx_, st_.F_strStatusPoll_Auto == QLatin1String("1"));
    StopPollTimer(ctx_);
    NormaliseConfigBooleans(st_);
    st_.mnStatusPollInterval = 2000;  // the stored interval has no effect

    Log1(ctx_, LogTestStartupText());
    Log1(ctx_, LogStartupBanner());
    Delete_log(ctx_);

    // The access rules are applied at the end of the load; nobody is logged in yet.
    ShowLoginMenus(ctx_, false);

    // TEMPORARY until the unit screen is built here: it sets the family's entry in the plans.
    st_.mnCurrentDeviceIndex = DeviceIndexForType(st_.mstrDeviceProtocolType);
    EstablishingLink(ctx_, true, false);
}

void frmMain::Form_Unload(bool& Cancel) {
    if (!Confirm_link(ctx_, 17)) {
        Cancel = true;
        return;
    }
    Save_ConfigFile(ctx_, false);
    StopPollTimer(ctx_);
    panels_.poll.tmrUserScrollTime_B4_StatusPollTimer->setEnabled(false);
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

void frmMain::mnuViewLog_Click() { vmc::mnuViewLog_Click(ctx_); }
void frmMain::mnuClearLogFile_Click() { vmc::mnuClearLogFile_Click(ctx_); }
void frmMain::mnuLogRetainingDays_Click() { vmc::mnuLogRetainingDays_Click(ctx_); }

// The remaining commands arrive with the menu and configuration features.
void frmMain::mnuConfigure_Click() {}
void frmMain::mnuIFCal_Click() {}
void frmMain::mnuRFCal_Click() {}
void frmMain::mnuLogin_Click() {}
void frmMain::mnuUsage_Click() {}
void frmMain::mnuDevInfo_Click() {}
void frmMain::mnuAbout_Click() {}

void frmMain::tmrStatusPollTimer_Timer() { vmc::tmrStatusPollTimer_Timer(ctx_); }
void frmMain::tmrUserScrollTime_B4_StatusPollTimer_Timer() { vmc::tmrUserScrollTime_B4_StatusPollTimer_Timer(ctx_); }
void frmMain::chkAutoPollingEnable_Click() { vmc::chkAutoPollingEnable_Click(ctx_); }
void frmMain::cmdRefreshAll_Click() { vmc::cmdRefreshAll_Click(ctx_); }
void frmMain::cmdEstablishLink_Click() { vmc::cmdEstablishLink_Click(ctx_); }
void frmMain::CmdEstablish_Link_Click() { vmc::CmdEstablish_Link_Click(ctx_); }
void frmMain::cmbPolling_click() { vmc::cmbPolling_click(ctx_); }
void frmMain::cmbPolling_Change() { vmc::cmbPolling_Change(ctx_); }

}  // namespace vmc
