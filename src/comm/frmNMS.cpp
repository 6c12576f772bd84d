/*
 * Dials a remote station through a modem on the serial port, waits for its CONNECT and hangs up
 * again. Dial stays in its own waiting loop, but the pauses handle events, so clicks arrive while
 * it runs: dialling_ keeps a second dial out, and mbHangUpRequested lets HangUp end the wait.
 * F_blnDialUpModem_InProcess in the shared state is set on connection and cleared by a failed dial
 * or a hang-up. Closing the window only hides it, so a call outlives it, and cmdShowNMS_Click
 * brings the same window back.
 */
#include "comm/frmNMS.h"
#include "core/widgets/framechild.h"

#include "comm/serialline.h"
#include "core/Context.h"
#include "core/MainState.h"
#include "core/delay.h"
#include "core/text.h"
#include "core/twips.h"
#include "core/widgets/fittext.h"
#include "panels/CommPanel.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>

#include <algorithm>
#include <cmath>

namespace vmc {

namespace {

constexpr double kCommandPause = 0.8;  // seconds the modem gets for each set-up command
constexpr double kPeriod = 10;         // seconds between looks for the modem's CONNECT
constexpr double kDrainLimit = 2;      // seconds the hang-up text may take to leave the port

// The dial button's caption is also its state: cmdDialRemote_Click compares it with this text to
// choose between dialling and hanging up. Captions set elsewhere must use these two constants.
const QString kDialNow = QStringLiteral("Dial Now");
const QString kHangUp = QStringLiteral("Hang Up");

// Takes the rectangle in twips and returns the widget, so that creating, naming and placing it fit
// in one assignment.
template <typename W>
W* named(W* w, const char* name, const QRect& twips) {
    w->setObjectName(QString::fromLatin1(name));
    w->setGeometry(TwipsRect(twips.x(), twips.y(), twips.width(), twips.height()));
    return w;
}

}  // namespace

bool IsDialString(const QString& s) {
    static const QString allowed = QStringLiteral("0123456789 *#,WPT!@");
    bool any = false;
    for (const QChar c : s) {
        if (!allowed.contains(c)) return false;
        // Blanks are allowed but do not count as content: "T 123,45" passes, while an empty or
        // blank text does not. Lower-case letters are refused as well.
        if (c != QLatin1Char(' ')) any = true;
    }
    return any;
}

frmNMS::frmNMS(Context& ctx, QWidget* parent) : QWidget(parent), ctx_(ctx) {
    setObjectName(QStringLiteral("frmNMS"));
    setWindowTitle(QStringLiteral("Veskar NMS"));
    setFixedSize(TwipsToPixels(4680), TwipsToPixels(3195));

    frmDialupSetup = named(new QGroupBox(QStringLiteral("Dialup Setup"), this), "frmDialupSetup", {120, 60, 4425, 1815});
    lblDialupMaxWait =
        named(new QLabel(QStringLiteral("MaxWait(Sec):"), frmDialupSetup), "lblDialupMaxWait", {120, 330, 1215, 255});
    // The list lies under the locked box, which leaves only its arrow free.
    cmbDialupMaxWait = named(new QComboBox(frmDialupSetup), "cmbDialupMaxWait", {1440, 270, 1095, 315});
    txtDialupMaxWait = named(new QLineEdit(frmDialupSetup), "txtDialupMaxWait", {1440, 270, 795, 315});
    txtDialupMaxWait->setReadOnly(true);
    txtDialupMaxWait->raise();
    lblRemotePhone =
        named(new QLabel(QStringLiteral("RemotePhone:"), frmDialupSetup), "lblRemotePhone", {120, 750, 1215, 255});
    txtRemotePhone = named(new QLineEdit(frmDialupSetup), "txtRemotePhone", {1440, 690, 2835, 315});
    lblRemotePhoneDelayDesc =
        named(new QLabel(frmDialupSetup), "lblRemotePhoneDelayDesc", {1440, 1065, 2835, 690});

    lblDialUpStatus = named(new QLabel(QStringLiteral("DialUp Status"), this), "lblDialUpStatus", {120, 1980, 4425, 435});
    lblDialUpStatus->setAlignment(Qt::AlignCenter);
    lblDialUpStatus->setFrameShape(QFrame::Box);
    lblDialUpStatus->setAutoFillBackground(true);
    QPalette pal = lblDialUpStatus->palette();
    pal.setColor(QPalette::Window, QColor(0, 0, 128));
    pal.setColor(QPalette::WindowText, QColor(0, 255, 0));
    lblDialUpStatus->setPalette(pal);

    cmdDialRemote = named(new QPushButton(kDialNow, this), "cmdDialRemote", {600, 2520, 1455, 435});
    cmdCloseNMSScreen = named(new QPushButton(QStringLiteral("Close"), this), "cmdCloseNMSScreen", {2625, 2520, 1455, 435});

    cmdDialRemote->setToolTip(QStringLiteral("Remote Dialling"));
    cmdCloseNMSScreen->setToolTip(QStringLiteral("Close NMS Screen and return to main screen"));
    lblDialUpStatus->setToolTip(QStringLiteral("Dialup Status & Received Msg"));

    tmrCloseDialUpPopOut = ctx_.platform->createTimer();
    // The two seconds leave "Connected." readable before the window hides itself.
    tmrCloseDialUpPopOut->setInterval(2000);
    tmrCloseDialUpPopOut->setEnabled(false);
    tmrCloseDialUpPopOut->setHandler([this] { tmrCloseDialUpPopOut_Timer(); });

    connect(cmdDialRemote, &QPushButton::clicked, this, [this] { cmdDialRemote_Click(); });
    connect(cmdCloseNMSScreen, &QPushButton::clicked, this, [this] { cmdCloseNMSScreen_Click(); });
    // activated reports the user's choice only, so filling the list in Form_Load does not touch
    // the locked box.
    connect(cmbDialupMaxWait, &QComboBox::activated, this, [this] { cmbDialupMaxWait_Click(); });
    FitTexts(this);
}

frmNMS::~frmNMS() {
    // Cleared so that the context does not keep a pointer to a destroyed window.
    if (ctx_.nms == this) ctx_.nms = nullptr;
}

void frmNMS::Form_Load() {
    mbHangUpRequested = false;
    txtDialupMaxWait->setText(QStringLiteral("50"));
    cmbDialupMaxWait->clear();
    // Gives 50, 70, 90, 110, 130 and 150; the first matches the text set above.
    for (int s = 50; s <= 150; s += 20) cmbDialupMaxWait->addItem(QString::number(s));
    lblRemotePhoneDelayDesc->setText(
        QStringLiteral("T-For Tone,\r\nP-Pulse tone,\r\n,-Pause for 2sec,\r\n"));
}

QWidget* frmNMS::Outer() {
    // In the frame window the sub-window has to be hidden, or its empty frame would stay behind.
    auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget());
    return sub ? static_cast<QWidget*>(sub) : this;
}

