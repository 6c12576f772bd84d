#include "platform/QtTimer.h"

#include <ctime>

namespace vmc {

qint64 QtTimer::MonotonicNs() {
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return qint64(t.tv_sec) * 1000000000 + t.tv_nsec;
}

QtTimer::QtTimer() {
    timer_.setTimerType(Qt::PreciseTimer);
    QObject::connect(&timer_, &QTimer::timeout, [this] {
        scheduleNext();
        tick();
    });
}

void QtTimer::setInterval(int ms) {
    interval_ = ms < 0 ? 0 : ms;
    apply();
}

void QtTimer::setEnabled(bool on) {
    if (on == enabled_) return;
    enabled_ = on;
    apply();
}

void QtTimer::apply() {
    driven_ = false;
    if (enabled_ && interval_ > 0) {
        timer_.start(interval_);
        dueNs_ = MonotonicNs() + qint64(interval_) * 1000000;
    } else {
        timer_.stop();
    }
}

// As a precise timer repeats: from the due time, or from now when it fell behind.
void QtTimer::scheduleNext() {
    const qint64 now = MonotonicNs();
    const qint64 step = qint64(interval_) * 1000000;
    dueNs_ += step;
    if (dueNs_ < now) dueNs_ = now + step;
}

void QtTimer::runDueTick() {
    if (!enabled_ || interval_ <= 0) return;
    scheduleNext();
    // The ticks come from here until the timer is set again or resumeOwnTicks(): the timer's own
    // countdown would run this tick a second time.
    if (!driven_) {
        timer_.stop();
        driven_ = true;
    }
    tick();
}

void QtTimer::resumeOwnTicks() {
    if (!driven_) return;
    driven_ = false;
    if (!enabled_ || interval_ <= 0) return;
    timer_.start(interval_);
    dueNs_ = MonotonicNs() + qint64(interval_) * 1000000;
}

}  // namespace vmc
