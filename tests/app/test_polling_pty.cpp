// The built program as a child process in a program folder of its own, its COM1 linked to a pty
// whose other side is a scripted unit in this process: it must establish the link by itself and
// poll, and the line must carry exactly the frames of the KUKWF cycle at their pace.
#include "support/PollingLine.h"
#include "support/PtyPair.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <atomic>
#include <chrono>
#include <memory>
#include <csignal>
#include <mutex>
#include <thread>

#include <poll.h>
#include <unistd.h>

using namespace vmc::test;
using Clock = std::chrono::steady_clock;

namespace {

// Plays a KUKWF unit at "001" on the master side: every frame is answered after 20 ms; every
// byte received is stamped.
class PtyUnit {
public:
    explicit PtyUnit(int fd) : fd_(fd), thread_([this] { run(); }) {}
    ~PtyUnit() {
        stop_ = true;
        thread_.join();
    }
    std::vector<Transmission> line() {
        std::lock_guard<std::mutex> lock(m_);
        return CutTransmissions(bytes_, times_);
    }

private:
    void run() {
        QByteArray frame;
        char buf[256];
        while (!stop_) {
            pollfd p{fd_, POLLIN, 0};
            if (::poll(&p, 1, 20) <= 0 || !(p.revents & POLLIN)) continue;
            const ssize_t n = ::read(fd_, buf, sizeof buf);
            const int64_t at = std::chrono::duration_cast<std::chrono::microseconds>(Clock::now().time_since_epoch()).count();
            for (ssize_t i = 0; i < n; ++i) {
                {
                    std::lock_guard<std::mutex> lock(m_);
                    bytes_ += buf[i];
                    times_.push_back(at);
                }
                frame += buf[i];
                if (buf[i] != '\r') continue;
                const QByteArray reply = UnitReply(frame, "001");
                frame.clear();
                if (reply.isEmpty()) continue;
                std::this_thread::sleep_for(std::chrono::milliseconds(20));
                if (::write(fd_, reply.constData(), size_t(reply.size())) < 0) return;
            }
        }
    }
    int fd_;
    std::mutex m_;
    QByteArray bytes_;
    std::vector<int64_t> times_;
    std::atomic<bool> stop_{false};
    std::thread thread_;
};

// A program folder of its own: the program and the data files it ships with.
bool CopyProgramFolder(const QString& from, const QString& to) {
    const QFileInfoList files = QDir(from).entryInfoList(QDir::Files);
    if (files.isEmpty()) return false;
    for (const QFileInfo& f : files)
        if (!QFile::copy(f.absoluteFilePath(), QDir(to).filePath(f.fileName()))) return false;
    return true;
}

}  // namespace

// The program started in a program folder of its own, its COM1 the pty of a scripted unit.
class ProgramOverPty : public ::testing::Test {
protected:
    void SetUp() override {
        const QString bin = qEnvironmentVariable("VMC_BIN_DIR");
        if (bin.isEmpty() || !QFileInfo::exists(QDir(bin).filePath(QStringLiteral("veskar-mc"))))
            GTEST_SKIP() << "VMC_BIN_DIR does not name the built program's folder";
        ASSERT_TRUE(CopyProgramFolder(bin, dir.path()));
        ASSERT_TRUE(pty.ok());
        ASSERT_TRUE(pty.linkAs(dir.path(), 1));
        unitPtr = std::make_unique<PtyUnit>(pty.masterFd());
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        program.setProcessEnvironment(env);
        program.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        program.setStandardOutputFile(QProcess::nullDevice());
        program.start(QDir(dir.path()).filePath(QStringLiteral("veskar-mc")), {});
        ASSERT_TRUE(program.waitForStarted(10000));
    }
    void TearDown() override {
        if (program.state() != QProcess::NotRunning) {
            program.kill();
            program.waitForFinished(5000);
        }
    }
    QTemporaryDir dir;
    PtyPair pty;
    std::unique_ptr<PtyUnit> unitPtr;
    QProcess program;
};

TEST_F(ProgramOverPty, EstablishesTheLinkByItselfAndPolls) {
    PtyUnit& unit = *unitPtr;
    // The opening request, seven steps of link establishment and two passes of the cycle.
    const size_t wanted = 1 + 7 + 2;
    const auto deadline = Clock::now() + std::chrono::seconds(30);
    // The last one whole: its lead-in CR alone would end in a CR too.
    auto complete = [&] {
        const auto l = unit.line();
        return l.size() >= wanted && l[wanted - 1].text.size() > 1 && l[wanted - 1].text.endsWith('\r');
    };
    while (!complete() && Clock::now() < deadline && program.state() == QProcess::Running)
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    program.terminate();
    if (!program.waitForFinished(5000)) program.kill();
    program.waitForFinished(5000);

    const auto got = unit.line();
    ASSERT_GE(got.size(), wanted);
    const char* const cycle[] = {"VE", "RD4B660", "RD4B670", "RD4B680", "AS", "AF", "AD", "VE", "RD4B660"};
    EXPECT_EQ(got[0].text, "\rG999000NOD8\r");
    for (size_t i = 1; i < wanted; ++i) {
        SCOPED_TRACE(testing::Message() << "transmission " << i);
        EXPECT_EQ(got[i].text, '\r' + Checked(QByteArray("999000") + cycle[i - 1]));
        // Real timers: 200 ms after each 0.3-s exchange while linking, 2000 ms afterwards; the
        // first query comes 0.5 s after the opening request has left. The unit's status reports
        // a downlink alarm, whose banner holds the status box up for a second.
        const double gap = (got[i].atUs - got[i - 1].atUs) / 1000.0;
        const double want = i == 1 ? 566 : i == 6 ? 1500 : i <= 7 ? 500 : 2300;
        // Timers never fire early; a loaded machine (sanitizers, CI) may fire them late.
        EXPECT_GE(gap, want - 40);
        EXPECT_LE(gap, want + 400);
    }
    // The config file the program wrote for itself on the way.
    EXPECT_TRUE(QFileInfo::exists(QDir(dir.path()).filePath(QStringLiteral("config.txt"))));
}

// Closing the session or terminal the program runs in: it saves its settings, logs its exit and
// ends at once, polling or not.
TEST_F(ProgramOverPty, SighupEndsItAsSigtermDoes) {
    PtyUnit& unit = *unitPtr;
    const auto deadline = Clock::now() + std::chrono::seconds(30);
    while (unit.line().size() < 3 && Clock::now() < deadline && program.state() == QProcess::Running)
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    ASSERT_GE(unit.line().size(), 3u);

    const QString config = QDir(dir.path()).filePath(QStringLiteral("config.txt"));
    QFile::remove(config);  // written again by the exit
    ASSERT_EQ(::kill(pid_t(program.processId()), SIGHUP), 0);
    const bool ended = program.waitForFinished(1000);
    if (!ended) program.kill();
    program.waitForFinished(5000);
    ASSERT_TRUE(ended);
    EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
    EXPECT_TRUE(QFileInfo::exists(config));
    QFile log(QDir(dir.path()).filePath(QStringLiteral("Logfile.txt")));
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    EXPECT_TRUE(log.readAll().endsWith("~~~~~~~~~~~M&C software Exit~~~~~~~~~~~~\r\n"));
}