// The dial string plays no part when hanging up.
bool frmNMS::DialRemote(const QString& dialString, bool dial) { return dial ? Dial(dialString) : HangUp(); }

bool frmNMS::Dial(const QString& dialString) {
    MainState& st = *ctx_.st;
    Platform& p = *ctx_.platform;
    SerialPort& port = p.serialPort();

    if (dialling_) return false;  // a click while the set-up commands go out
    // Checked before anything is sent: a CR or ";" in it would give the modem further commands.
    if (!IsDialString(dialString)) {
        p.msgBox(QStringLiteral("The remote phone number may hold only digits, blanks and the dial "
                                "characters * # , W P T ! @"),
                 MsgButtons::OK, MsgIcon::Exclamation, QStringLiteral("Veskar NMS"));
        return false;
    }
    // The wait is the chosen number of seconds, looked at every 10 s.
    const double maxWait = Val(txtDialupMaxWait->text());
    // 50 seconds give 5 looks and 150 give 15. The lower bound makes sure of one look even when
    // the text yields zero.
    const int periods = std::clamp(static_cast<int>(std::ceil(maxWait / kPeriod)), 1, 15);

    // A port left open on a device its link no longer names is not the modem's line.
    if ((!port.isOpen() || port.deviceMoved()) && !OpenComPort(ctx_, st.mnCommPort)) return false;

    // Set only after the checks that can return early; none of them would reset it, and the flag
    // would block every later dial.
    dialling_ = true;
    lblDialUpStatus->setText(QStringLiteral("Calling Remote."));
    port.output(QByteArrayLiteral("AT&D3\r"));
    delay(p, kCommandPause);
    // ATE0 turns off the modem's echo, so the commands that follow do not come back among the
    // received text.
    port.output(QByteArrayLiteral("ATE0\r"));
    delay(p, kCommandPause);
    // An answer left over from an earlier call must not count as this call's connection.
    if (port.isOpen()) port.clearInBuffer();
    TakeTextInput(ctx_, TextTake::Drop);
    port.output(QByteArrayLiteral("ATD") + Wire(dialString) + '\r');
    // From here a click means hang up. During the set-up commands the caption was still "Dial
    // Now", and such a click ended at the dialling_ test.
    cmdDialRemote->setText(kHangUp);
    // Cleared before the wait starts, or the request left by an earlier hang-up would end this
    // call at its first look.
    mbHangUpRequested = false;

    bool connected = false;
    for (int period = 1;; ++period) {
        delay(p, kPeriod);
        // Looked at only after a full period, so even a quick answer is noticed after 10 seconds.
        // A demo login counts as connected at the first look.
        connected = InStrText(1, FromWire(st.mstrRxMsg), QStringLiteral("CONNECT")) > 0 || st.tstDemoLogin;
        lblDialUpStatus->setText(lblDialUpStatus->text() + QLatin1Char('.'));
        // A hang-up or the end of the program also takes effect only here, up to one period late.
        if (connected || mbHangUpRequested || period >= periods || p.programEnded()) break;
    }

    if (connected) {
        lblDialUpStatus->setText(QStringLiteral("Connected."));
        cmdDialRemote->setText(kHangUp);
        st.F_blnDialUpModem_InProcess = true;
        // Hides the window later through tmrCloseDialUpPopOut_Timer; the call goes on without it.
        tmrCloseDialUpPopOut->setEnabled(true);
    } else {
        // Written anew even after HangUp has set the same text, because the loop has added a dot
        // to it since.
        lblDialUpStatus->setText(mbHangUpRequested ? QStringLiteral("Disconnected.")
                                                   : QStringLiteral("Failed to Connect."));
        cmdDialRemote->setText(kDialNow);
        // HangUp may already have closed the port during the wait.
        if (port.isOpen()) port.close();
        st.F_blnDialUpModem_InProcess = false;
    }
    ShowDialUpLamps(connected);
    dialling_ = false;
    // HangUp disables the button while a dial is still waiting; with dialling_ cleared, a new dial
    // can start again.
    cmdDialRemote->setEnabled(true);
    return connected;
}

