#pragma once
#include "platform/Platform.h"

#include <QSerialPort>

namespace vmc {

// Port number N is the device COMN in the program folder when that entry exists (a link the user
// makes, e.g. to /dev/ttyUSB0, even one that points at nothing for the moment), else the
// machine's own port, /dev/ttyS<N-1>.
class QtSerialPort final : public SerialPort {
public:
    // `fallbackDevice` names the machine's ports, %1 the port number less one.
    explicit QtSerialPort(QString programFolder, QString fallbackDevice = QStringLiteral("/dev/ttyS%1"));
    bool setCommPort(int number) override;
    int commPort() const override { return number_; }
    bool setSettings(const QString& settings) override;
    QString settings() const override { return settings_; }
    bool open() override;
    void close() override;
    bool isOpen() const override { return port_.isOpen(); }
    bool deviceMoved() const override;
    bool deviceAway() const override { return away_; }
    void setRThreshold(int n) override { rThreshold_ = n; }
    void setSThreshold(int n) override { sThreshold_ = n; }
    void setInBufferSize(int n) override;
    void clearInBuffer() override;
    void clearOutBuffer() override;
    int inBufferCount() const override;
    int outBufferCount() const override;
    void setDTR(bool on) override;
    void setRTS(bool on) override;
    bool rts() const override { return rts_; }
    // The terminal's VMIN: poll() reports the port readable only once that many characters
    // are there, so Qt's read notifier, and the wait with it, wakes once for them.
    void setInputWake(int count) override;
    void setInputMode(InputMode m) override { mode_ = m; }
    InputMode inputMode() const override { return mode_; }
    QByteArray input() override;
    void output(const QByteArray& bytes) override;
    QString lastError() const override { return error_; }

    static QString devicePath(const QString& programFolder, int number,
                              const QString& fallbackDevice = QStringLiteral("/dev/ttyS%1"));

private:
    void onReadyRead();
    void onBytesWritten();
    void onError(QSerialPort::SerialPortError e);
    QString currentTarget() const;

    QString folder_;
    QString fallback_;
    bool away_ = false;    // the port last selected is a link that points at nothing
    QString openTarget_;  // the device the open port was opened on
    QSerialPort port_;
    int number_ = 1;
    QString settings_ = QStringLiteral("9600,n,8,1");
    qint32 baud_ = 9600;
    int rThreshold_ = 0;
    int sThreshold_ = 0;
    bool dtr_ = false;
    bool rts_ = false;
    bool modemLines_ = false;  // the open device has them (a pty or a three-wire adapter has not)
    int inputWake_ = 1;        // the terminal's VMIN as last set (1: every character wakes)
    InputMode mode_ = InputMode::Text;
    QString error_;
};

}  // namespace vmc
