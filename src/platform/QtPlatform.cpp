#include "platform/QtPlatform.h"

#include "platform/QtSerialPort.h"
#include "platform/QtTimer.h"

#include <QApplication>
#include <QCoreApplication>
#include <QEventLoop>
#include <QInputDialog>
#include <QLocale>
#include <QMessageBox>
#include <QProcess>
#include <QStandardPaths>
#include <QThread>
#include <QTime>
#include <QTimer>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <ctime>

namespace vmc {

QtPlatform::QtPlatform(QString programFolder, QString fallbackDevice)
    : folder_(std::move(programFolder)), port_(std::make_unique<QtSerialPort>(folder_, std::move(fallbackDevice))) {}

QtPlatform::~QtPlatform() {
    for (auto& [key, box] : notices_) delete box.data();  // those without a parent window
    // An opener still waiting on its viewer ends with the program; the viewer stays open.
    for (const QPointer<QProcess>& opener : openers_) {
        if (!opener) continue;
        opener->disconnect();
        opener->kill();
        opener->waitForFinished(1000);
        delete opener.data();
    }
}

void QtPlatform::PrepareEventLoop() {
    if (!qEnvironmentVariableIsSet("QT_NO_GLIB")) qputenv("QT_NO_GLIB", "1");
}

double QtPlatform::secondsSinceMidnight() const {
    const qint64 utcMs = QDateTime::currentMSecsSinceEpoch();
    // Zones change their offset on the minute only: asked again when the minute turns.
    if (!offsetKnown_ || utcMs / 60000 != offsetCheckedMs_ / 60000) {
        offsetMs_ = qint64(QDateTime::fromMSecsSinceEpoch(utcMs).offsetFromUtc()) * 1000;
        offsetCheckedMs_ = utcMs;
        offsetKnown_ = true;
    }
    constexpr qint64 dayMs = 86400000;
    const qint64 inDay = ((utcMs + offsetMs_) % dayMs + dayMs) % dayMs;
    return double(inDay) / 1000.0;
}

QDateTime QtPlatform::now() const { return QDateTime::currentDateTime(); }

QString QtPlatform::dateText() const {
    return QLocale::system().toString(QDate::currentDate(), QLocale::ShortFormat);
}

QString QtPlatform::timeText() const {
    QString format = QLocale::system().timeFormat(QLocale::LongFormat);
    format.remove(QLatin1Char('t'));  // no time zone in a log line
    return QTime::currentTime().toString(format.trimmed());
}

void QtPlatform::processEvents() { QCoreApplication::processEvents(QEventLoop::AllEvents); }

void QtPlatform::waitForEvents(double maxSeconds) {
    // A wake-up timer bounds the sleep; WaitForMoreEvents blocks in the event dispatcher
    // until something (that timer, a port, a click) arrives: no spinning.
    const int ms = maxSeconds <= 0 ? 0 : static_cast<int>(std::ceil(maxSeconds * 1000.0));
    if (ms == 0) {
        processEvents();
        return;
    }
    if (!wake_) {
        wake_ = std::make_unique<QTimer>();
        wake_->setSingleShot(true);
        wake_->setTimerType(Qt::PreciseTimer);
        clock_.start();
    }
    // A running wake-up due no later than this wait's end serves it too: waking early is
    // harmless, every caller looks at its clock again; sleeping past the end is not.
    const qint64 at = clock_.elapsed() + ms;
    if (!wake_->isActive() || wakeAtMs_ > at) {
        wake_->start(ms);
        wakeAtMs_ = at;
    }
    QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
}

void QtPlatform::sleep(double seconds) {
    if (seconds > 0) QThread::usleep(static_cast<unsigned long>(seconds * 1e6));
}

void QtPlatform::waitForTick(Timer& timer, double maxSeconds) {
    auto* qt = dynamic_cast<QtTimer*>(&timer);
    if (!qt || !qt->enabled() || qt->interval() <= 0) {
        waitForEvents(maxSeconds);
        return;
    }
    const qint64 now = QtTimer::MonotonicNs();
    const qint64 left = qt->dueNs() - now;
    if (double(left) > maxSeconds * 1e9) {
        qt->resumeOwnTicks();
        waitForEvents(maxSeconds);
        return;
    }
    if (left > 0) {
        timespec at{static_cast<time_t>(qt->dueNs() / 1000000000), static_cast<long>(qt->dueNs() % 1000000000)};
        while (clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &at, nullptr) == EINTR) {
        }
    }
    qt->runDueTick();
}

std::unique_ptr<Timer> QtPlatform::createTimer() { return std::make_unique<QtTimer>(); }

SerialPort& QtPlatform::serialPort() { return *port_; }

namespace {

QMessageBox::Icon toIcon(MsgIcon i) {
    switch (i) {
    case MsgIcon::Critical: return QMessageBox::Critical;
    case MsgIcon::Question: return QMessageBox::Question;
    case MsgIcon::Exclamation: return QMessageBox::Warning;
    case MsgIcon::Information: return QMessageBox::Information;
    case MsgIcon::None: break;
    }
    return QMessageBox::NoIcon;
}

}  // namespace

