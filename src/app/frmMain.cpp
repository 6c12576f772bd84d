#include "app/frmMain.h"

#include "app/frmPicture.h"
#include "app/subsystemhandlers.h"
#include "comm/frmDebug.h"
#include "comm/frmNMS.h"
#include "comm/frame.h"
#include "comm/pollcontrols.h"
#include "comm/refresh.h"
#include "comm/scheduler.h"
#include "comm/transceiver.h"
#include "config/login.h"
#include "control/editors.h"
#include "control/gofrxfreq.h"
#include "control/lookuptablecal.h"
#include "control/mainpanels.h"
#include "control/rcucommands.h"
#include "control/setpoints.h"
#include "control/sspadelay.h"
#include "control/switchover.h"
#include "control/unitid.h"
#include "core/access.h"
#include "core/confirm.h"
#include "core/democycles.h"
#include "core/eventlog.h"
#include "core/frmAbout.h"
#include "models/help.h"
#include "core/menucommands.h"
#include "core/settingsfile.h"
#include "core/text.h"
#include "core/twips.h"
#include "core/variant.h"
#include "core/widgets/DropDownCombo.h"
#include "layout/geometry.h"
#include "layout/screenaccess.h"
#include "layout/unitscreen.h"
#include "models/comboentry.h"
#include "models/devicetypes.h"
#include "models/freqstep.h"
#include "panels/PollPanel.h"
#include "sspa/boosterpanel.h"
#include "platform/Platform.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>

#include <optional>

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

// The key code a typed combo's KeyPress handler sees; none for keys that type nothing (arrows,
// Home, End, Delete, Tab, which moves the focus) and for the edit's own shortcuts (select all,
// copy, paste, undo), which go to the edit: a pasted text meets the entry's check on Enter.
std::optional<int16_t> KeyAscii(const QKeyEvent& k) {
    const int key = k.key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter) return kKeyEnter;
    if (k.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) return std::nullopt;
    if (key == Qt::Key_Backspace) return 8;
    if (key == Qt::Key_Tab || key == Qt::Key_Backtab || key == Qt::Key_Delete) return std::nullopt;
    if (k.text().isEmpty()) return std::nullopt;
    const char16_t c = k.text().at(0).unicode();
    return static_cast<int16_t>(c < 256 ? c : '?');  // beyond the code page: refused like a letter
}

}  // namespace

frmMain::frmMain(Platform& p, QWidget* parent) : QWidget(parent), p_(p) {
    setObjectName(QStringLiteral("frmMain"));
    setWindowTitle(QStringLiteral("Veskar M&C Software"));
    setWindowIcon(mainIcon());
    setFixedSize(TwipsToPixels(9840), TwipsToPixels(11040));
    // The frame's own colour, filled here: a lamp or a text that changes then repaints from
    // this window down, not the frame window's title bar and border as well.
    setAutoFillBackground(true);
    ctx_.platform = &p_;
    ctx_.st = &st_;
    ctx_.line = &line_;
    ctx_.lineInUse = [this] { return line_.inUse(); };
    ctx_.repaintMain = [this] { repaint(); };
    ctx_.ShowPicture = [this](QLabel* img, IndicatorPicture pic) {
        if (pictures_) KeepPicture(img, pic, pictures_->of(pic));
    };
    ctx_.mainForm = this;
    WireSubsystemHandlers(ctx_);
    QFont small = font();  // the design's 8-point face; the diagram is laid out for it
    small.setPointSize(8);
    setFont(small);
    BuildMainPanels(panels_, this, p_, ctx_);
    AttachSerialLine(ctx_);  // port events and the pacing timer's ticks
    ctx_.setStatusText = [this](const QString& text) { SetStatusText(panels_.comm, text); };
    ctx_.showStatus = [this](bool visible) { ShowStatus(panels_.comm, visible); };
    // The transceiver's traffic lines go to the traffic monitor.
    ctx_.TraceToDebugScreen = [this](const QString& line) { vmc::TraceToDebugScreen(ctx_, line); };
    ctx_.HexMsg = [this] { return DebugHexMsg(ctx_); };
    ctx_.GetHexMsg = [](const QString& msg) { return vmc::GetHexMsg(msg); };
    // An option's Click runs also when code selects it, as the step handler expects.
    connect(panels_.unit.optFreqStep_1, &QRadioButton::toggled, this, [this](bool on) {
        if (on) optFreqStep_1_Click();
    });
    connect(panels_.unit.optFreqStep_125, &QRadioButton::toggled, this, [this](bool on) {
        if (on) optFreqStep_125_Click();
    });
    connectUnitScreen();
    connectRcuScreen();
    wirePolling();
}

