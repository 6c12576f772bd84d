#pragma once
#include "platform/Platform.h"

#include <QTimer>

namespace vmc {

class QtTimer final : public Timer {
public:
    QtTimer();
    void setInterval(int ms) override;
    int interval() const override { return interval_; }
    void setEnabled(bool on) override;
    bool enabled() const override { return enabled_; }

    static qint64 MonotonicNs();  // CLOCK_MONOTONIC
    // When the next tick is due, on that clock (while enabled).
    qint64 dueNs() const { return dueNs_; }
    // Runs the tick that is due now, as the timer's own timeout would, and counts the next one
    // from its due time.
    void runDueTick();
    // Back to the timer's own ticks, through the event loop, after runDueTick().
    void resumeOwnTicks();

private:
    void apply();
    void scheduleNext();
    QTimer timer_;
    qint64 dueNs_ = 0;
    bool driven_ = false;  // ticks come from runDueTick(), the QTimer is stopped
    int interval_ = 0;
    bool enabled_ = false;
};

}  // namespace vmc
