#pragma once
#include "platform/Platform.h"

#include <QElapsedTimer>
#include <QMessageBox>
#include <QPointer>

#include <map>
#include <memory>
#include <vector>

class QProcess;
class QTimer;

namespace vmc {

class QtSerialPort;

class QtPlatform final : public Platform {
public:
    // `fallbackDevice`: the machine's port N-1 where the folder has no COMN (QtSerialPort).
    explicit QtPlatform(QString programFolder, QString fallbackDevice = QStringLiteral("/dev/ttyS%1"));
    ~QtPlatform() override;

    // Called before the application object exists: the plain Unix event dispatcher, which
    // costs each wake-up of a paced transmission less than the GLib one (unless the user
    // chose otherwise with QT_NO_GLIB).
    static void PrepareEventLoop();

    double secondsSinceMidnight() const override;
    QDateTime now() const override;
    QString dateText() const override;
    QString timeText() const override;

    void processEvents() override;
    void waitForEvents(double maxSeconds) override;
    void sleep(double seconds) override;
    // A QtTimer's tick runs from here after a plain sleep to its due time, without a turn of the
    // event loop; other timers' ticks come through waitForEvents.
    void waitForTick(Timer& timer, double maxSeconds) override;

    std::unique_ptr<Timer> createTimer() override;
    SerialPort& serialPort() override;

    MsgResult msgBox(const QString& text, MsgButtons buttons, MsgIcon icon, const QString& title) override;
    QString inputBox(const QString& prompt, const QString& title, const QString& defaultText) override;
    bool notice(const QString& text, MsgIcon icon, const QString& title) override;

    void beep() override;
    bool hasTextViewer() const override;
    ViewerResult openTextFile(const QString& absolutePath) override;
    void sendKeys(const QString& keys) override;

    QString programFolder() const override { return folder_; }
    void endProgram() override;
    bool programEnded() const override { return ended_; }

private:
    QString folder_;
    std::unique_ptr<QtSerialPort> port_;
    std::map<QString, QPointer<QMessageBox>> notices_;  // by title and text, while on screen
    // How long the desktop's opener may take to say whether it found an application.
    static constexpr int kOpenerVerdictMs = 2000;
    std::vector<QPointer<QProcess>> openers_;  // openers that run their viewer themselves
    bool ended_ = false;
    // One wake-up timer for every wait: a wait whose end is no earlier than the running one's
    // keeps it, so a paced frame neither builds nor re-arms a timer per character.
    std::unique_ptr<QTimer> wake_;
    QElapsedTimer clock_;
    qint64 wakeAtMs_ = 0;
    // The local time's offset from UTC, looked up at most once a minute: the lookup reads the
    // zone file, and the transceiver's waits read the clock on every round.
    mutable qint64 offsetCheckedMs_ = 0;
    mutable qint64 offsetMs_ = 0;
    mutable bool offsetKnown_ = false;
};

}  // namespace vmc