void frmMain::wirePolling() {
    ctx_.RefreshStatus = [this] { vmc::RefreshStatus(ctx_); };
    ctx_.EstablishingLink = [this](bool enabling, bool failed) { vmc::EstablishingLink(ctx_, enabling, failed); };
    PollPanel& poll = panels_.poll;
    poll.tmrStatusPollTimer->setHandler([this] { tmrStatusPollTimer_Timer(); });
    poll.tmrUserScrollTime_B4_StatusPollTimer->setHandler([this] { tmrUserScrollTime_B4_StatusPollTimer_Timer(); });
    // The Click runs also when code changes the box (SetAutoPollingBox runs it itself).
    connect(panels_.comm.chkAutoPollingEnable, &QCheckBox::toggled, this, [this] { chkAutoPollingEnable_Click(); });
    connect(poll.cmdRefreshAll, &QPushButton::clicked, this, [this] { cmdRefreshAll_Click(); });
    connect(poll.cmdEstablishLink, &QPushButton::clicked, this, [this] { cmdEstablishLink_Click(); });
    connect(panels_.rcu.CmdEstablish_Link, &QPushButton::clicked, this, [this] { CmdEstablish_Link_Click(); });
    connect(poll.cmbPolling, &QComboBox::activated, this, [this] { cmbPolling_click(); });
    connect(poll.cmbPolling->lineEdit(), &QLineEdit::textEdited, this, [this] { cmbPolling_Change(); });
}

// The RCU screen's buttons send; they, the unit labels and "Close" rebuild the screen or start
// exchanges, so each goes through the line.
void frmMain::connectRcuScreen() {
    const RcuPanel& r = panels_.rcu;
    const std::pair<QRadioButton*, void (*)(Context&)> options[] = {
        {r.Opt_AutoMan_Mode_A, &vmc::Opt_AutoMan_Mode_A_Click}, {r.Opt_AutoMan_Mode_M, &vmc::Opt_AutoMan_Mode_M_Click},
        {r.Opt_TxATxB_A, &vmc::Opt_TxATxB_A_Click},             {r.Opt_TxATxB_B, &vmc::Opt_TxATxB_B_Click},
        {r.Opt_RxARxB_A, &vmc::Opt_RxARxB_A_Click},             {r.Opt_RxARxB_B, &vmc::Opt_RxARxB_B_Click},
    };
    for (const auto& [button, handler] : options)
        connect(button, &QRadioButton::clicked, this, [this, handler = handler] { onLine([this, handler] { handler(ctx_); }); });
    connect(r.cmdActvRCUMon, &QPushButton::clicked, this, [this] { onLine([this] { vmc::cmdActvRCUMon_Click(ctx_); }); });
    connect(panels_.unit.cmdCloseODUScreen, &QPushButton::clicked, this,
            [this] { onLine([this] { vmc::cmdCloseODUScreen_Click(ctx_); }); });
    panels_.comm.LblActivate_ODU_A->installEventFilter(this);
    panels_.comm.LblActivate_ODU_B->installEventFilter(this);
}

void frmMain::LblActivate_ODU_A_Click() {
    onLine([this] { vmc::Activate_ODU_Screen(ctx_, 0); });
}
void frmMain::LblActivate_ODU_B_Click() {
    onLine([this] { vmc::Activate_ODU_Screen(ctx_, 1); });
}

