// The built program polling a scripted unit over a pty with Auto Polling on, as a child process
// in a program folder of its own: its processor time must stay under 1 % of the wall time (its
// waits sleep), and its resident memory at the end within 2 MB of what it was after one minute
// (after a tenth of the run when that is shorter). It also gives the processor time per
// exchange. VMC_BENCH_SECONDS sets the run's length (default 600); VMC_BIN_DIR the folder of the
// built program (default ../bin beside this one); VMC_BENCH_IDLE=1 runs it with Auto Polling off
// instead, measured from 15 s after the start (link establishment is over by then). A second run
// polls a KUKWF pair at "001" and "002" behind an RCU, whose screen reads the RCU and both units,
// and prints its processor time per exchange beside the single unit's.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>

#include <poll.h>
#include <pty.h>
#include <termios.h>
#include <unistd.h>

namespace {

using Clock = std::chrono::steady_clock;

double EnvSeconds(const char* name, double fallback) {
    const char* v = std::getenv(name);
    if (!v || !*v) return fallback;
    const double d = std::atof(v);
    return d > 0 ? d : fallback;
}

double Since(Clock::time_point t) { return std::chrono::duration<double>(Clock::now() - t).count(); }

// Processor time of a process, seconds: the run time of all its threads in nanoseconds where the
// kernel keeps it (a clock tick is too coarse for an idle program), else user and system time.
double ProcessCpuSeconds(qint64 pid) {
    const QString tasks = QStringLiteral("/proc/%1/task").arg(pid);
    double ns = 0;
    bool any = false;
    for (const QString& task : QDir(tasks).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        std::ifstream t((tasks + QLatin1Char('/') + task + QStringLiteral("/schedstat")).toStdString());
        double run = 0;
        if (t >> run) {
            ns += run;
            any = true;
        }
    }
    if (any) return ns / 1e9;
    std::ifstream f("/proc/" + std::to_string(pid) + "/stat");
    std::string all((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
    const size_t close = all.rfind(')');
    if (close == std::string::npos) return 0;
    std::istringstream rest(all.substr(close + 2));
    std::string field;
    double utime = 0, stime = 0;
    for (int i = 3; rest >> field; ++i) {  // the third field follows the name
        if (i == 14) utime = std::atof(field.c_str());
        if (i == 15) {
            stime = std::atof(field.c_str());
            break;
        }
    }
    return (utime + stime) / double(sysconf(_SC_CLK_TCK));
}

// Resident memory of a process, MB.
double ProcessRssMb(qint64 pid) {
    std::ifstream f("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(f, line))
        if (line.rfind("VmRSS:", 0) == 0) return std::atof(line.c_str() + 6) / 1024.0;
    return 0;
}

// "G" & body & checksum & CR.
QByteArray Checked(const QByteArray& body) {
    unsigned sum = 0;
    for (char c : body) sum += static_cast<unsigned char>(c);
    return "G" + body + QByteArray::number(sum % 256, 16).toUpper().rightJustified(2, '0') + "\r";
}

// A KUKWF unit at "001" on the master side of the pty: every frame but the opening request is
// answered after 20 ms with its code echoed and enough data for any reply length. As a pair it
// is also Unit B at "002" (each frame answered from the unit asked, the status healthy) and the
// RCU, whose "VVVVV" gets its status: every path healthy, remote, automatic, both on Unit A.
class Unit {
public:
    Unit(int fd, bool pair) : fd_(fd), pair_(pair), thread_([this] { run(); }) {}
    ~Unit() {
        stop_ = true;
        thread_.join();
    }
    long frames() const { return frames_; }

private:
    QByteArray answer(const QByteArray& f) const {
        if (!pair_) return Checked("001" + f.mid(1, 3) + f.mid(7, 2) + "P" + QByteArray(32, '0'));
        const QByteArray code = f.mid(7, 2);
        const QByteArray data = code == "AS" ? QByteArray("00000000007C803228") + QByteArray(14, '0') : QByteArray(32, '0');
        return Checked(f.mid(4, 3) + f.mid(1, 3) + code + "P" + data);
    }
    void run() {
        QByteArray frame;
        char buf[256];
        while (!stop_) {
            pollfd p{fd_, POLLIN, 0};
            if (::poll(&p, 1, 50) <= 0 || !(p.revents & POLLIN)) continue;
            const ssize_t n = ::read(fd_, buf, sizeof buf);
            for (ssize_t i = 0; i < n; ++i) {
                frame += buf[i];
                QByteArray reply;
                if (pair_ && frame == "VVVVV") {
                    frame.clear();
                    reply = QByteArray("H\x5F" "0\x21HHHH");
                } else if (buf[i] == '\r') {
                    const QByteArray f = frame;
                    frame.clear();
                    if (f.size() < 12 || f[0] != 'G' || f.mid(7, 2) == "NO") continue;
                    reply = answer(f);
                } else {
                    continue;
                }
                ++frames_;
                std::this_thread::sleep_for(std::chrono::milliseconds(20));
                if (::write(fd_, reply.constData(), size_t(reply.size())) < 0) return;
            }
        }
    }
    int fd_;
    bool pair_;
    std::atomic<long> frames_{0};
    std::atomic<bool> stop_{false};
    std::thread thread_;
};

// The single unit's figure, for the pair's run to print beside its own.
double gSingleCpuPerExchangeMs = 0;

void PollingOverPty(benchmark::State& state, bool pair) {
    const double seconds = EnvSeconds("VMC_BENCH_SECONDS", 600);
    QString bin = qEnvironmentVariable("VMC_BIN_DIR");
    if (bin.isEmpty()) bin = QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("../bin"));
    QTemporaryDir dir;
    const QFileInfoList files = QDir(bin).entryInfoList(QDir::Files);
    bool copied = !files.isEmpty();
    for (const QFileInfo& f : files)
        copied = copied && QFile::copy(f.absoluteFilePath(), QDir(dir.path()).filePath(f.fileName()));
    if (!copied || !QFileInfo::exists(dir.filePath(QStringLiteral("veskar-mc")))) {
        state.SkipWithError("the built program was not found (VMC_BIN_DIR)");
        return;
    }

    int master = -1, slave = -1;
    char name[256] = {};
    if (openpty(&master, &slave, name, nullptr, nullptr) != 0) {
        state.SkipWithError("no pty");
        return;
    }
    termios t{};
    tcgetattr(slave, &t);
    cfmakeraw(&t);
    tcsetattr(slave, TCSANOW, &t);
    QFile::link(QString::fromLocal8Bit(name), dir.filePath(QStringLiteral("COM1")));
    const bool idle = qEnvironmentVariable("VMC_BENCH_IDLE") == QLatin1String("1");
    if (idle || pair) {  // the settings record of a KUKWF unit at "001" on COM1, Auto Polling off, or a pair
        QFile config(dir.filePath(QStringLiteral("config.txt")));
        if (!config.open(QIODevice::WriteOnly)) {
            state.SkipWithError("config.txt cannot be written");
            return;
        }
        config.write("\"KUKWF_VEK95.txt\",\"999\",\"001\",1,#FALSE#,\"9600\",999,0,#" +
                     QDate::currentDate().toString(Qt::ISODate).toLatin1() + "#,1,\"QTW5718004\"," +
                     (idle ? "\"0\"" : "\"1\"") + (pair ? ",#TRUE#" : ",#FALSE#") +
                     ",\"KUKWF\",#FALSE#,#FALSE#,#TRUE#,#TRUE#,#FALSE#,#FALSE#,"
                     "\"QTW354x4xx\",\"QTW8954xxx\",\"None\",-20,30,2000,0,\"None\",#TRUE#\r\n");
    }
    Unit unit(master, pair);

    QProcess program;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    if (!env.contains(QStringLiteral("QT_QPA_PLATFORM"))) env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    program.setProcessEnvironment(env);
    program.setStandardOutputFile(QProcess::nullDevice());
    program.setStandardErrorFile(QProcess::nullDevice());

    const double markAt = std::min(60.0, seconds / 10);
    double cpuShare = 0, wholeRunShare = 0, rssMark = 0, rssEnd = 0, polledFor = 0, cpuPerExchangeMs = 0;
    long exchanges = 0;
    for (auto _ : state) {
        program.start(dir.filePath(QStringLiteral("veskar-mc")), {});
        if (!program.waitForStarted(10000)) {
            state.SkipWithError("the program did not start");
            break;
        }
        const qint64 pid = program.processId();
        const auto t0 = Clock::now();
        // Start-up and link establishment (the opening request and seven steps; on the RCU screen
        // four) are not part of the steady state; the measure begins with the first pass of the cycle.
        while ((idle ? Since(t0) < 15 : unit.frames() < (pair ? 4 : 8)) && Since(t0) < seconds)
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        const double cpuBase = ProcessCpuSeconds(pid);
        const long framesBase = unit.frames();
        const auto tBase = Clock::now();
        while (Since(t0) < seconds && program.state() == QProcess::Running) {
            if (rssMark == 0 && Since(t0) >= markAt) rssMark = ProcessRssMb(pid);
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
        const double cpuEnd = ProcessCpuSeconds(pid);
        rssEnd = ProcessRssMb(pid);
        polledFor = Since(tBase);
        exchanges = unit.frames() - framesBase;
        cpuPerExchangeMs = 1000.0 * (cpuEnd - cpuBase) / double(std::max(1L, exchanges));
        cpuShare = 100.0 * (cpuEnd - cpuBase) / std::max(1e-9, polledFor);
        wholeRunShare = 100.0 * cpuEnd / std::max(1e-9, Since(t0));
        program.terminate();
        if (!program.waitForFinished(5000)) program.kill();
        program.waitForFinished(5000);
    }
    ::close(slave);

    state.counters["frames_answered"] = double(unit.frames());
    state.counters["cpu_share_pct"] = cpuShare;
    state.counters["rss_growth_mb"] = rssEnd - rssMark;
    state.counters["cpu_ms_per_exchange"] = cpuPerExchangeMs;
    std::printf("polled %.1f s, %ld frames answered\n", polledFor, unit.frames());
    if (idle)
        std::printf("idle with Auto Polling off: %.5f %% of one processor (goal below 0.02 %%), %.2f ms in %.0f s, "
                    "%ld exchanges\n",
                    cpuShare, cpuShare * polledFor * 10, polledFor, exchanges);
    else if (!pair)
        std::printf("processor time per exchange while polling: %.2f ms over %ld exchanges (goal 1.5 ms)\n",
                    cpuPerExchangeMs, exchanges);
    else
        std::printf("processor time per exchange while polling an RCU pair: %.2f ms over %ld exchanges, the single "
                    "unit's %.2f ms (goal 1.5 ms)\n",
                    cpuPerExchangeMs, exchanges, gSingleCpuPerExchangeMs);
    if (!pair && !idle) gSingleCpuPerExchangeMs = cpuPerExchangeMs;
    std::printf("processor time share of the program while polling: %.3f %% (limit 1 %%); whole run with start-up: "
                "%.3f %%\n",
                cpuShare, wholeRunShare);
    std::printf("resident memory: %.2f MB after %.0f s, %.2f MB at the end: growth %.2f MB (limit 2 MB)\n", rssMark,
                markAt, rssEnd, rssEnd - rssMark);
    ::close(master);
}
void BM_PollingOverPty(benchmark::State& state) { PollingOverPty(state, false); }
void BM_PairPollingOverPty(benchmark::State& state) {
    if (qEnvironmentVariable("VMC_BENCH_IDLE") == QLatin1String("1")) {
        state.SkipWithError("the pair runs with Auto Polling on");
        return;
    }
    PollingOverPty(state, true);
}
BENCHMARK(BM_PollingOverPty)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_PairPollingOverPty)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
