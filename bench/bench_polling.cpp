// The built program polling the simulated line over a pty with Auto Polling on, as a child
// process in a program folder of its own: its processor time must stay under 1 % of the wall
// time (its waits sleep), and its resident memory at the end within 2 MB of what it was after
// one minute (after a tenth of the run when that is shorter). Side by side in the same run: the
// program polling a single KUKWF unit, the program on the RCU screen of a KUKWF pair, and the
// floor (vmc-pollfloor) doing the single unit's exchanges with plain system calls; each against
// a unit simulator of its own. It gives the processor time per exchange of each, the single
// unit's against the floor's and the pair's against the single unit's.
//
// VMC_BENCH_SECONDS sets the run's length (default 600); VMC_BIN_DIR the folder of the built
// program (default ../bin beside this one); VMC_BENCH_IDLE=1 runs the single unit alone with
// Auto Polling off instead, measured from 15 s after the start (link establishment is over by
// then).
#include "benchproc.h"

#include "support/PtyUnitLine.h"
#include "support/UnitSimulator.h"

#include <benchmark/benchmark.h>

#include <QDate>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <optional>
#include <thread>

namespace {

using namespace vmc::bench;
using vmc::test::Device;
using vmc::test::PtyUnitLine;
using vmc::test::Request;
using vmc::test::UnitSimulator;

// Start-up and link establishment (the opening request and the steps of one run) are not part of
// the steady state; the measure begins after this many answers.
constexpr long kLinkAnswers = 8;

// The settings record of a KUKWF unit at "001" on COM1, polled every 2000 ms without asking for
// confirmations, on the RCU screen of a pair or not.
QByteArray SettingsRecord(bool autoPolling, bool rcu) {
    return "\"KUKWF_VEK95.txt\",\"999\",\"001\",1,#FALSE#,\"9600\",999,0,#" +
           QDate::currentDate().toString(Qt::ISODate).toLatin1() + "#,1,\"QTW5718004\",\"" +
           (autoPolling ? "1" : "0") + "\"," + (rcu ? "#TRUE#" : "#FALSE#") +
           ",\"KUKWF\",#FALSE#,#FALSE#,#TRUE#,#TRUE#,#FALSE#,#FALSE#,"
           "\"QTW354x4xx\",\"QTW8954xxx\",\"None\",-20,30,2000,0,\"None\",#TRUE#\r\n";
}

UnitSimulator::Options LineOptions(bool rcu) {
    UnitSimulator::Options o;
    o.rcu = rcu;
    o.unitB = rcu ? "002" : "";
    return o;
}

// The program on a line of its own: a copy of the program folder, the settings record, the
// simulated devices on COM1.
class ProgramLine {
public:
    ProgramLine(const QString& bin, bool autoPolling, bool rcu) : sim_(LineOptions(rcu)) {
        const QFileInfoList files = QDir(bin).entryInfoList(QDir::Files);
        bool copied = !files.isEmpty();
        for (const QFileInfo& f : files)
            copied = copied && QFile::copy(f.absoluteFilePath(), QDir(dir_.path()).filePath(f.fileName()));
        if (!copied || !QFileInfo::exists(dir_.filePath(QStringLiteral("veskar-mc")))) {
            error_ = "the built program was not found (VMC_BIN_DIR)";
            return;
        }
        QFile::remove(dir_.filePath(QStringLiteral("config.txt")));
        QFile::remove(dir_.filePath(QStringLiteral("Logfile.txt")));
        QFile config(dir_.filePath(QStringLiteral("config.txt")));
        if (!config.open(QIODevice::WriteOnly) || config.write(SettingsRecord(autoPolling, rcu)) < 0) {
            error_ = "config.txt cannot be written";
            return;
        }
        config.close();
        line_ = std::make_unique<PtyUnitLine>(sim_, dir_.path(), 1);
        if (!line_->ok()) {
            error_ = "no pty";
            return;
        }
        line_->start();
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        if (!env.contains(QStringLiteral("QT_QPA_PLATFORM")))
            env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        program_.setProcessEnvironment(env);
        program_.setWorkingDirectory(dir_.path());
        program_.setStandardOutputFile(QProcess::nullDevice());
        program_.setStandardErrorFile(QProcess::nullDevice());
        program_.start(dir_.filePath(QStringLiteral("veskar-mc")), {});
        if (!program_.waitForStarted(10000)) error_ = "the program did not start";
    }
    ~ProgramLine() {
        if (program_.state() != QProcess::NotRunning) {
            program_.terminate();
            if (!program_.waitForFinished(5000)) program_.kill();
            program_.waitForFinished(5000);
        }
        if (line_) line_->stop();
    }
    const char* error() const { return error_; }
    bool running() const { return program_.state() == QProcess::Running; }
    long answered() { return line_ ? line_->withSimulator([](UnitSimulator& s) { return long(s.stats().answered); }) : 0; }
    std::vector<Request> requests() {
        return line_ ? line_->withSimulator([](UnitSimulator& s) { return s.requests(); }) : std::vector<Request>{};
    }
    QByteArray answerTo(const Request& r) {
        return line_->withSimulator([&](UnitSimulator& s) { return s.cleanAnswer(r); });
    }
    double cpu() const { return ProcessCpuSeconds(program_.processId()); }
    double rss() const { return ProcessRssMb(program_.processId()); }