void frmMain::connectUnitScreen() {
    UnitScreenPanel& u = panels_.unit;
    // The toggles send nothing and run at once; the commits run on the operator's pick, never
    // on a change made by code, and go through the line like every sender.
    connect(u.cmdTxFreq, &QPushButton::clicked, this, [this] { vmc::cmdTxFreq_Click(ctx_); });
    connect(u.cmdUCGainSet, &QPushButton::clicked, this, [this] { vmc::cmdUCGainSet_Click(ctx_); });
    // A GOF unit's receive button sends on its second press on the internal reference.
    connect(u.cmdRxFreq, &QPushButton::clicked, this, [this] {
        if (st_.mstrDeviceProtocolType == vmc::DeviceType::GOF && vmc::GofRxFreqPressSends(ctx_))
            onLine([this] { vmc::cmdRxFreq_Click(ctx_); });
        else
            vmc::cmdRxFreq_Click(ctx_);
    });
    connect(u.txtbxRxFreq, &QLineEdit::textEdited, this, [this] { vmc::txtbxRxFreq_Change(ctx_); });
    u.txtbxRxFreq->installEventFilter(this);
    connect(u.cmdSetDeviceID, &QPushButton::clicked, this, [this] { vmc::cmdSetDeviceID_Click(ctx_); });
    connect(u.cmbSetDeviceID, &QComboBox::activated, this, [this] { onLine([this] { vmc::cmbSetDeviceID_Click(ctx_); }); });
    connect(panels_.rcu.cmdInit_ODU_AB_Addrs, &QPushButton::clicked, this,
            [this] { onLine([this] { vmc::cmdInit_ODU_AB_Addrs_Click(ctx_); }); });
    connect(u.cmdDCGainSet, &QPushButton::clicked, this, [this] { vmc::cmdDCGainSet_Click(ctx_); });
    connect(u.cmdRxFqBd, &QPushButton::clicked, this, [this] { vmc::cmdRxFqBd_Click(ctx_); });
    connect(u.cmdSSPA, &QPushButton::clicked, this, [this] { vmc::cmdSSPA_Click(ctx_); });
    connect(u.CmdIFFreq_Set, &QPushButton::clicked, this, [this] { vmc::CmdIFFreq_Set_Click(ctx_); });
    connect(u.cmdFreqRef, &QPushButton::clicked, this, [this] { vmc::cmdFreqRef_Click(ctx_); });
    connect(u.cmdTxAdvance, &QPushButton::clicked, this, [this] { vmc::cmdTxAdvance_Click(ctx_); });
    connect(u.cmdRxAdvance, &QPushButton::clicked, this, [this] { vmc::cmdRxAdvance_Click(ctx_); });
    connect(u.cmbTxFreqSet, &QComboBox::activated, this, [this] { onLine([this] { vmc::cmbTxFreqset_Click(ctx_); }); });
    connect(u.cmbRxFreqSet, &QComboBox::activated, this, [this] { onLine([this] { vmc::cmbRxFreqset_Click(ctx_); }); });
    connect(u.cmbUCAttn, &QComboBox::activated, this, [this] { onLine([this] { vmc::cmbUCattn_Click(ctx_); }); });
    connect(u.cmbDCAttn, &QComboBox::activated, this, [this] { onLine([this] { vmc::cmbDCattn_Click(ctx_); }); });
    connect(u.cmbRxFreqBand, &QComboBox::activated, this, [this] { onLine([this] { vmc::cmbRxFreqBand_Click(ctx_); }); });
    connect(u.cmbIF, &QComboBox::activated, this, [this] { onLine([this] { vmc::cmbIF_Click(ctx_); }); });
    connect(u.cmbFreqRef, &QComboBox::activated, this, [this] { onLine([this] { vmc::cmbFreqRef_Click(ctx_); }); });
    connect(u.cmbSSPA, &QComboBox::activated, this, [this] { onLine([this] { vmc::cmbSSPA_Click(ctx_); }); });
    static_cast<DropDownCombo*>(u.cmbRxFreqBand)->setDropDownHandler([this] { vmc::cmbRxFreqBand_DropDown(ctx_); });
    u.tmrSSPADelayTxOnTimer->setHandler([this] { onLine([this] { vmc::tmrSSPADelayTxOnTimer_Timer(ctx_); }); });
    typedCombos_ = {{{u.cmbTxFreqSet, vmc::cmbTxFreqSet_KeyPress, vmc::cmbTxFreqSet_LostFocus},
                     {u.cmbRxFreqSet, vmc::cmbRxFreqSet_KeyPress, vmc::cmbRxFreqSet_LostFocus},
                     {u.cmbUCAttn, vmc::cmbUCAttn_KeyPress, vmc::cmbUCAttn_LostFocus},
                     {u.cmbDCAttn, vmc::cmbDCAttn_KeyPress, vmc::cmbDCAttn_LostFocus}}};
    for (const TypedCombo& t : typedCombos_) t.combo->installEventFilter(this);
    connect(u.cmdShowNMS, &QPushButton::clicked, this, [this] { cmdShowNMS_Click(); });
    connect(u.cmdCalIFInLookUpTable, &QPushButton::clicked, this, [this] { cmdCalIFInLookUpTable_Click(); });
    connect(u.cmdCalRFOutLookUpTable, &QPushButton::clicked, this, [this] { cmdCalRFOutLookUpTable_Click(); });
    u.lblSSPALabel->installEventFilter(this);
    u.lblLNA->installEventFilter(this);
    // The booster frames: the mute choice on the operator's pick; the alarm box on every change,
    // whose Click does nothing while code sets the box.
    BoosterPanel& b = panels_.booster;
    connect(u.cmbSSPAMute, &QComboBox::activated, this, [this] { onLine([this] { vmc::cmbSSPAMute_Click(ctx_); }); });
    connect(b.chkRFThrshldEnable, &QCheckBox::toggled, this, [this] {
        if (!st_.mbSettingRFThrshldChk) onLine([this] { vmc::chkRFThrshldEnable_Click(ctx_); });
    });
    connect(b.cmdBstr_RFThrshld_Set, &QPushButton::clicked, this,
            [this] { onLine([this] { vmc::cmdBstr_RFThrshld_Set_Click(ctx_); }); });
    connect(b.cmdBstrGainSet, &QPushButton::clicked, this, [this] { vmc::cmdBstrGainSet_Click(ctx_); });
}

