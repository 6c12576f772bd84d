#pragma once
// What the benchmarks that run processes share: the run's length from the environment, a
// process's processor time and resident memory, and the floor process (vmc-pollfloor beside the
// benchmarks) that does the same exchanges with nothing but the line rules' system calls.

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QStringList>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

namespace vmc::bench {

using Clock = std::chrono::steady_clock;

inline double EnvSeconds(const char* name, double fallback) {
    const char* v = std::getenv(name);
    if (!v || !*v) return fallback;
    const double d = std::atof(v);
    return d > 0 ? d : fallback;
}

inline double Since(Clock::time_point t) { return std::chrono::duration<double>(Clock::now() - t).count(); }

// Processor time of a process, seconds: the run time of all its threads in nanoseconds where the
// kernel keeps it (a clock tick is too coarse for an idle program), else user and system time.
inline double ProcessCpuSeconds(qint64 pid) {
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
inline double ProcessRssMb(qint64 pid) {
    std::ifstream f("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(f, line))
        if (line.rfind("VmRSS:", 0) == 0) return std::atof(line.c_str() + 6) / 1024.0;
    return 0;
}

// The floor process on `device`: the frames (without lead-in and end) in turn, each with the
// length of its whole reply, `intervalMs` between exchanges. Ended with the object.
class Floor {
public:
    struct Frame {
        QByteArray text;
        int replyLength;
    };
    Floor(const QString& device, int intervalMs, const std::vector<Frame>& frames) {
        QStringList args{device, QString::number(intervalMs)};
        for (const Frame& f : frames)
            args << QString::fromLatin1(f.text) + QLatin1Char(':') + QString::number(f.replyLength);
        const QString exe = QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("vmc-pollfloor"));
        if (!QFileInfo::exists(exe)) return;
        process_.setProgram(exe);
        process_.setArguments(args);
        process_.setStandardOutputFile(QProcess::nullDevice());
        process_.start();
        process_.waitForStarted(5000);
    }
    ~Floor() {
        if (process_.state() == QProcess::NotRunning) return;
        process_.terminate();
        if (!process_.waitForFinished(5000)) process_.kill();
        process_.waitForFinished(5000);
    }
    bool running() const { return process_.state() == QProcess::Running; }
    double cpuSeconds() const { return running() ? ProcessCpuSeconds(process_.processId()) : 0; }

private:
    QProcess process_;
};

}  // namespace vmc::bench
