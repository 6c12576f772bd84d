// The real event wait shares one wake-up timer between waits: none of them may sleep past its
// own end, whatever the wait before it or a wait inside one of its events asked for.
#include "platform/QtPlatform.h"

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QTimer>

using namespace vmc;

namespace {

// Seconds the wait took; the bounds are generous: a wait that sleeps past its end here sleeps
// until the next unrelated event, and there is none.
double Timed(const std::function<void()>& wait) {
    QElapsedTimer t;
    t.start();
    wait();
    return t.elapsed() / 1000.0;
}

}  // namespace

TEST(QtWait, AShortWaitAfterALongOneEndsByItsOwnTime) {
    QtPlatform p(QString{});
    // The long wait ends early on an event and leaves its wake-up running.
    QTimer::singleShot(0, [] {});
    EXPECT_LT(Timed([&] { p.waitForEvents(5.0); }), 2.0);
    EXPECT_LT(Timed([&] { p.waitForEvents(0.05); }), 2.0);
}

TEST(QtWait, AShorterWaitInsideALongOneEndsByItsOwnTime) {
    QtPlatform p(QString{});
    double inner = -1;
    QTimer::singleShot(1, [&] { inner = Timed([&] { p.waitForEvents(0.05); }); });
    EXPECT_LT(Timed([&] { p.waitForEvents(5.0); }), 2.0);
    EXPECT_GE(inner, 0.0);
    EXPECT_LT(inner, 2.0);
}

TEST(QtWait, AWaitWithNothingToDoSleepsToItsEnd) {
    QtPlatform p(QString{});
    const double took = Timed([&] { p.waitForEvents(0.05); });
    EXPECT_GE(took, 0.04);
    EXPECT_LT(took, 2.0);
}
