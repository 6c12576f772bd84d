#pragma once
// A serial line for fuzz targets: what the far end sends is a list of timed chunks taken from
// the fuzz input, arriving as a virtual clock reaches them; the clock moves only when the code
// under test waits. A wait first hands what has arrived to the port's receive event, as the
// event loop would, and only then lets time pass.

#include "platform/Platform.h"

#include <QByteArray>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <vector>

namespace vmc::fuzz {

struct Chunk {
    double at;  // seconds after the line was made
    QByteArray bytes;
};

// Chunks from the input: a delay byte (in 10 ms steps after the previous chunk), a length byte,
// then that many bytes (fewer at the end of the input).
inline std::vector<Chunk> ReadChunks(const uint8_t* data, size_t size) {
    std::vector<Chunk> out;
    double at = 0;
    size_t i = 0;
    while (i + 2 <= size) {
        at += data[i] * 0.01;
        const size_t n = std::min<size_t>(data[i + 1], size - i - 2);
        out.push_back({at, QByteArray(reinterpret_cast<const char*>(data + i + 2), static_cast<qsizetype>(n))});
        i += 2 + n;
    }
    return out;
}

class StubPort final : public SerialPort {
public:
    explicit StubPort(const double& clock) : clock_(clock) {}
    std::vector<Chunk> chunks;  // times on the clock
    QByteArray written;
    int writes = 0;

    bool setCommPort(int n) override {
        number_ = n;
        return true;
    }
    int commPort() const override { return number_; }
    bool setSettings(const QString& s) override {
        settings_ = s;
        return true;
    }
    QString settings() const override { return settings_; }
    bool open() override { return open_ = true; }
    void close() override { open_ = false; }
    bool isOpen() const override { return open_; }
    void setRThreshold(int) override {}
    void setSThreshold(int) override {}
    void setInBufferSize(int) override {}
    void clearInBuffer() override {}
    void clearOutBuffer() override {}
    int inBufferCount() const override { return 0; }
    int outBufferCount() const override { return 0; }
    void setDTR(bool) override {}
    void setRTS(bool on) override { rts_ = on; }
    bool rts() const override { return rts_; }
    void setInputMode(InputMode m) override { mode_ = m; }
    InputMode inputMode() const override { return mode_; }
    QByteArray input() override {
        QByteArray out;
        while (next_ < chunks.size() && chunks[next_].at <= clock_) out += chunks[next_++].bytes;
        delivered_ += out.size();
        return out;
    }
    void output(const QByteArray& bytes) override {
        written += bytes;
        ++writes;
    }
    QString lastError() const override { return {}; }

    // Raises the receive event when chunks have arrived since the last one; true when it did.
    bool announce() {
        size_t arrived = announced_;
        while (arrived < chunks.size() && chunks[arrived].at <= clock_) ++arrived;
        if (arrived == announced_) return false;
        announced_ = arrived;
        if (open_) raise(CommEvent::Receive);
        return true;
    }
    // When the next chunk not yet announced arrives; far away when none is left.
    double nextAt() const { return announced_ < chunks.size() ? chunks[announced_].at : 1e18; }
    qsizetype delivered() const { return delivered_; }

private:
    const double& clock_;
    int number_ = 1;
    QString settings_ = QStringLiteral("9600,n,8,1");
    bool open_ = true;
    bool rts_ = false;
    InputMode mode_ = InputMode::Text;
    size_t next_ = 0;
    size_t announced_ = 0;
    qsizetype delivered_ = 0;
};

// A timer that never fires, for the panels a target builds.
class StubTimer final : public Timer {
public:
    void setInterval(int ms) override { interval_ = ms; }
    int interval() const override { return interval_; }
    void setEnabled(bool on) override { enabled_ = on; }
    bool enabled() const override { return enabled_; }

private:
    int interval_ = 0;
    bool enabled_ = false;
};

class StubPlatform final : public Platform {
public:
    // `start`: seconds since midnight when the line is made (just before midnight tests the
    // waits across it).
    explicit StubPlatform(double start) : start_(start), port_(clock_) {}

    double secondsSinceMidnight() const override {
        const double t = start_ + clock_;
        return t >= 86400 ? t - 86400 * static_cast<int>(t / 86400) : t;
    }
    QDateTime now() const override { return QDateTime(QDate(2026, 3, 14), QTime(10, 0)); }
    QString dateText() const override { return QStringLiteral("14/03/2026"); }
    QString timeText() const override { return QStringLiteral("10:00:00"); }
    void processEvents() override {
        count();
        port_.announce();
    }
    // Handles what has arrived; with nothing, sleeps until the next chunk or the time is up.
    void waitForEvents(double maxSeconds) override {
        count();
        if (port_.announce()) return;
        clock_ = std::min(clock_ + std::max(0.0, maxSeconds), std::max(clock_, port_.nextAt()));
    }
    void sleep(double seconds) override { clock_ += std::max(0.0, seconds); }
    std::unique_ptr<Timer> createTimer() override { return std::make_unique<StubTimer>(); }
    SerialPort& serialPort() override { return port_; }
    MsgResult msgBox(const QString&, MsgButtons, MsgIcon, const QString&) override { return MsgResult::OK; }
    QString inputBox(const QString&, const QString&, const QString& d) override { return d; }
    bool notice(const QString&, MsgIcon, const QString&) override { return true; }
    void beep() override {}
    ViewerResult openTextFile(const QString&) override { return ViewerResult::NoViewer; }
    void sendKeys(const QString&) override {}
    QString programFolder() const override { return folder; }
    void endProgram() override {}
    bool programEnded() const override { return false; }

    StubPort& port() { return port_; }
    double elapsed() const { return clock_; }
    // A platform kept across inputs counts each input's pumps on their own.
    void newInput() { pumps_ = 0; }
    QString folder = QStringLiteral("/nonexistent");  // where the program's files are: none by default

private:
    // Every wait is bounded by time, so a wait that does not let time pass is spinning.
    void count() {
        if (++pumps_ > 100000) std::abort();
    }
    double start_;
    double clock_ = 0;
    int pumps_ = 0;
    StubPort port_;
};

}  // namespace vmc::fuzz
