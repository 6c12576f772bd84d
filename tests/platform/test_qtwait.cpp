// The real event wait shares one wake-up timer between waits: none of them may sleep past its
// own end, whatever the wait before it or a wait inside one of its events asked for. A wait may
// end early on any event; its callers look at the clock and wait again, as these do.
#include "platform/QtPlatform.h"
#include "platform/QtTimer.h"

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QTimer>

#include <functional>
#include <memory>
#include <vector>

using namespace vmc;

namespace {

// Waits until `seconds` have passed, or `done` holds, as the program's waits do; returns the
// seconds it took. The bounds below are generous: a wait that sleeps past its end here sleeps
// until the next unrelated event, and there is none.
double WaitUntil(QtPlatform& p, double seconds, const std::function<bool()>& done = {}) {
    QElapsedTimer t;
    t.start();
    while (t.elapsed() / 1000.0 < seconds && !(done && done())) p.waitForEvents(seconds - t.elapsed() / 1000.0);
    return t.elapsed() / 1000.0;
}

}  // namespace

TEST(QtWait, AShortWaitAfterALongOneEndsByItsOwnTime) {
    QtPlatform p(QString{});
    bool arrived = false;
    QTimer::singleShot(0, [&] { arrived = true; });
    // The long wait ends early on the event and leaves its wake-up running.
    EXPECT_LT(WaitUntil(p, 5.0, [&] { return arrived; }), 2.0);
    const double took = WaitUntil(p, 0.05);
    EXPECT_GE(took, 0.05);
    EXPECT_LT(took, 2.0);
}

TEST(QtWait, AShorterWaitInsideALongOneEndsByItsOwnTime) {
    QtPlatform p(QString{});
    double inner = -1;
    QTimer::singleShot(1, [&] { inner = WaitUntil(p, 0.05); });
    EXPECT_LT(WaitUntil(p, 5.0, [&] { return inner >= 0; }), 2.0);
    EXPECT_GE(inner, 0.05);
    EXPECT_LT(inner, 2.0);
}

// A paced frame: each tick runs from waitForTick at its due time, 5 ms apart, without a turn of
// the event loop, so an event that arrives meanwhile waits for the next turn; the timer's own
// countdown never runs a tick a second time.
TEST(QtWait, TicksRunFromTheirWaitOnTimeAndOtherEventsWaitForTheNextTurn) {
    QtPlatform p(QString{});
    std::unique_ptr<Timer> t = p.createTimer();
    std::vector<qint64> at;
    t->setHandler([&] {
        at.push_back(QtTimer::MonotonicNs());
        if (at.size() == 10) t->setEnabled(false);
    });
    bool other = false;
    QTimer::singleShot(0, [&] { other = true; });
    t->setInterval(5);
    const qint64 start = QtTimer::MonotonicNs();
    t->setEnabled(true);
    while (t->enabled()) p.waitForTick(*t, 1.0);
    ASSERT_EQ(at.size(), 10u);
    EXPECT_FALSE(other);
    for (size_t i = 0; i < at.size(); ++i) EXPECT_GE(at[i] - start, qint64(i + 1) * 5000000) << i;
    WaitUntil(p, 0.05);
    EXPECT_TRUE(other);
    EXPECT_EQ(at.size(), 10u);
}

// A tick that is not due within the wait leaves the timer to the event loop again.
TEST(QtWait, ATickBeyondTheWaitComesThroughTheEventLoop) {
    QtPlatform p(QString{});
    std::unique_ptr<Timer> t = p.createTimer();
    int ticks = 0;
    t->setHandler([&] { ++ticks; });
    t->setInterval(20);
    t->setEnabled(true);
    while (ticks < 1) p.waitForTick(*t, 1.0);
    p.waitForTick(*t, 0.001);  // not due yet: an ordinary wait
    EXPECT_EQ(ticks, 1);
    WaitUntil(p, 2.0, [&] { return ticks >= 3; });
    EXPECT_GE(ticks, 3);
    t->setEnabled(false);
}