    // The measure: from the end of link establishment to `end`.
    void markBase(bool always = false) {
        if (based_ || (!always && answered() < kLinkAnswers)) return;
        based_ = true;
        baseAt_ = Clock::now();
        cpuBase_ = cpu();
        answeredBase_ = answered();
        requestsBase_ = requests().size();
    }
    void markEnd() {
        cpuEnd_ = cpu();
        answeredEnd_ = answered();
        rssEnd_ = rss();
        measured_ = Since(baseAt_);
    }
    bool based() const { return based_; }
    size_t requestsBase() const { return requestsBase_; }
    long exchanges() const { return answeredEnd_ - answeredBase_; }
    double cpuMsPerExchange() const { return 1000.0 * (cpuEnd_ - cpuBase_) / double(std::max(1L, exchanges())); }
    double cpuSpent() const { return cpuEnd_ - cpuBase_; }
    double measured() const { return measured_; }
    double cpuShare() const { return 100.0 * cpuSpent() / std::max(1e-9, measured_); }
    double rssMark = 0;
    double rssEnd() const { return rssEnd_; }

private:
    QTemporaryDir dir_;
    UnitSimulator sim_;
    std::unique_ptr<PtyUnitLine> line_;
    QProcess program_;
    const char* error_ = nullptr;
    bool based_ = false;
    Clock::time_point baseAt_;
    double cpuBase_ = 0, cpuEnd_ = 0, rssEnd_ = 0, measured_ = 0;
    long answeredBase_ = 0, answeredEnd_ = 0;
    size_t requestsBase_ = 0;
};

// The frames of one pass of the program's cycle, from `from` on: complete once the first comes
// again.
std::optional<std::vector<Floor::Frame>> OnePass(ProgramLine& line, size_t from) {
    const std::vector<Request> all = line.requests();
    std::vector<Floor::Frame> pass;
    for (size_t i = from; i < all.size(); ++i) {
        const Request& r = all[i];
        if (r.kind != Request::Frame || r.device != Device::Unit) continue;
        QByteArray body = r.text;
        if (body.endsWith('\r')) body.chop(1);
        if (!pass.empty() && body == pass.front().text) return pass;
        pass.push_back({body, int(line.answerTo(r).size())});
    }
    return std::nullopt;
}

void BM_PollingOverPty(benchmark::State& state) {
    const double seconds = EnvSeconds("VMC_BENCH_SECONDS", 600);
    QString bin = qEnvironmentVariable("VMC_BIN_DIR");
    if (bin.isEmpty()) bin = QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("../bin"));
    const bool idle = qEnvironmentVariable("VMC_BENCH_IDLE") == QLatin1String("1");
    const double markAt = std::min(60.0, seconds / 10);

