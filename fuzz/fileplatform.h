#pragma once
// The platform of the file-reading fuzz targets: no port, no prompts shown (each box is counted
// and answered with its first button), a fixed date and a clock that moves only while the code
// waits, so a wait ends at once.

#include "platform/Platform.h"

#include <QTemporaryDir>

namespace vmc::fuzz {

class NullPort final : public SerialPort {
public:
    bool setCommPort(int) override { return false; }
    int commPort() const override { return 1; }
    bool setSettings(const QString&) override { return false; }
    QString settings() const override { return {}; }
    bool open() override { return false; }
    void close() override {}
    bool isOpen() const override { return false; }
    void setRThreshold(int) override {}
    void setSThreshold(int) override {}
    void setInBufferSize(int) override {}
    void clearInBuffer() override {}
    void clearOutBuffer() override {}
    int inBufferCount() const override { return 0; }
    int outBufferCount() const override { return 0; }
    void setDTR(bool) override {}
    void setRTS(bool) override {}
    bool rts() const override { return false; }
    void setInputMode(InputMode) override {}
    InputMode inputMode() const override { return InputMode::Text; }
    QByteArray input() override { return {}; }
    void output(const QByteArray&) override {}
    QString lastError() const override { return {}; }
};

class FuzzPlatform final : public Platform {
public:
    // The clock moves only while the load waits, so a wait ends at once.
    double secondsSinceMidnight() const override { return clock_; }
    QDateTime now() const override { return QDateTime(QDate(2026, 3, 14), QTime(10, 0)); }
    QString dateText() const override { return QStringLiteral("14/03/2026"); }
    QString timeText() const override { return QStringLiteral("10:00:00"); }
    void processEvents() override {}
    void waitForEvents(double seconds) override { clock_ += seconds; }
    void sleep(double seconds) override { clock_ += seconds; }
    std::unique_ptr<Timer> createTimer() override { return nullptr; }
    SerialPort& serialPort() override { return port_; }
    MsgResult msgBox(const QString&, MsgButtons, MsgIcon, const QString&) override {
        ++boxes;
        return MsgResult::OK;
    }
    QString inputBox(const QString&, const QString&, const QString& d) override { return d; }
    bool notice(const QString&, MsgIcon, const QString&) override { return true; }
    void beep() override {}
    ViewerResult openTextFile(const QString&) override { return ViewerResult::NoViewer; }
    void sendKeys(const QString&) override {}
    QString programFolder() const override { return dir_.path(); }
    void endProgram() override {}
    bool programEnded() const override { return false; }
    int boxes = 0;

private:
    double clock_ = 36000;
    QTemporaryDir dir_;
    NullPort port_;
};

}  // namespace vmc::fuzz
