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
    // The timer's own countdown starts again from now, so it falls after the next due time
    // and never runs this tick a second time.
    timer_.start(interval_);
    tick();
}

}  // namespace vmc