bool frmNMS::HangUp() {
    Platform& p = *ctx_.platform;
    SerialPort& port = p.serialPort();
    if (port.isOpen()) {
        port.output(QByteArrayLiteral("Hanging up Remote by NMS..."));
        // Closing drops what has not left yet; the text goes out first.
        const int rounds = static_cast<int>(kDrainLimit / 0.05);
        for (int i = 0; i < rounds && port.isOpen() && port.outBufferCount() > 0; ++i) delay(p, 0.05);
        // Closing drops DTR, which AT&D3 told the modem to take as hang up and reset.
        port.close();
    }
    lblDialUpStatus->setText(QStringLiteral("Disconnected."));
    ctx_.st->F_blnDialUpModem_InProcess = false;
    cmdDialRemote->setText(kDialNow);
    // Tells a Dial that is still waiting to stop at its next look. Dial clears it again before its
    // own wait.
    mbHangUpRequested = true;
    // A hang-up within two seconds of connecting would otherwise see the window hide by itself.
    tmrCloseDialUpPopOut->setEnabled(false);
    // A dial still waiting out its period ends first; until then a new dial would run inside it.
    if (dialling_) cmdDialRemote->setEnabled(false);
    ShowDialUpLamps(false);
    return true;
}

void frmNMS::ShowDialUpLamps(bool on) {
    // The lamp exists only while the panel is loaded; without it the call state is still kept in
    // the shared state.
    if (ctx_.comm && ctx_.comm->frmDialUpStatusLED) ctx_.comm->frmDialUpStatusLED->setVisible(on);
}