// A typed combo's keys go to its KeyPress handler, which may refuse them; Enter, and the focus
// moving to another control of the window, may commit, so they go through the line. The focus
// lost to a box (or while an entry is being checked or sent) or to the combo's own list is no
// leaving.
bool frmMain::typedComboEvent(const TypedCombo& t, QEvent* e) {
    if (e->type() == QEvent::KeyPress) {
        auto key = KeyAscii(*static_cast<QKeyEvent*>(e));
        if (!key) return false;
        if (*key == kKeyEnter) {
            onLine([this, press = t.keyPress] {
                int16_t enter = kKeyEnter;
                press(ctx_, enter);
            });
            return true;
        }
        t.keyPress(ctx_, *key);
        return *key == 0;
    }
    if (e->type() == QEvent::FocusOut) {
        // Judged when it happens: a focus loss kept for later must not be one a box caused.
        const Qt::FocusReason why = static_cast<QFocusEvent*>(e)->reason();
        if (why != Qt::ActiveWindowFocusReason && why != Qt::PopupFocusReason && !st_.mbSetPointEntryBusy)
            onLine([this, lost = t.lostFocus] { lost(ctx_); });
    }
    return false;
}

// The receive box of a GOF unit: its filter sees each typed key first; a refused key never
// reaches the box. Enter is the button's press, which may send. Shortcuts (a paste) pass to the
// box, whose edit is then held to the same rules.
bool frmMain::rxFreqBoxEvent(QEvent* e) {
    if (e->type() != QEvent::KeyPress || st_.mstrDeviceProtocolType != vmc::DeviceType::GOF) return false;
    const auto& k = *static_cast<QKeyEvent*>(e);
    if (k.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) return false;
    auto key = KeyAscii(k);
    if (!key) return false;
    if (*key == kKeyEnter) {
        onLine([this] {
            int16_t enter = kKeyEnter;
            vmc::txtbxRxFreq_KeyPress(ctx_, enter);
        });
        return true;
    }
    vmc::txtbxRxFreq_KeyPress(ctx_, *key);
    return *key == 0;
}

bool frmMain::eventFilter(QObject* watched, QEvent* e) {
    if (watched == panels_.unit.txtbxRxFreq && rxFreqBoxEvent(e)) return true;
    for (const TypedCombo& t : typedCombos_)
        if (watched == t.combo && typedComboEvent(t, e)) return true;
    if (e->type() == QEvent::MouseButtonRelease && static_cast<QMouseEvent*>(e)->button() == Qt::LeftButton) {
        if (watched == panels_.unit.lblSSPALabel) lblSSPALabel_Click();
        if (watched == panels_.unit.lblLNA) lblLNA_Click();
        if (watched == panels_.comm.LblActivate_ODU_A) LblActivate_ODU_A_Click();
        if (watched == panels_.comm.LblActivate_ODU_B) LblActivate_ODU_B_Click();
    }
    return QWidget::eventFilter(watched, e);
}

frmMain::~frmMain() {
    p_.serialPort().setHandler({});  // the port outlives the window
    // The child windows that reach the state through the context go before it.
    for (QWidget* w : {static_cast<QWidget*>(ctx_.debugScreen), static_cast<QWidget*>(ctx_.nms)}) {
        if (!w) continue;
        auto* sub = qobject_cast<QMdiSubWindow*>(w->parentWidget());
        delete (sub ? static_cast<QWidget*>(sub) : w);
    }
    delete about_;
}

void frmMain::resizeEvent(QResizeEvent* e) {
    QWidget::resizeEvent(e);
    Form_Resize(ctx_);
}

void frmMain::Form_Unload(bool& Cancel) {
    st_.mnLastConfirmAnswer = Confirm_link(ctx_, 17);
    if (!st_.mnLastConfirmAnswer) {
        Cancel = true;
        return;
    }
    EndRun();
}

