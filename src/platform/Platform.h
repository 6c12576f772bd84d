#pragma once
// The one seam to the outside world: clock, event pump, timers, serial port, prompts, shell and
// the program folder. Production code gets QtPlatform; tests get the simulated one.

#include <QByteArray>
#include <QDateTime>
#include <QString>

#include <functional>
#include <memory>

namespace vmc {

// A periodic timer: it ticks every interval while enabled; an interval of 0 never ticks. A tick
// never re-enters its own handler.
class Timer {
public:
    virtual ~Timer() = default;
    virtual void setInterval(int ms) = 0;  // restarts the countdown when enabled
    virtual int interval() const = 0;
    virtual void setEnabled(bool on) = 0;  // enabling a disabled timer starts a fresh countdown
    virtual bool enabled() const = 0;
    void setHandler(std::function<void()> h) { handler_ = std::move(h); }

protected:
    void tick();

private:
    std::function<void()> handler_;
    bool inTick_ = false;
};

enum class CommEvent { Send = 1, Receive = 2, DeviceLost = 3 };
enum class InputMode { Text = 0, Binary = 1 };

// The serial port control. Every fallible call returns false and leaves the reason in
// lastError().
class SerialPort {
public:
    virtual ~SerialPort() = default;
    // Fails when the port does not exist. While open, the selection takes effect at the
    // next open.
    virtual bool setCommPort(int number) = 0;
    virtual int commPort() const = 0;
    // "9600,n,8,1"; fails on a malformed text or a rate the port rejects.
    virtual bool setSettings(const QString& settings) = 0;
    virtual QString settings() const = 0;
    virtual bool open() = 0;
    virtual void close() = 0;
    virtual bool isOpen() const = 0;
    // True when the port is open but its selection now names another device (a link
    // repointed, or pointing at nothing): the open handle is not the configured device.
    virtual bool deviceMoved() const { return false; }
    // True when the port last selected could not be because it is a link in the program folder
    // that points at nothing for the moment (an adapter pulled, a simulator restarting): it is
    // still the configured device.
    virtual bool deviceAway() const { return false; }
    virtual void setRThreshold(int n) = 0;
    virtual void setSThreshold(int n) = 0;
    virtual void setInBufferSize(int n) = 0;
    virtual void clearInBuffer() = 0;
    virtual void clearOutBuffer() = 0;
    virtual int inBufferCount() const = 0;
    virtual int outBufferCount() const = 0;
    // A device without modem lines refuses these; that is not an error.
    virtual void setDTR(bool on) = 0;
    virtual void setRTS(bool on) = 0;
    virtual bool rts() const = 0;
    virtual void setInputMode(InputMode m) = 0;
    virtual InputMode inputMode() const = 0;
    // Received characters wake a wait only once `count` of them are there (1: each one), where
    // the driver has such a threshold; back at 1, what it holds below the old threshold is
    // taken in at once. By default every character wakes.
    virtual void setInputWake(int count) { (void)count; }
    // Returns and removes everything received so far.
    virtual QByteArray input() = 0;
    virtual void output(const QByteArray& bytes) = 0;
    virtual QString lastError() const = 0;

    void setHandler(std::function<void(CommEvent)> h) { handler_ = std::move(h); }

protected:
    void raise(CommEvent e) {
        if (handler_) handler_(e);
    }

private:
    std::function<void(CommEvent)> handler_;
};

// Message box codes as numbers (buttons, icon and answer), so that callers read like the rules
// they implement.
enum class MsgButtons { OK = 0, OKCancel = 1, AbortRetryIgnore = 2, YesNoCancel = 3, YesNo = 4, RetryCancel = 5 };
enum class MsgIcon { None = 0, Critical = 16, Question = 32, Exclamation = 48, Information = 64 };
enum class MsgResult { OK = 1, Cancel = 2, Abort = 3, Retry = 4, Ignore = 5, Yes = 6, No = 7 };

enum class ViewerResult { Opened, NoViewer, FailedToStart };

class Platform {
public:
    virtual ~Platform() = default;

    // Clock
    virtual double secondsSinceMidnight() const = 0;
    virtual QDateTime now() const = 0;
    virtual QString dateText() const = 0;  // the system's short date
    virtual QString timeText() const = 0;  // the system's time

    // Event pump
    virtual void processEvents() = 0;              // handle pending events once
    virtual void waitForEvents(double maxSeconds) = 0;  // sleep until an event or the time is up, handle it
    virtual void sleep(double seconds) = 0;        // a pause that handles no events
    // Waits at most `maxSeconds` for the next tick of `timer` and runs it. A platform that can
    // run the tick without a turn of its event loop does, and events that arrive meanwhile wait
    // for the next turn (a paced frame: one tick per character, 5 ms apart); by default this is
    // a wait for events.
    virtual void waitForTick(Timer& timer, double maxSeconds) {
        (void)timer;
        waitForEvents(maxSeconds);
    }

    // Factories
    virtual std::unique_ptr<Timer> createTimer() = 0;
    virtual SerialPort& serialPort() = 0;

    // Prompts
    virtual MsgResult msgBox(const QString& text, MsgButtons buttons, MsgIcon icon, const QString& title) = 0;
    virtual QString inputBox(const QString& prompt, const QString& title, const QString& defaultText) = 0;
    // A message that waits for nobody: shown and left open while the caller goes on. False when
    // the same text and title are still on screen, so nothing new was shown.
    virtual bool notice(const QString& text, MsgIcon icon, const QString& title) = 0;

    // Shell
    virtual void beep() = 0;
    // Whether the desktop has a text viewer that openTextFile can start. A platform that cannot
    // tell says yes, and openTextFile then reports a missing one.
    virtual bool hasTextViewer() const { return true; }
    virtual ViewerResult openTextFile(const QString& absolutePath) = 0;
    virtual void sendKeys(const QString& keys) = 0;

    // Program folder and ending
    virtual QString programFolder() const = 0;
    QString programFile(const QString& name) const;
    virtual void endProgram() = 0;  // ends at once, no other window's closing handler runs
    virtual bool programEnded() const = 0;
};

}  // namespace vmc