void frmNMS::cmdDialRemote_Click() {
    if (cmdDialRemote->text() == kDialNow)
        DialRemote(txtRemotePhone->text(), true);
    else
        DialRemote(QString(), false);
}

void frmNMS::cmbDialupMaxWait_Click() { txtDialupMaxWait->setText(cmbDialupMaxWait->currentText()); }

void frmNMS::cmdCloseNMSScreen_Click() { Outer()->hide(); }

void frmNMS::tmrCloseDialUpPopOut_Timer() {
    // The timer would fire again every two seconds, so it is switched off first and works once per
    // connection.
    tmrCloseDialUpPopOut->setEnabled(false);
    cmdCloseNMSScreen_Click();
}

void frmNMS::Form_Deactivate() {
    // Takes back what cmdShowNMS_Click set when it opened the window.
    ctx_.st->F_blnTempDisregardTimer = false;
    if (ctx_.showMainInFront) ctx_.showMainInFront();
}

void frmNMS::closeEvent(QCloseEvent* e) {
    // The window's own close box hides it like "Close": a call and its state stay as they are.
    e->ignore();
    cmdCloseNMSScreen_Click();
}

void frmNMS::hideEvent(QHideEvent* e) {
    QWidget::hideEvent(e);
    // A spontaneous hide comes from the window system, such as minimising; only a hide by the
    // program counts as leaving the window.
    if (!e->spontaneous()) Form_Deactivate();
}

frmNMS* cmdShowNMS_Click(Context& ctx) {
    // Set at each call, also for a window that exists already, because each deactivation clears
    // it.
    ctx.st->F_blnTempDisregardTimer = true;
    frmNMS* w = ctx.nms;
    if (!w) {
        w = new frmNMS(ctx);
        ctx.nms = w;
        if (ctx.mdiArea) {
            QMdiSubWindow* sub = ctx.mdiArea->addSubWindow(
                w, Qt::SubWindow | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                       Qt::WindowCloseButtonHint);
            // The sub-window must survive closing, as the context keeps its pointer to the window
            // inside.
            sub->setAttribute(Qt::WA_DeleteOnClose, false);
            sub->adjustSize();
            // The content has a fixed size, so the frame is fixed around it too.
            sub->setFixedSize(sub->sizeHint());
            QObject::connect(sub, &QMdiSubWindow::windowStateChanged, w,
                             [w](Qt::WindowStates before, Qt::WindowStates now) {
                                 // Only the change from active to inactive counts. When the window
                                 // is hidden, hideEvent does this work, and the visibility test
                                 // avoids doing it twice.
                                 if ((before & Qt::WindowActive) && !(now & Qt::WindowActive) && w->isVisible())
                                     w->Form_Deactivate();
                             });
        }
        // Runs once per window, so the phone number and the chosen wait are still there when it is
        // shown again.
        w->Form_Load();
    }
    ShowInFront(w);
    return w;
}

}  // namespace vmc
