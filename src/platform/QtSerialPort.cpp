#include "platform/QtSerialPort.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>
#include <cerrno>

#include <sys/ioctl.h>
#include <unistd.h>
#include <termios.h>

namespace vmc {

QtSerialPort::QtSerialPort(QString programFolder, QString fallbackDevice)
    : folder_(std::move(programFolder)), fallback_(std::move(fallbackDevice)) {
    QObject::connect(&port_, &QSerialPort::readyRead, [this] { onReadyRead(); });
    QObject::connect(&port_, &QSerialPort::bytesWritten, [this](qint64) { onBytesWritten(); });
    QObject::connect(&port_, &QSerialPort::errorOccurred,
                     [this](QSerialPort::SerialPortError e) { onError(e); });
}

QString QtSerialPort::devicePath(const QString& programFolder, int number, const QString& fallbackDevice) {
    const QString link = QDir(programFolder).filePath(QStringLiteral("COM%1").arg(number));
    // The entry itself, not what it points at: a link whose device is away for the moment (an
    // adapter pulled, a simulator restarting) still names the port, which is then absent.
    const QFileInfo entry(link);
    if (entry.isSymLink() || entry.exists()) return link;
    return fallbackDevice.arg(number - 1);
}

QString QtSerialPort::currentTarget() const {
    const QString device = devicePath(folder_, number_, fallback_);
    return QFileInfo(device).canonicalFilePath();  // follows a COMN link; empty when it dangles
}

bool QtSerialPort::deviceMoved() const { return port_.isOpen() && currentTarget() != openTarget_; }

bool QtSerialPort::setCommPort(int number) {
    const QFileInfo entry(devicePath(folder_, number, fallback_));
    away_ = number >= 1 && number <= 16 && entry.isSymLink() && !entry.exists();
    if (number < 1 || number > 16 || !entry.exists()) {
        error_ = QStringLiteral("Invalid port number");
        return false;
    }
    number_ = number;  // an open port keeps its device until it is reopened
    return true;
}

bool QtSerialPort::setSettings(const QString& settings) {
    const QStringList f = settings.split(QLatin1Char(','));
    bool ok = false;
    const qint32 baud = f.value(0).trimmed().toInt(&ok);
    if (f.size() != 4 || !ok || baud < 50 || baud > 4000000 ||
        f[1].trimmed().compare(QLatin1String("n"), Qt::CaseInsensitive) != 0 ||
        f[2].trimmed() != QLatin1String("8") || f[3].trimmed() != QLatin1String("1")) {
        error_ = QStringLiteral("Invalid property value");
        return false;
    }
    if (port_.isOpen() && !port_.setBaudRate(baud)) {
        error_ = port_.errorString();
        return false;
    }
    baud_ = baud;
    settings_ = settings;
    return true;
}

bool QtSerialPort::open() {
    if (port_.isOpen()) return true;
    const QString target = currentTarget();
    if (target.isEmpty()) {
        error_ = QStringLiteral("Device not found");
        return false;
    }
    openTarget_ = target;
    port_.setPortName(target);
    port_.setBaudRate(baud_);
    port_.setDataBits(QSerialPort::Data8);
    port_.setParity(QSerialPort::NoParity);
    port_.setStopBits(QSerialPort::OneStop);
    port_.setFlowControl(QSerialPort::NoFlowControl);
    if (!port_.open(QIODevice::ReadWrite)) {
        error_ = port_.errorString();
        return false;
    }
    port_.clearError();
    // Asked once here: a device without modem lines refuses every change of them, and Qt
    // would format an error for each refusal, one per transmission.
    int lines = 0;
    modemLines_ = ioctl(static_cast<int>(port_.handle()), TIOCMGET, &lines) == 0;
    setDTR(dtr_);
    setRTS(rts_);
    inputWake_ = 1;  // Qt opens the port with VMIN 0: every character wakes
    return true;
}

void QtSerialPort::close() {
    if (port_.isOpen()) port_.close();
}

void QtSerialPort::setInBufferSize(int n) {
    // The driver's buffer is the real limit; Qt keeps reading into its own without bound
    // unless told otherwise.
    port_.setReadBufferSize(n > 0 ? n : 0);
}

void QtSerialPort::clearInBuffer() {
    if (port_.isOpen()) {
        port_.clear(QSerialPort::Input);
        port_.readAll();
    }
}

void QtSerialPort::clearOutBuffer() {
    if (port_.isOpen()) port_.clear(QSerialPort::Output);
}

int QtSerialPort::inBufferCount() const {
    return port_.isOpen() ? static_cast<int>(port_.bytesAvailable()) : 0;
}

int QtSerialPort::outBufferCount() const {
    if (!port_.isOpen()) return 0;
    int queued = 0;
    // What the driver still holds counts too: the line is busy until that has left.
    if (ioctl(static_cast<int>(port_.handle()), TIOCOUTQ, &queued) != 0) queued = 0;
    return static_cast<int>(port_.bytesToWrite()) + queued;
}

void QtSerialPort::setDTR(bool on) {
    dtr_ = on;
    if (!port_.isOpen() || !modemLines_) return;
    port_.setDataTerminalReady(on);
    port_.clearError();
}

void QtSerialPort::setRTS(bool on) {
    rts_ = on;
    if (!port_.isOpen() || !modemLines_) return;
    port_.setRequestToSend(on);
    port_.clearError();
}

void QtSerialPort::setInputWake(int count) {
    count = std::clamp(count, 1, 255);
    if (!port_.isOpen() || count == inputWake_) return;
    const int fd = static_cast<int>(port_.handle());
    termios t{};
    if (tcgetattr(fd, &t) != 0) return;
    t.c_cc[VMIN] = static_cast<cc_t>(count == 1 ? 0 : count);  // 0 as Qt sets it
    if (tcsetattr(fd, TCSANOW, &t) != 0) return;
    const bool lowered = count < inputWake_;
    inputWake_ = count;
    // What waits below the old threshold comes in now, as it would have by itself.
    int held = 0;
    if (lowered && ioctl(fd, FIONREAD, &held) == 0 && held > 0) port_.waitForReadyRead(0);
}

QByteArray QtSerialPort::input() {
    if (!port_.isOpen()) return {};
    // readAll() hands back a buffer of tens of kilobytes for a few bytes; whoever keeps a reply
    // would keep all of it.
    QByteArray got = port_.readAll();
    got.squeeze();
    return got;
}

void QtSerialPort::output(const QByteArray& bytes) {
    if (!port_.isOpen() || bytes.isEmpty()) return;
    // Straight to the driver when nothing is queued before it: paced sending writes one
    // character a tick, and Qt's deferred write would cost each a wake-up of its own. What the
    // driver does not take at once goes through Qt's queue, which keeps the order.
    qsizetype done = 0;
    if (port_.bytesToWrite() == 0) {
        const int fd = static_cast<int>(port_.handle());
        while (done < bytes.size()) {
            const ssize_t n = ::write(fd, bytes.constData() + done, static_cast<size_t>(bytes.size() - done));
            if (n > 0)
                done += n;
            else if (n < 0 && errno == EINTR)
                continue;
            else
                break;
        }
    }
    if (done < bytes.size()) {
        port_.write(bytes.constData() + done, bytes.size() - done);
        return;  // the send event follows when Qt's queue has gone
    }
    if (sThreshold_ > 0) raise(CommEvent::Send);
}

void QtSerialPort::onReadyRead() {
    if (port_.bytesAvailable() >= std::max(1, rThreshold_)) raise(CommEvent::Receive);
}

void QtSerialPort::onBytesWritten() {
    if (sThreshold_ > 0 && port_.bytesToWrite() < sThreshold_) raise(CommEvent::Send);
}

void QtSerialPort::onError(QSerialPort::SerialPortError e) {
    // A device that has gone (a USB adapter pulled out, the far end of a pty closed) leaves a
    // handle that reads nothing for ever: Qt reports a read error on every turn of the event
    // loop, a resource error once something is written. Closed here, the storm ends at once
    // and the next exchange reopens the port.
    if (e == QSerialPort::ResourceError || e == QSerialPort::DeviceNotFoundError || e == QSerialPort::ReadError) {
        if (!port_.isOpen()) return;
        error_ = port_.errorString();
        port_.close();
        raise(CommEvent::DeviceLost);
    }
}

}  // namespace vmc