    for (auto _ : state) {
        ProgramLine single(bin, !idle, false);
        std::optional<ProgramLine> pair;
        if (!idle) pair.emplace(bin, true, true);
        for (const char* e : {single.error(), pair ? pair->error() : nullptr})
            if (e) {
                state.SkipWithError(e);
                return;
            }
        std::unique_ptr<PtyUnitLine> floorLine;
        UnitSimulator floorSim{LineOptions(false)};
        QTemporaryDir floorDir;
        std::unique_ptr<Floor> floor;
        double floorCpuBase = 0;
        long floorBase = 0;

        const auto t0 = Clock::now();
        auto floorAnswered = [&] {
            return floorLine->withSimulator([](UnitSimulator& s) { return long(s.stats().answered); });
        };
        while (Since(t0) < seconds && single.running() && (!pair || pair->running())) {
            if (idle) {
                if (Since(t0) >= 15) single.markBase(true);
            } else {
                single.markBase();
                pair->markBase();
                if (single.based() && !floor) {
                    if (const auto pass = OnePass(single, single.requestsBase())) {
                        floorLine = std::make_unique<PtyUnitLine>(floorSim, floorDir.path(), 1);
                        floorLine->start();
                        floor = std::make_unique<Floor>(floorLine->slavePath(), 2000, *pass);
                        floorCpuBase = floor->cpuSeconds();
                        floorBase = floorAnswered();
                    }
                }
            }
            if (single.rssMark == 0 && Since(t0) >= markAt) {
                single.rssMark = single.rss();
                if (pair) pair->rssMark = pair->rss();
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
        const double wall = Since(t0);
        single.markEnd();
        if (pair) pair->markEnd();
        const double floorCpu = floor ? floor->cpuSeconds() - floorCpuBase : 0;
        const long floorExchanges = floor ? floorAnswered() - floorBase : 0;
        floor.reset();
        if (floorLine) floorLine->stop();

        const double perSingle = single.cpuMsPerExchange();
        state.counters["cpu_ms_per_exchange"] = perSingle;
        state.counters["rss_growth_mb"] = single.rssEnd() - single.rssMark;
        std::printf("run %.1f s\n", wall);
        if (idle) {
            const double share = single.cpuShare();
            state.counters["cpu_share_pct"] = share;
            std::printf("idle with Auto Polling off: %.5f %% of one processor (goal below 0.02 %%), %.2f ms in %.0f s, "
                        "%ld exchanges\n",
                        share, 1000 * single.cpuSpent(), single.measured(), single.exchanges());
            std::printf("resident memory: %.2f MB after %.0f s, %.2f MB at the end: growth %.2f MB (limit 2 MB)\n",
                        single.rssMark, markAt, single.rssEnd(), single.rssEnd() - single.rssMark);
            continue;
        }
        const double perFloor = 1000.0 * floorCpu / double(std::max(1L, floorExchanges));
        const double perPair = pair->cpuMsPerExchange();
        state.counters["floor_cpu_ms_per_exchange"] = perFloor;
        state.counters["pair_cpu_ms_per_exchange"] = perPair;
        state.counters["ratio_to_floor"] = perSingle / std::max(1e-9, perFloor);
        state.counters["pair_ratio"] = perPair / std::max(1e-9, perSingle);
        std::printf("processor time per exchange: single unit %.3f ms over %ld exchanges; floor %.3f ms over %ld; "
                    "ratio %.2f (goal at most 1.5)\n",
                    perSingle, single.exchanges(), perFloor, floorExchanges, perSingle / std::max(1e-9, perFloor));
        std::printf("RCU pair %.3f ms over %ld exchanges: %.2f times the single unit (goal at most 1.2)\n", perPair,
                    pair->exchanges(), perPair / std::max(1e-9, perSingle));
        for (ProgramLine* l : {&single, &*pair}) {
            const char* name = l == &single ? "single unit" : "RCU pair";
            std::printf("%s: processor time share while polling %.3f %% (limit 1 %%); resident memory %.2f MB after "
                        "%.0f s, %.2f MB at the end: growth %.2f MB (limit 2 MB)\n",
                        name, l->cpuShare(), l->rssMark, markAt, l->rssEnd(),
                        l->rssEnd() - l->rssMark);
        }
    }
}
BENCHMARK(BM_PollingOverPty)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
