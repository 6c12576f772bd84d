// Back-to-back exchanges over a pty against a device thread on the master side: the program's
// processor time must stay a small share of the wall time (its waits sleep), and each exchange
// must last hardly longer than the line rules prescribe (pacing, reply delay, 0.3 s minimum).
// Side by side in the same run, the floor (vmc-pollfloor) does the same exchanges against a device
// of its own with plain system calls: the program's processor time per exchange is given against
// the floor's. VMC_BENCH_SECONDS sets the run's length (default 60), VMC_BENCH_REPLY_DELAY the
// device's answer delay in seconds (default 0.1).
#include "benchproc.h"

#include "comm/transceiver.h"
#include "core/Context.h"
#include "core/MainState.h"
#include "panels/CommPanel.h"
#include "platform/QtPlatform.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QWidget>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <thread>

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <termios.h>
#include <unistd.h>

namespace {

using namespace vmc::bench;

double ThreadCpuSeconds() {
    timespec ts{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return ts.tv_sec + ts.tv_nsec / 1e9;
}

// The device: answers every frame equal to `request` after `delay` seconds.
class Device {
public:
    Device(int fd, QByteArray request, QByteArray reply, double delay)
        : fd_(fd), request_(std::move(request)), reply_(std::move(reply)), delay_(delay), thread_([this] { run(); }) {}
    ~Device() {
        stop_ = true;
        thread_.join();
    }
    long answered() const { return answered_; }

private:
    void run() {
        QByteArray frame;
        char buf[256];
        while (!stop_) {
            pollfd p{fd_, POLLIN, 0};
            if (::poll(&p, 1, 50) <= 0 || !(p.revents & POLLIN)) continue;
            const ssize_t n = ::read(fd_, buf, sizeof buf);
            for (ssize_t i = 0; i < n; ++i) {
                frame += buf[i];
                if (buf[i] != '\r') continue;
                if (frame == request_) {
                    std::this_thread::sleep_for(std::chrono::duration<double>(delay_));
                    if (::write(fd_, reply_.constData(), size_t(reply_.size())) < 0) return;
                    ++answered_;
                }
                frame.clear();
            }
        }
    }
    int fd_;
    QByteArray request_, reply_;
    double delay_;
    std::atomic<bool> stop_{false};
    std::atomic<long> answered_{0};
    std::thread thread_;
};

struct Pty {
    Pty() {
        char name[256] = {};
        if (openpty(&master, &slave, name, nullptr, nullptr) != 0) return;
        termios t{};
        tcgetattr(slave, &t);
        cfmakeraw(&t);
        tcsetattr(slave, TCSANOW, &t);
        path = QString::fromLocal8Bit(name);
    }
    ~Pty() {
        if (slave >= 0) ::close(slave);
        if (master >= 0) ::close(master);
    }
    int master = -1, slave = -1;
    QString path;
};

void BM_BackToBackExchanges(benchmark::State& state) {
    const double seconds = EnvSeconds("VMC_BENCH_SECONDS", 60);
    const double replyDelay = EnvSeconds("VMC_BENCH_REPLY_DELAY", 0.1);

    Pty line, floorLine;
    if (line.path.isEmpty() || floorLine.path.isEmpty()) {
        state.SkipWithError("no pty");
        return;
    }
    QTemporaryDir dir;
    QFile::link(line.path, dir.filePath(QStringLiteral("COM1")));

    vmc::QtPlatform p(dir.path());
    vmc::MainState st;
    vmc::Context ctx;
    QWidget host;
    vmc::CommPanel panel;
    ctx.platform = &p;
    ctx.st = &st;
    vmc::BuildCommPanel(panel, &host, p);
    ctx.comm = &panel;
    vmc::AttachSerialLine(ctx);
    long dispatched = 0;
    ctx.ProcessRecvMsg = [&](const vmc::Reply&) {
        ++dispatched;
        return vmc::ReplyVerdict::Accepted;
    };
    st.mstrDeviceProtocolType = QStringLiteral("KUKWF");
    st.Dest_Address_ID = QStringLiteral("001");

    const QByteArray query("G999001ASD0\r");
    const QByteArray reply("G001999AS4ABCD3C\r");
    Device device(line.master, query, reply, replyDelay);
    Device floorDevice(floorLine.master, query, reply, replyDelay);

    // The rules: the frame leaves one character per 5-ms tick, CR first; the device answers
    // after its delay; and no exchange ends before 0.3 s from the start of its transmission.
    const double pacing = (query.size() + 1) * 0.005;
    const double prescribed = std::max(0.3, pacing + replyDelay);

    // One exchange first opens the port and lays out the status box for the first time (fonts
    // load then); the measurement covers the steady state after it.
    vmc::CmdTransceiver(ctx, query, 12, 3, true);

    long exchanges = 0, failures = 0, floorExchanges = 0;
    double cpu = 0, wall = 0, floorCpu = 0;
    for (auto _ : state) {
        Floor floor(floorLine.path, 0, {{query.left(query.size() - 1), int(reply.size())}});
        const double f0 = floor.cpuSeconds();
        const long n0 = floorDevice.answered();
        const double c0 = ThreadCpuSeconds();
        const auto w0 = Clock::now();
        while (std::chrono::duration<double>(Clock::now() - w0).count() < seconds) {
            if (!vmc::CmdTransceiver(ctx, query, 12, 3, true)) ++failures;
            ++exchanges;
        }
        cpu += ThreadCpuSeconds() - c0;
        wall += std::chrono::duration<double>(Clock::now() - w0).count();
        floorCpu += floor.cpuSeconds() - f0;
        floorExchanges += floorDevice.answered() - n0;
    }
    p.serialPort().close();

    const double perExchange = wall / std::max(1L, exchanges);
    const double cpuShare = 100.0 * cpu / wall;
    const double excess = 100.0 * (perExchange - prescribed) / prescribed;
    state.counters["exchanges"] = double(exchanges);
    state.counters["failures"] = double(failures);
    state.counters["cpu_share_pct"] = cpuShare;
    state.counters["wall_per_exchange_s"] = perExchange;
    state.counters["prescribed_s"] = prescribed;
    state.counters["excess_pct"] = excess;
    const double cpuPerExchangeMs = 1000.0 * cpu / double(std::max(1L, exchanges));
    state.counters["cpu_ms_per_exchange"] = cpuPerExchangeMs;
    std::printf("exchanges %ld (failed %ld, dispatched %ld) in %.1f s\n", exchanges, failures, dispatched, wall);
    std::printf("processor time share of the program: %.3f %% (limit 1 %%); per exchange %.3f ms (goal 1.5 ms)\n",
                cpuShare, cpuPerExchangeMs);
    const double floorPerExchangeMs = 1000.0 * floorCpu / double(std::max(1L, floorExchanges));
    state.counters["floor_cpu_ms_per_exchange"] = floorPerExchangeMs;
    state.counters["ratio_to_floor"] = cpuPerExchangeMs / std::max(1e-9, floorPerExchangeMs);
    std::printf("floor %.3f ms per exchange over %ld exchanges: the program %.2f times the floor\n", floorPerExchangeMs,
                floorExchanges, cpuPerExchangeMs / std::max(1e-9, floorPerExchangeMs));
    std::printf("wall time per exchange %.4f s; prescribed max(0.3, pacing %.3f + reply delay %.3f) = %.4f s; "
                "excess %.2f %% (limit 5 %%)\n",
                perExchange, pacing, replyDelay, prescribed, excess);
}
BENCHMARK(BM_BackToBackExchanges)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