MsgResult QtPlatform::msgBox(const QString& text, MsgButtons buttons, MsgIcon icon, const QString& title) {
    QMessageBox box(toIcon(icon), title, text, QMessageBox::NoButton, QApplication::activeWindow());
    struct Choice { QMessageBox::StandardButton button; MsgResult result; };
    std::vector<Choice> choices;
    switch (buttons) {
    case MsgButtons::OK: choices = {{QMessageBox::Ok, MsgResult::OK}}; break;
    case MsgButtons::OKCancel: choices = {{QMessageBox::Ok, MsgResult::OK}, {QMessageBox::Cancel, MsgResult::Cancel}}; break;
    case MsgButtons::AbortRetryIgnore:
        choices = {{QMessageBox::Abort, MsgResult::Abort}, {QMessageBox::Retry, MsgResult::Retry}, {QMessageBox::Ignore, MsgResult::Ignore}};
        break;
    case MsgButtons::YesNoCancel:
        choices = {{QMessageBox::Yes, MsgResult::Yes}, {QMessageBox::No, MsgResult::No}, {QMessageBox::Cancel, MsgResult::Cancel}};
        break;
    case MsgButtons::YesNo: choices = {{QMessageBox::Yes, MsgResult::Yes}, {QMessageBox::No, MsgResult::No}}; break;
    case MsgButtons::RetryCancel: choices = {{QMessageBox::Retry, MsgResult::Retry}, {QMessageBox::Cancel, MsgResult::Cancel}}; break;
    }
    for (const auto& c : choices) box.addButton(c.button);
    box.setDefaultButton(choices.front().button);
    // The close box counts as Cancel where there is one, else as the only answer.
    const bool hasCancel = buttons == MsgButtons::OKCancel || buttons == MsgButtons::YesNoCancel ||
                           buttons == MsgButtons::RetryCancel;
    box.setEscapeButton(hasCancel ? QMessageBox::Cancel : choices.back().button);
    const auto answer = static_cast<QMessageBox::StandardButton>(box.exec());
    for (const auto& c : choices)
        if (c.button == answer) return c.result;
    return hasCancel ? MsgResult::Cancel : choices.back().result;
}

bool QtPlatform::notice(const QString& text, MsgIcon icon, const QString& title) {
    std::erase_if(notices_, [](const auto& entry) { return entry.second.isNull(); });  // closed ones
    const QString key = title + QLatin1Char('\n') + text;
    if (notices_.count(key)) return false;
    auto* box = new QMessageBox(toIcon(icon), title, text, QMessageBox::Ok, QApplication::activeWindow());
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setWindowModality(Qt::NonModal);
    notices_[key] = box;
    box->show();
    return true;
}

QString QtPlatform::inputBox(const QString& prompt, const QString& title, const QString& defaultText) {
    bool ok = false;
    const QString text = QInputDialog::getText(QApplication::activeWindow(), title, prompt, QLineEdit::Normal,
                                               defaultText, &ok);
    return ok ? text : QString();
}

void QtPlatform::beep() { QApplication::beep(); }

namespace {

// The desktop's own opener for plain text, found on PATH; nothing from the current folder.
QString desktopViewer() {
    QString viewer = QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
    if (viewer.isEmpty()) viewer = QStandardPaths::findExecutable(QStringLiteral("gio"));
    return viewer;
}

}  // namespace

bool QtPlatform::hasTextViewer() const { return !desktopViewer().isEmpty(); }

ViewerResult QtPlatform::openTextFile(const QString& absolutePath) {
    const QString viewer = desktopViewer();
    if (viewer.isEmpty()) return ViewerResult::NoViewer;
    QStringList args;
    if (viewer.endsWith(QLatin1String("gio"))) args << QStringLiteral("open");
    args << absolutePath;

    auto opener = std::make_unique<QProcess>();
    opener->setProcessChannelMode(QProcess::ForwardedChannels);
    opener->setStandardInputFile(QProcess::nullDevice());
    opener->start(viewer, args);
    if (!opener->waitForStarted()) return ViewerResult::FailedToStart;

    // The opener hands the file to the desktop's application and ends, with an exit code other
    // than 0 when the desktop has none for it. An opener that runs the application itself lives
    // as long as the viewer: still running after the wait means the viewer is open. The wait
    // sleeps in an event loop, as a message box would.
    if (opener->state() != QProcess::NotRunning) {
        QEventLoop loop;
        QTimer::singleShot(kOpenerVerdictMs, &loop, &QEventLoop::quit);
        QObject::connect(opener.get(), &QProcess::finished, &loop, &QEventLoop::quit);
        loop.exec();
    }
    if (opener->state() == QProcess::NotRunning)
        return opener->exitStatus() == QProcess::NormalExit && opener->exitCode() == 0 ? ViewerResult::Opened
                                                                                       : ViewerResult::FailedToStart;
    QProcess* running = opener.release();
    QObject::connect(running, &QProcess::finished, running, &QObject::deleteLater);
    std::erase_if(openers_, [](const QPointer<QProcess>& o) { return o.isNull(); });
    openers_.push_back(running);
    return ViewerResult::Opened;
}

void QtPlatform::sendKeys(const QString&) {
    // No portable way to type into another program's window here; deliberately nothing.
}

void QtPlatform::endProgram() {
    ended_ = true;
    std::fflush(nullptr);
    std::_Exit(0);
}

}  // namespace vmc