// A SIGTERM or SIGHUP ends the program as the confirmed Exit does; nobody is there to answer a
// question.
void frmMain::EndWithoutAsking() { EndRun(); }

void frmMain::EndRun() {
    Save_ConfigFile(ctx_, false);
    if (p_.serialPort().isOpen()) p_.serialPort().close();
    panels_.poll.tmrStatusPollTimer->setEnabled(false);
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

// Every handler that sends a set-point or configuration command, changes a setting or
// calibrates begins with RequireAccess and does nothing when it is refused (core/access.h):
// the screen layout only hides controls, it does not guard what is behind them. The step
// options check inside the step change, which code runs too when it selects an option.

void frmMain::optFreqStep_1_Click() { vmc::optFreqStep_1_Click(ctx_); }
void frmMain::optFreqStep_125_Click() { vmc::optFreqStep_125_Click(ctx_); }

void frmMain::mnuViewLog_Click() { vmc::mnuViewLog_Click(ctx_); }
void frmMain::mnuClearLogFile_Click() { vmc::mnuClearLogFile_Click(ctx_); }

// Every operator may set the log's retention period, as every operator sees its menu item.
void frmMain::mnuLogRetainingDays_Click() { vmc::mnuLogRetainingDays_Click(ctx_); }

void frmMain::mnuConfigure_Click() {
    if (!RequireAccess(ctx_, AccessLevel::User)) return;
    vmc::mnuConfigure_Click(ctx_);
}
void frmMain::mnuDevInfo_Click() { vmc::mnuDevInfo_Click(ctx_); }
void frmMain::mnuIFCal_Click() { cmdCalIFInLookUpTable_Click(); }
void frmMain::mnuRFCal_Click() { cmdCalRFOutLookUpTable_Click(); }
void frmMain::mnuUsage_Click() { vmc::mnuUsage_Click(ctx_); }
void frmMain::mnuAbout_Click() { about_ = vmc::mnuAbout_Click(about_); }

void frmMain::mnuLogin_Click() { vmc::mnuLogin_Click(ctx_); }

// The modem window dials out and hangs up on the program's serial line: a user's tool that also
// needs the dial-up right. The button shows only with it, but a hidden button can still be
// clicked.
void frmMain::cmdShowNMS_Click() {
    if (!RequireAccess(ctx_, AccessLevel::User) || !ctx_.st->C_blnEnableNMS) return;
    vmc::cmdShowNMS_Click(ctx_);
}
// The calibrations poll the unit at every point: they wait for the exchange in progress.
void frmMain::cmdCalIFInLookUpTable_Click() {
    onLine([this] {
        if (!RequireAccess(ctx_, AccessLevel::User)) return;
        vmc::cmdCalIFInLookUpTable_Click(ctx_);
    });
}
void frmMain::cmdCalRFOutLookUpTable_Click() {
    onLine([this] {
        if (!RequireAccess(ctx_, AccessLevel::User)) return;
        vmc::cmdCalRFOutLookUpTable_Click(ctx_);
    });
}

void frmMain::lblSSPALabel_Click() {
    if (const auto pic = vmc::lblSSPALabel_Click(ctx_)) ctx_.ShowPicture(panels_.unit.imgSSPA, *pic);
}

void frmMain::lblLNA_Click() {
    if (const auto pic = vmc::lblLNA_Click(ctx_)) ctx_.ShowPicture(panels_.unit.ImgLNB, *pic);
}

// The handlers that may start an exchange (or change what the exchange in progress relies on,
// as starting link establishment does) go through the line queue.
void frmMain::tmrStatusPollTimer_Timer() { OnPollTimerTick(ctx_); }
void frmMain::tmrUserScrollTime_B4_StatusPollTimer_Timer() { vmc::tmrUserScrollTime_B4_StatusPollTimer_Timer(ctx_); }
void frmMain::chkAutoPollingEnable_Click() { vmc::chkAutoPollingEnable_Click(ctx_); }
void frmMain::cmdRefreshAll_Click() {
    onLine([this] { vmc::cmdRefreshAll_Click(ctx_); });
}
void frmMain::cmdEstablishLink_Click() {
    onLine([this] { vmc::cmdEstablishLink_Click(ctx_); });
}
void frmMain::CmdEstablish_Link_Click() {
    onLine([this] { vmc::CmdEstablish_Link_Click(ctx_); });
}
void frmMain::cmbPolling_click() {
    onLine([this] { vmc::cmbPolling_click(ctx_); });
}
void frmMain::cmbPolling_Change() {
    onLine([this] { vmc::cmbPolling_Change(ctx_); });
}

}  // namespace vmc
