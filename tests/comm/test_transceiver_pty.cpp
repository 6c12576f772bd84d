// A whole exchange through the real serial port class over a pty pair, the device played by a
// thread on the master side: the frame goes out at the real 5 ms pace and the reply comes back.
#include "comm/transceiver.h"
#include "core/Context.h"
#include "core/MainState.h"
#include "panels/CommPanel.h"
#include "platform/QtPlatform.h"
#include "support/PtyPair.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <QWidget>

#include <atomic>
#include <chrono>
#include <thread>
#include <vector>

#include <poll.h>
#include <unistd.h>

using namespace vmc;
using vmc::test::PtyPair;
using Clock = std::chrono::steady_clock;

namespace {

// Reads on the master side, stamping every byte, and answers `request` with `reply`.
class PtyDevice {
public:
    PtyDevice(const PtyPair& pty, QByteArray request, QByteArray reply, double delaySeconds)
        : fd_(pty.masterFd()), request_(std::move(request)), reply_(std::move(reply)), delay_(delaySeconds),
          thread_([this] { run(); }) {}
    ~PtyDevice() { finish(); }
    void finish() {
        stop_ = true;
        if (thread_.joinable()) thread_.join();
    }
    std::vector<Clock::time_point> stamps;  // read after finish()
    QByteArray received;

private:
    void run() {
        QByteArray frame;
        while (!stop_) {
            pollfd pfd{fd_, POLLIN, 0};
            if (::poll(&pfd, 1, 20) <= 0 || !(pfd.revents & POLLIN)) continue;
            char c;
            if (::read(fd_, &c, 1) != 1) continue;
            stamps.push_back(Clock::now());
            received += c;
            frame += c;
            if (c != '\r') continue;
            if (frame == request_) {
                std::this_thread::sleep_for(std::chrono::duration<double>(delay_));
                qsizetype done = 0;
                while (done < reply_.size()) {
                    const ssize_t n = ::write(fd_, reply_.constData() + done, size_t(reply_.size() - done));
                    if (n <= 0) break;
                    done += n;
                }
            }
            frame.clear();
        }
    }
    int fd_;
    QByteArray request_, reply_;
    double delay_;
    std::atomic<bool> stop_{false};
    std::thread thread_;
};

TEST(TransceiverOverPty, AWholeExchangeWithRealPacing) {
    QTemporaryDir dir;
    PtyPair pty;
    ASSERT_TRUE(pty.ok());
    ASSERT_TRUE(pty.linkAs(dir.path(), 3));

    QtPlatform p(dir.path());
    MainState st;
    Context ctx;
    QWidget host;
    CommPanel panel;
    ctx.platform = &p;
    ctx.st = &st;
    BuildCommPanel(panel, &host, p);
    ctx.comm = &panel;
    AttachSerialLine(ctx);
    std::vector<Reply> dispatched;
    ctx.ProcessRecvMsg = [&](const Reply& r) {
        dispatched.push_back(r);
        return ReplyVerdict::Accepted;
    };
    st.mnCommPort = 3;
    st.mstrDeviceProtocolType = QStringLiteral("KUKWF");
    st.Dest_Address_ID = QStringLiteral("001");

    const QByteArray query("G999001ASD0\r");
    const QByteArray reply("G001999AS4ABCD3C\r");
    PtyDevice device(pty, query, reply, 0.05);

    const auto t0 = Clock::now();
    ASSERT_TRUE(CmdTransceiver(ctx, query, 12, 3, true)) << p.serialPort().lastError().toStdString();
    const double took = std::chrono::duration<double>(Clock::now() - t0).count();

    ASSERT_EQ(dispatched.size(), 1u);
    EXPECT_EQ(dispatched[0].sent, query);
    EXPECT_EQ(dispatched[0].received, reply);
    EXPECT_EQ(st.mstrRxMsg, reply);
    EXPECT_GE(took, 0.3);  // the minimum exchange time
    EXPECT_FALSE(st.mbTransmitInProgress);

    // One character every 5 ms, CR first: the last of the 13 characters cannot leave before 12
    // ticks have passed since the exchange began, and the real timer never ticks early. The
    // reader's stamps are measured from the start, not between bytes: a busy machine may hand
    // the reader several characters at once, which would shrink any gap or span between them.
    // The exact 5-ms gaps are the virtual-time test's (Framing.LeadInAndPacing); here only a
    // gross slowdown is caught, as a loaded machine may stretch the ticks.
    device.finish();
    ASSERT_EQ(device.received, "\r" + query);
    const double lastByte = std::chrono::duration<double>(device.stamps.back() - t0).count();
    EXPECT_GE(lastByte, 12 * 0.0045);
    EXPECT_LT(lastByte, 0.5);
    p.serialPort().close();
}

}  // namespace
