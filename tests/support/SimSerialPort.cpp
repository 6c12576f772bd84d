/*
 * Models a serial line in virtual time: output() occupies the line for as long as its characters
 * take, and deliver() puts bytes into the input buffer later. Both are events on the platform's
 * queue, so nothing arrives or leaves until the program pumps or waits. Written chunks are logged
 * and passed to onWritten when their last character is out, which is where a scripted device hooks
 * in.
 */
#include "support/SimSerialPort.h"

#include "support/SimPlatform.h"

#include <QStringList>

#include <algorithm>
#include <cmath>

namespace vmc::test {

SimSerialPort::SimSerialPort(SimPlatform& p) : p_(p) {}

bool SimSerialPort::setCommPort(int number) {
    if (!existingPorts.count(number) || gone_) {
        error_ = QStringLiteral("Invalid port number");
        return false;
    }
    number_ = number;
    return true;
}

bool SimSerialPort::setSettings(const QString& settings) {
    const QStringList f = settings.split(QLatin1Char(','));
    bool ok = false;
    const int baud = f.value(0).toInt(&ok);
    // Four comma-separated fields are needed, as in 9600,n,8,1, but only the speed is checked. A
    // refusal keeps the earlier settings.
    if (f.size() != 4 || !ok || baud <= 0 || rejectedBauds.count(baud)) {
        error_ = QStringLiteral("Invalid property value");
        return false;
    }
    baud_ = baud;
    settings_ = settings;
    return true;
}

bool SimSerialPort::open() {
    if (open_) return true;
    if (failOpen || gone_ || !existingPorts.count(number_)) {
        error_ = QStringLiteral("Port not available");
        return false;
    }
    open_ = true;
    ++openCount;
    return true;
}

void SimSerialPort::close() {
    // Chunks still queued are cancelled and never reach onWritten.
    clearOutBuffer();
    open_ = false;
    in_.clear();
}

void SimSerialPort::clearOutBuffer() {
    for (auto id : pendingChunks_) p_.cancel(id);
    pendingChunks_.clear();
    pendingOut_ = 0;
    lineFreeUs_ = p_.nowUs();
}

void SimSerialPort::setRTS(bool on) {
    rts_ = on;
    rtsChanges.push_back({p_.nowUs(), on});
}

QByteArray SimSerialPort::input() {
    QByteArray out;
    out.swap(in_);
    return out;
}

double SimSerialPort::charSeconds() const { return 10.0 / baud_; }

void SimSerialPort::output(const QByteArray& bytes) {
    if (!open_ || bytes.isEmpty()) return;
    // A chunk starts when the one before it ends. At 9600 baud ten bytes take 10417 us, so with
    // the line busy until 5000 they are out at 15417.
    const int64_t start = std::max(p_.nowUs(), lineFreeUs_);
    const int64_t end = start + static_cast<int64_t>(std::llround(bytes.size() * charSeconds() * 1e6));
    lineFreeUs_ = end;
    pendingOut_ += static_cast<int>(bytes.size());
    // The handler needs its own event id, which exists only once schedule() has returned, so both
    // share this cell.
    auto id = std::make_shared<uint64_t>(0);
    *id = p_.schedule(end, [this, bytes, end, id] {
        pendingChunks_.erase(std::remove(pendingChunks_.begin(), pendingChunks_.end(), *id), pendingChunks_.end());
        pendingOut_ -= static_cast<int>(bytes.size());
        written_.push_back({end, bytes});
        if (onWritten) onWritten(bytes);
        if (sThreshold > 0 && pendingOut_ < sThreshold) raise(CommEvent::Send);
    });
    pendingChunks_.push_back(*id);
}

void SimSerialPort::deliver(const QByteArray& bytes, double afterSeconds) {
    const int64_t at = p_.nowUs() + static_cast<int64_t>(std::llround(std::max(0.0, afterSeconds) * 1e6));
    p_.schedule(at, [this, bytes] {
        // Bytes that arrive while the port is closed are lost; close() does not cancel the
        // delivery itself.
        if (!open_) return;
        in_ += bytes;
        if (rThreshold > 0 && in_.size() >= rThreshold) raise(CommEvent::Receive);
    });
}

void SimSerialPort::vanish() {
    gone_ = true;
    // The port still counts as open, so open() goes on succeeding until close() is called, and
    // then fails until reappear().
    if (open_) raise(CommEvent::DeviceLost);
}

void SimSerialPort::reappear() { gone_ = false; }

QByteArray SimSerialPort::writtenBytes() const {
    QByteArray all;
    for (const auto& c : written_) all += c.bytes;
    return all;
}

}  // namespace vmc::test
