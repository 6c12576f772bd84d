#pragma once
#include "platform/Platform.h"

#include <memory>

namespace vmc {

class QtSerialPort;

class QtPlatform final : public Platform {
public:
    explicit QtPlatform(QString programFolder);
    ~QtPlatform() override;

    double secondsSinceMidnight() const override;
    QDateTime now() const override;
    QString dateText() const override;
    QString timeText() const override;

    void processEvents() override;
    void waitForEvents(double maxSeconds) override;
    void sleep(double seconds) override;

    std::unique_ptr<Timer> createTimer() override;
    SerialPort& serialPort() override;

    MsgResult msgBox(const QString& text, MsgButtons buttons, MsgIcon icon, const QString& title) override;
    QString inputBox(const QString& prompt, const QString& title, const QString& defaultText) override;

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
    bool ended_ = false;
    // The local time's offset from UTC, looked up at most once a second: the lookup reads the
    // zone file, and the transceiver's waits read the clock on every round.
    mutable qint64 offsetCheckedMs_ = 0;
    mutable qint64 offsetMs_ = 0;
    mutable bool offsetKnown_ = false;
};

}  // namespace vmc
