#pragma once
// The unit simulator on a real pty, in real time: the program opens the slave through a COMN
// link in its folder; this side reads the master and writes the answers when they are due. A
// vanishing device closes the pty and opens a new one with the link repointed, so the program
// sees its port die and finds the device again when it reopens it. An unplugged device closes
// the pty and leaves the link pointing at nothing until a new pty is plugged in behind it.

#include "support/PtyPair.h"
#include "support/UnitSimulator.h"

#include <QString>

#include <atomic>
#include <chrono>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace vmc::test {

class PtyUnitLine {
public:
    PtyUnitLine(UnitSimulator& sim, QString folder, int portNumber);
    ~PtyUnitLine();
    PtyUnitLine(const PtyUnitLine&) = delete;
    PtyUnitLine& operator=(const PtyUnitLine&) = delete;

    bool ok() const { return pty_ && pty_->ok(); }
    QString slavePath() const;

    // Handles what has arrived and what is due, sleeping at most `maxSeconds` for more.
    void step(double maxSeconds);
    // Or steps in a thread of its own until stop().
    void start();
    void stop();

    // The simulator, for changes while the thread runs.
    template <typename F>
    auto withSimulator(F f) {
        std::lock_guard<std::mutex> lock(mutex_);
        return f(sim_);
    }

    int renewals() const { return renewals_; }
    int replugs() const { return replugs_; }
    double seconds() const;  // since this line was made

private:
    struct Due {
        double at;
        QByteArray bytes;
    };
    void renew();
    void unplug();
    void plugIn();
    UnitSimulator& sim_;
    QString folder_;
    int port_;
    std::unique_ptr<PtyPair> pty_;
    std::vector<Due> due_;
    double backAt_ = -1;
    std::atomic<int> renewals_{0};
    std::atomic<int> replugs_{0};
    bool unplugged_ = false;
    std::chrono::steady_clock::time_point t0_;
    std::mutex mutex_;
    std::atomic<bool> stop_{false};
    std::thread thread_;
};

}  // namespace vmc::test
