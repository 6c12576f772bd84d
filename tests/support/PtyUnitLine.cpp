#include "support/PtyUnitLine.h"

#include <QDir>

#include <algorithm>
#include <cerrno>

#include <poll.h>
#include <unistd.h>

namespace vmc::test {

PtyUnitLine::PtyUnitLine(UnitSimulator& sim, QString folder, int portNumber)
    : sim_(sim), folder_(std::move(folder)), port_(portNumber), pty_(std::make_unique<PtyPair>()),
      t0_(std::chrono::steady_clock::now()) {
    if (pty_->ok() && !pty_->linkAs(folder_, port_)) pty_.reset();
}

PtyUnitLine::~PtyUnitLine() { stop(); }

QString PtyUnitLine::slavePath() const { return pty_ ? pty_->slavePath() : QString(); }

double PtyUnitLine::seconds() const {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - t0_).count();
}

void PtyUnitLine::renew() {
    // The new pty is linked before the old one closes: the program never finds the link
    // dangling, only its open port dead.
    auto fresh = std::make_unique<PtyPair>();
    if (!fresh->ok() || !fresh->linkAs(folder_, port_)) return;
    pty_ = std::move(fresh);
    due_.clear();  // what the old device had still to say is lost with it
    ++renewals_;
}

void PtyUnitLine::unplug() {
    // The link points at a name no device takes: the old pty's name may go to the next pty
    // anything on this machine opens.
    const QString nowhere = QDir(folder_).filePath(QStringLiteral(".COM%1-unplugged").arg(port_));
    if (!PtyPair::LinkPort(folder_, port_, nowhere)) return;
    pty_.reset();
    due_.clear();
    unplugged_ = true;
}

void PtyUnitLine::plugIn() {
    auto fresh = std::make_unique<PtyPair>();
    if (!fresh->ok() || !fresh->linkAs(folder_, port_)) return;  // tried again at the next step
    pty_ = std::move(fresh);
    unplugged_ = false;
    ++replugs_;
}

void PtyUnitLine::step(double maxSeconds) {
    std::unique_lock<std::mutex> lock(mutex_);
    if (!ok() && !unplugged_) return;
    double now = seconds();
    double wake = now + std::max(0.0, maxSeconds);
    for (const Due& d : due_) wake = std::min(wake, d.at);
    if (backAt_ >= 0) wake = std::min(wake, backAt_);

    pollfd p{pty_ ? pty_->masterFd() : -1, POLLIN, 0};  // poll() skips a negative descriptor
    const int ms = static_cast<int>(std::max(0.0, wake - now) * 1000 + 0.999);
    lock.unlock();  // changes from outside may come in while this side sleeps
    const int ready = ::poll(&p, 1, ms);
    lock.lock();
    now = seconds();

    if (backAt_ >= 0 && now >= backAt_) {
        if (unplugged_) plugIn();
        if (!unplugged_) {
            backAt_ = -1;
            sim_.setPresent(true);
        }
    }
    if (pty_ && ready > 0 && (p.revents & POLLIN)) {
        char buf[1024];
        const ssize_t n = ::read(pty_->masterFd(), buf, sizeof buf);
        if (n > 0) {
            for (const Answer& a : sim_.feed(QByteArray(buf, n), now)) {
                if (a.fault == Fault::Vanish || a.fault == Fault::Unplug) {
                    if (a.fault == Fault::Vanish)
                        renew();
                    else
                        unplug();
                    sim_.setPresent(false);
                    backAt_ = now + a.vanishSeconds;
                    break;
                }
                if (!a.bytes.isEmpty()) due_.push_back({now + a.delaySeconds, a.bytes});
            }
        }
    }
    std::stable_sort(due_.begin(), due_.end(), [](const Due& a, const Due& b) { return a.at < b.at; });
    while (pty_ && !due_.empty() && due_.front().at <= now) {
        pty_->write(due_.front().bytes);
        due_.erase(due_.begin());
    }
}

void PtyUnitLine::start() {
    stop_ = false;
    thread_ = std::thread([this] {
        while (!stop_) step(0.05);
    });
}

void PtyUnitLine::stop() {
    stop_ = true;
    if (thread_.joinable()) thread_.join();
}

}  // namespace vmc::test
