#pragma once
// A simulated serial line in virtual time: written bytes leave at the line's speed (10 bits a
// character) and reach the peer when they have left; the peer answers with deliver().

#include "platform/Platform.h"

#include <QByteArray>

#include <cstdint>
#include <functional>
#include <set>
#include <vector>

namespace vmc::test {

class SimPlatform;

class SimSerialPort final : public SerialPort {
public:
    explicit SimSerialPort(SimPlatform& p);

    bool setCommPort(int number) override;
    int commPort() const override { return number_; }
    bool setSettings(const QString& settings) override;
    QString settings() const override { return settings_; }
    bool open() override;
    void close() override;
    bool isOpen() const override { return open_; }
    void setRThreshold(int n) override { rThreshold = n; }
    void setSThreshold(int n) override { sThreshold = n; }
    void setInBufferSize(int n) override { inBufferSize = n; }
    void clearInBuffer() override { in_.clear(); }
    void clearOutBuffer() override;
    int inBufferCount() const override { return static_cast<int>(in_.size()); }
    int outBufferCount() const override { return pendingOut_; }
    void setDTR(bool on) override { dtr = on; }
    void setRTS(bool on) override;
    bool rts() const override { return rts_; }
    void setInputMode(InputMode m) override { mode_ = m; }
    InputMode inputMode() const override { return mode_; }
    QByteArray input() override;
    void output(const QByteArray& bytes) override;
    QString lastError() const override { return error_; }

    // The peer's side
    void deliver(const QByteArray& bytes, double afterSeconds = 0);
    std::function<void(const QByteArray&)> onWritten;  // bytes as they leave the line
    void vanish();      // the device disappears: the port reports it and cannot be reopened
    void reappear();

    struct Chunk {
        int64_t atUs;  // when the last byte left
        QByteArray bytes;
    };
    const std::vector<Chunk>& written() const { return written_; }
    QByteArray writtenBytes() const;
    void clearWritten() { written_.clear(); }
    struct RtsChange {
        int64_t atUs;
        bool on;
    };
    std::vector<RtsChange> rtsChanges;

    // Failure injection and what was set
    std::set<int> existingPorts{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16};
    std::set<int> rejectedBauds;
    bool failOpen = false;
    int rThreshold = 0;
    int sThreshold = 0;
    int inBufferSize = 0;
    bool dtr = false;
    int openCount = 0;

private:
    double charSeconds() const;
    SimPlatform& p_;
    int number_ = 1;
    QString settings_ = QStringLiteral("9600,n,8,1");
    int baud_ = 9600;
    bool open_ = false;
    bool gone_ = false;
    bool rts_ = false;
    InputMode mode_ = InputMode::Text;
    QByteArray in_;
    int pendingOut_ = 0;
    int64_t lineFreeUs_ = 0;
    std::vector<uint64_t> pendingChunks_;
    std::vector<Chunk> written_;
    QString error_;
};

}  // namespace vmc::test
